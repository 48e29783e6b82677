#pragma once

#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "hints/panel/hint_host.h"
#include "hints/panel/hint_panel.h"
#include "services/motion/transition.h"

namespace lanternfold {

// The panel that slides up into the scene's HintArea. Page 0 holds the rules; the pages after it
// hold either the setter's hints or the smart hints.
class HintScreen : public Component, public HintPanel {
 public:
  // `object` is a child of a canvas.
  static HintScreen& Build(SceneObject& object);

  using HintPanel::ShowHintScreen;
  void ShowHintScreen(bool show, Motion motion) override;
  bool IsShowing() const override { return isShowing_; }
  void Initialize() override;
  void OnPuzzleChanged() override;

  // These two open the first page of their list.
  void IncrementHint();
  void IncrementSmartHint();
  void IncrementHint(int pages);

  bool IsSmartHintsEnabled() const;
  void GoToLink() const;
  void ShowWormPreview() { Host().ShowSeriesPicture(); }

  void Start() override;
  void LateUpdate() override;

 private:
  static constexpr Vec4 kClosed{0, -1};  // In screen heights.

  static HintHost& Host();

  Routine SetupIntroScreen();
  void ShowIntroPage();
  Routine ShowHintPage();
  void SetPage(std::string page);
  void UpdateMaxHeight();

  ScrollView* window_ = nullptr;
  Text* text_ = nullptr;
  Button* hintButton_ = nullptr;
  Button* smartHintButton_ = nullptr;
  Button* imagePreviewButton_ = nullptr;
  Button* prevButton_ = nullptr;
  Button* nextButton_ = nullptr;
  Button* linkButton_ = nullptr;

  std::string introScreen_;
  std::string link_;
  Transition position_ = Transition::Still(kClosed);
  Vec2 containerPosition_;
  float largestFontSize_ = 0;
  int index_ = 0;
  bool smartHint_ = false;
  bool isShowing_ = false;
};

}  // namespace lanternfold
