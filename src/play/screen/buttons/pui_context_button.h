#pragma once

#include "play/controller/context_options.h"
#include "play/play_screen.h"
#include "play/screen/buttons/key_face.h"

namespace lanternfold {

class PlayCommands;

// One of the twelve pad buttons, numbered from 1. What it shows (context_look.h) and does
// (context_actions.h) follows the control mode and the tool in effect. The options that the
// buttons share are the statics of ContextOptions.
class PUI_ContextButton : public Component, public ControlsListener, public ContextOptions {
 public:
  PUI_ContextButton(int index, const KeyFace& face, Text& label)
      : index_(index), face_(face), label_(label) {}

  static void SetupAllContextButtons();
  void SetupButton();

  void OnControlsChanged() override { SetupButton(); }
  void OnCreated() override;
  void Start() override { SetupButton(); }
  void OnClick() override;

 private:
  int index_;
  KeyFace face_;
  Text& label_;
  PlayCommands* play_ = nullptr;
};

PUI_ContextButton& AddContextButton(SceneObject& parent, int index);

}  // namespace lanternfold
