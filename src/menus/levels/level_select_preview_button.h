#pragma once

#include <string>

#include "engine/draw/sprite_renderer.h"
#include "engine/text/text.h"

namespace lanternfold {

class LevelSelectPreview;

// A button of an open level card. In the editor's list of generated puzzles, Cancel gives way to
// Save.
class LevelSelectPreviewButton : public Component {
 public:
  enum class ButtonType { Play, Continue, Cancel };

  static LevelSelectPreviewButton& AddTo(SceneObject& panel, LevelSelectPreview& card,
                                         ButtonType type);

  LevelSelectPreviewButton(LevelSelectPreview& card, ButtonType type, SpriteRenderer& plate,
                           Text& text)
      : preview_(card), type_(type), plate_(plate), text_(text) {}

  ButtonType Type() const { return type_; }
  // Takes its label from the card's standing. Continue shows only while there is a save.
  void ShowProgress();

  void OnClick() override;
  void OnPointerEnter() override;
  void OnPointerExit() override;

 private:
  std::string Label() const;
  void PaintIdle();

  LevelSelectPreview& preview_;
  const ButtonType type_;
  SpriteRenderer& plate_;
  Text& text_;
};

}  // namespace lanternfold
