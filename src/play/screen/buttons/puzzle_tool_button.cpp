/*
 * Turns presses on a tool button into calls on PlayCommands and colours the button by the tool
 * state. Tools without a hold option act in OnPointerDown. The others start a timer there, and
 * then either Update reports a hold or OnClick a tap, with pressTime_ as the state they share.
 * Taps and direct presses both go through OnSelected, which applies the tool and then announces
 * the change.
 */
#include "play/screen/buttons/puzzle_tool_button.h"

#include <array>

#include "engine/scene/scene.h"
#include "play/play_commands.h"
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
// Catches a missing or extra icon as long as OneNineNote stays the last Tool; it cannot catch
// icons in the wrong order.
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

void PuzzleToolButton::OnCreated() { play_ = Find<PlayCommands>(); }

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
  // Cleared so that the hold is reported once and the release that follows is not also taken as a
  // tap.
  pressTime_.reset();
  play_->OnToolSelectionHeld(tool_);
}

void PuzzleToolButton::OnClick() {
  // A release after 0.4 seconds is a tap. For tools that acted on the press, pressTime_ is empty
  // and the click adds nothing. OnPointerUp clears the time too, so a tap counts only if OnClick
  // comes first.
  if (pressTime_ && Time::Now() - *pressTime_ < kHoldTime) OnSelected();
}

void PuzzleToolButton::OnSelected() {
  // Apply returns early in several cases; because it is a separate method, the calls below still
  // run after each of them.
  Apply();
  if (IsToolMode()) play_->OnHighlightingChanged();
  play_->OnToolChanged();
}

void PuzzleToolButton::Apply() {
  if (IsMode(ControlMode::SelectionMode)) {
    // These three act on the selection at once, and the tool in hand stays.
    if (tool_ == Tool::Eraser) return play_->OnEraserSelected();
    if (tool_ == Tool::XTool) return play_->OnXSelected();
    if (tool_ == Tool::OneNineNote) return play_->OnOneNineSelected();
  }
  if (tool_ == Tool::MultipleSelection && IsToolMode()) return;
  if (tool_ == Tool::PuzzleSpecific && !IsMode(ControlMode::Classic)) return;
  if (IsNoteTool(tool_)) {
    using enum NotesNotation;
    play_->ChangeSelectedNoteNotation(tool_ == Tool::NoteCorner ? NotesCorner : NotesCenter);
  }
  play_->OnToolSelected(tool_);
  if (tool_ == Tool::RecycleTool) RecycleToolContainer::OpenBeside(Object());
}

// Several buttons can be on at once, since the flags of the tool state count as well as the
// current tool.
bool PuzzleToolButton::IsOn() const {
  return play_->GetCurrentTool() == tool_ ||
         (tool_ == Tool::MultipleSelection && play_->Tools().multipleSelection) ||
         (tool_ == Tool::Eraser && play_->Tools().IsEraser()) ||
         (tool_ == Tool::XTool && play_->Tools().IsXTool()) ||
         (tool_ == Tool::OneNineNote && play_->Tools().IsOneNineTool());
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
