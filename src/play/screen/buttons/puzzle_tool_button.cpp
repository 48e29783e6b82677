#include "play/screen/buttons/puzzle_tool_button.h"

#include <array>

#include "engine/scene/scene.h"
#include "play/puzzle_manager.h"
#include "play/screen/buttons/recycle_tool_container.h"
#include "services/settings_manager.h"
#include "services/theme/theme_manager.h"

namespace lanternfold {
namespace {

using ControlMode = SettingsManager::ControlMode;

// By Tool.
constexpr std::array kToolIcons = {
    "icons/fill_cell",
    "icons/corner_notes",
    "icons/center_notes",
    "icons/erase",
    "icons/highlighter",
    "icons/multi_select",
    "PuzzleUIContextButtons/x_tool",
    "icons/recycle",
    "icons/corner_notes",
    "icons/highlighter",
    "PuzzleUIContextButtons/x_tool",
    "icons/recycle",
    "icons/undo",
    "icons/redo",
    "StyleIcons/blank",
    "PuzzleUIContextButtons/one_nine",
};
static_assert(kToolIcons.size() == static_cast<size_t>(Tool::OneNineNote) + 1);

bool IsMode(ControlMode mode) { return SettingsManager::instance->controlMode == mode; }

}  // namespace

PuzzleToolButton& AddToolButton(SceneObject& parent, Tool tool) {
  SceneObject& object = parent.AddChild("ToolButton");
  return object.Add<PuzzleToolButton>(tool, KeyFace::Build(object));
}

void PuzzleToolButton::SetTool(Tool tool) {
  tool_ = tool;
  face_.icon.SetSprite(Sprite::Named(kToolIcons[static_cast<size_t>(tool)]));
}

void PuzzleToolButton::OnCreated() { manager_ = Find<PuzzleManager>(); }

bool PuzzleToolButton::DoesToolHaveHoldOption() const {
  return IsMode(ControlMode::SelectionMode) &&
         (tool_ == Tool::Eraser || tool_ == Tool::MultipleSelection);
}

void PuzzleToolButton::OnPointerDown() {
  if (DoesToolHaveHoldOption()) {
    pressTime_ = Time::Now();
    Wake();
  } else {
    OnSelected();
  }
}

// Only a press that may become a hold needs the frames.
void PuzzleToolButton::Update() {
  if (!pressTime_) return Rest();
  if (Time::Now() - *pressTime_ <= kHoldTime) return;
  pressTime_.reset();
  manager_->OnToolSelectionHeld(tool_);
}

void PuzzleToolButton::OnClick() {
  if (pressTime_ && Time::Now() - *pressTime_ < kHoldTime) OnSelected();
}

void PuzzleToolButton::OnSelected() {
  Apply();
  if (IsToolMode()) manager_->UpdateHighlights();
  manager_->UpdateCellBorderColliders();
}

void PuzzleToolButton::Apply() {
  if (IsMode(ControlMode::SelectionMode)) {
    // These three act on the selection at once, and the tool in hand stays.
    if (tool_ == Tool::Eraser) return manager_->OnEraserSelected();
    if (tool_ == Tool::XTool) return manager_->OnXSelected();
    if (tool_ == Tool::OneNineNote) return manager_->OnOneNineSelected();
  }
  if (tool_ == Tool::MultipleSelection && IsToolMode()) return;
  if (tool_ == Tool::PuzzleSpecific && !IsMode(ControlMode::Classic)) return;
  if (IsNoteTool(tool_)) {
    using enum NotesNotation;
    manager_->ChangeSelectedNoteNotation(tool_ == Tool::NoteCorner ? NotesCorner : NotesCenter);
  }
  manager_->OnToolSelected(tool_);
  if (tool_ == Tool::RecycleTool) RecycleToolContainer::OpenBeside(Object());
}

bool PuzzleToolButton::IsOn() const {
  return manager_->GetCurrentTool() == tool_ ||
         (tool_ == Tool::MultipleSelection && manager_->IsMultipleSelection()) ||
         (tool_ == Tool::Eraser && manager_->IsEraser()) ||
         (tool_ == Tool::XTool && manager_->IsXTool()) ||
         (tool_ == Tool::OneNineNote && manager_->IsOneNineTool());
}

KeyColors PuzzleToolButton::Colors() const {
  const Theme& theme = CurrentTheme();
  if (tool_ == Tool::UndoTool || tool_ == Tool::RedoTool) {
    return {theme.toolBackground, theme.menuTools};
  }
  if (tool_ == Tool::MultipleSelection && IsToolMode()) return KeyColors::Disabled(theme);
  return KeyColors::Of(theme, IsOn());
}

void PuzzleToolButton::UpdateColor() {
  const KeyColors colors = Colors();
  face_.plate.SetColor(colors.plate);
  face_.icon.SetColor(colors.ink);
}

}  // namespace lanternfold
