#pragma once

#include <optional>

#include "board/tool.h"
#include "play/play_screen.h"
#include "play/screen/buttons/key_face.h"

namespace lanternfold {

class PlayCommands;

// A button that takes up or applies one tool. It acts on the press, unless the tool also has a
// hold action: then a quick release is the tap.
class PuzzleToolButton : public Component, public ThemeListener, public ControlsListener {
 public:
  static constexpr float kHoldTime = 0.75f;

  PuzzleToolButton(Tool tool, const KeyFace& face) : face_(face) { SetTool(tool); }

  Tool GetTool() const { return tool_; }
  void SetTool(Tool tool);  // With its icon.

  void OnSelected();
  void UpdateColor();
  bool DoesToolHaveHoldOption() const;

  void OnThemeChanged(const Theme&) override { UpdateColor(); }
  void OnControlsChanged() override { UpdateColor(); }

  void OnCreated() override;
  void Start() override { UpdateColor(); }
  void Update() override;
  void OnPointerDown() override;
  void OnClick() override;
  void OnPointerUp() override { pressTime_.reset(); }
  void OnPointerExit() override { pressTime_.reset(); }

 private:
  void Apply();
  bool IsOn() const;
  KeyColors Colors() const;

  Tool tool_ = Tool::PuzzleSpecific;
  KeyFace face_;
  PlayCommands* play_ = nullptr;
  std::optional<double> pressTime_;  // While a press may still become a hold.
};

PuzzleToolButton& AddToolButton(SceneObject& parent, Tool tool);

}  // namespace lanternfold
