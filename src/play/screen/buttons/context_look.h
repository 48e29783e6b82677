#pragma once

#include <string>

#include "play/screen/buttons/key_face.h"

namespace lanternfold {

class PlayCommands;

// What a pad button shows. The default is nothing at all.
struct ContextLook {
  Color plate = kClear;
  Sprite icon = {};
  Color iconColor = kClear;
  std::string label = {};
  TextStyle labelStyle = {};
  Color labelColor = kClear;
};

// The look of button `index` for the control mode, the tool in effect and its options.
ContextLook LookOfContextButton(const PlayCommands& play, int index);

// The digits up to `digitCount` in their corner-note places, all hidden but `index`.
std::string GetCornerString(int index, int digitCount);

}  // namespace lanternfold
