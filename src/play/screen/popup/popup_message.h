#pragma once

#include <string>

#include "engine/scene/routine.h"
#include "engine/widgets/button.h"
#include "services/fitting/aspect_follower.h"
#include "services/motion/transition.h"
#include "services/resolution_manager.h"

namespace lanternfold {

// A card with a text and a button that slides down from above the screen, and back when it is
// dismissed. In a scene with "sync" in its name it shows nothing by itself: the scene writes
// `text` and calls ShowPopup.
class PopupMessage : public AspectFollower, public IOnResolutionChanged {
 public:
  enum class Kind {
    Level,       // The level's introduction or tip, when the puzzle opens.
    LevelWon,    // The level's closing words, between the win and the win screen.
    MenuScreen,  // Centred on a menu: the update note, once for each version.
  };

  // Skips the level's message once. The level's own messages come with its launch, which the
  // card reads through PlayCommands.
  static inline bool returningFromSettings = false;

  // `object` is a child of a canvas. It becomes a column, so further buttons are added to it.
  static PopupMessage& Build(SceneObject& object, Kind kind);

  explicit PopupMessage(Kind kind) : kind_(kind) {}

  void ShowPopup(bool show);
  bool IsShowing() const { return showing_; }
  void InitializeWidth();

  std::string GetMessage() const;
  bool DisplayPopup() const;

  void Start() override;
  void Update() override;
  // A new shape of the screen may call for a new width.
  void OnResolutionChanged() override { Wake(); }

  Text* text = nullptr;
  Button* closeButton = nullptr;

 private:
  static constexpr Vec4 kHidden{0, 800};

  void Adapt() override { InitializeWidth(); }
  Routine DisplayIfDue();

  Kind kind_;
  bool showing_ = false;
  float horizontalOffset_ = 0;
  Transition position_ = Transition::Still(kHidden);
};

}  // namespace lanternfold
