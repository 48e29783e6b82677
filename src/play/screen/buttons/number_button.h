#pragma once

#include "play/screen/buttons/key_face.h"

namespace lanternfold {

class PlayCommands;

// A digit button that stands on its own, outside the button block. Number 10 is the 1/9 marker.
// A press with the secondary button enters a note.
class NumberButton : public Component, public ThemeListener {
 public:
  NumberButton(int number, SpriteRenderer& plate, Text& label)
      : number_(number), plate_(plate), label_(label) {}

  void UpdateColorToolMode();
  // Fades a digit that is complete, unless mistakes are hidden. The button still works.
  void DisableButton(bool disable);

  void OnThemeChanged(const Theme& theme) override;
  void OnCreated() override;
  void Start() override;
  void OnPointerDown() override;
  void OnPointerOver() override;

 private:
  void ChooseInToolMode();
  void Paint(const KeyColors& colors);

  int number_;
  SpriteRenderer& plate_;
  Text& label_;
  PlayCommands* play_ = nullptr;
  bool disabled_ = false;
};

NumberButton& AddNumberButton(SceneObject& parent, int number);

}  // namespace lanternfold
