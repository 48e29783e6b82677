#pragma once

#include <optional>
#include <string>

#include "play/screen/panels/puzzle_ui_container.h"

namespace lanternfold {

class PlayCommands;
class StyleIcon;
class Text;

// The level's title, author and subtitle, the running time and, in landscape, the style icons.
class PUI_TitleBar : public PuzzleUIContainer {
 public:
  struct Parts {
    Text& titleText;
    Text& authorText;
    Text& subTitleText;
    Text& timerText;
    StyleIcon& styleIcon;
  };

  static PUI_TitleBar& Build(SceneObject& object);

  explicit PUI_TitleBar(const Parts& parts) : parts_(parts) {}

  // Room kept free at both ends in landscape. It changes only together with the width.
  void SetMargin(float margin) { margin_ = margin; }
  // Empty while the timer is switched off.
  std::string GetTime() const;

  void Update() override;

 private:
  void Repaint() override;
  void RepaintPortrait();
  void RepaintLandscape();

  Parts parts_;
  float margin_ = 0;
  std::optional<int> shownSeconds_;
};

// The clocks below rest between the moments at which what they show may change: the controller
// wakes them then and whenever it starts, stops or sets the play time, and the settings card when
// it switches the timer on or off.
void WakeClocks();

// A time label that stands on its own. Its object also carries a Text.
class PuzzleTimer : public Component {
 public:
  std::string GetTime() const;

  void Start() override;
  void Update() override;

 private:
  PlayCommands* manager_ = nullptr;
  Text* text_ = nullptr;
  std::optional<int> shownSeconds_;
};

}  // namespace lanternfold
