#pragma once

#include "play/play_screen.h"
#include "play/screen/buttons/key_face.h"

namespace lanternfold {

class PlayCommands;

// A swatch for one of the theme's three highlighter colours, numbered from 1. The chosen swatch
// lends its colour to the tip of the highlighter's icon.
class PuzzleHighlighterColorButton : public Component,
                                     public ThemeListener,
                                     public ControlsListener {
 public:
  PuzzleHighlighterColorButton(int index, const KeyFace& face, SpriteRenderer& highlighterTip)
      : index_(index), face_(face), highlighterTip_(highlighterTip) {}

  void UpdateColor();

  void OnThemeChanged(const Theme&) override { UpdateColor(); }
  void OnControlsChanged() override { UpdateColor(); }
  void OnCreated() override;
  void Start() override { UpdateColor(); }
  void OnPointerDown() override;

 private:
  int index_;
  KeyFace face_;
  SpriteRenderer& highlighterTip_;
  PlayCommands* play_ = nullptr;
};

// `highlighterTip` must outlive the button.
PuzzleHighlighterColorButton& AddHighlighterColorButton(SceneObject& parent, int index,
                                                        SpriteRenderer& highlighterTip);

}  // namespace lanternfold
