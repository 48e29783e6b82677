#pragma once

#include <string>

#include "engine/widgets/button.h"
#include "services/motion/transition.h"
#include "services/resolution_manager.h"

namespace lanternfold {

// The panel that tells what is new. It slides up by itself on the first start of a version.
class PatchNotes : public Component, public IOnResolutionChanged {
 public:
  void ShowPatchNotes(bool show);
  bool IsShowing() const { return isShowing_; }

  // The packaged notes, with their links in the theme's colour and without the passages for other
  // stores. Empty in the other editions.
  static std::string GetText();
  void SetupColors();

  void Start() override;
  void Update() override { Object().SetPosition(position_.GetVector3()); }
  void OnResolutionChanged() override;

  Text* text = nullptr;
  SpriteRenderer* backgroundImage = nullptr;
  Button* button = nullptr;

 private:
  static constexpr Vec4 kHidden{0, -800};

  Transition position_ = Transition::Still(kHidden);
  bool isShowing_ = false;
};

// The version label of the main menu, which opens the notes.
class PatchNotesButton : public Component {
 public:
  void Start() override;
  void OnPointerDown() override { patchNotes->ShowPatchNotes(true); }

  PatchNotes* patchNotes = nullptr;
  Text* text = nullptr;
};

}  // namespace lanternfold
