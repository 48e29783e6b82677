#pragma once

#include <string>
#include <variant>

#include "engine/input/input.h"

namespace lanternfold {

// What a host reports. Positions are screen points.

struct PointerMoved {
  Vec2 position;
};

// The mouse left the window, or the finger lifted.
struct PointerLeft {};

struct ButtonChanged {
  MouseButton button;
  bool down;
};

struct WheelTurned {
  float notches;
};

struct TouchCountChanged {
  int count;
};

struct KeyChanged {
  Key key;
  bool down;
  std::string text;       // What the press types, in UTF-8.
  bool isRepeat = false;  // Only text fields hear repeats.
  bool shift = false;
  bool control = false;
};

using InputEvent = std::variant<PointerMoved, PointerLeft, ButtonChanged, WheelTurned,
                                TouchCountChanged, KeyChanged>;

}  // namespace lanternfold
