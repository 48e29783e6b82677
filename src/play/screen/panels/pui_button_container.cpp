/*
 * Creates a button for each slot up front and afterwards only moves and scales them. Build fills
 * the array by slot, Start gives the puzzle's own buttons their tools, and each Repaint asks
 * PlaceButtons for the places under the current settings. A button is hidden by scale zero, not
 * removed.
 */
#include "play/screen/panels/pui_button_container.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "play/play_commands.h"
#include "play/screen/buttons/menu_tool_buttons.h"
#include "play/screen/buttons/pui_context_button.h"
#include "play/screen/buttons/puzzle_tool_button.h"
#include "services/orientation.h"
#include "services/settings_manager.h"

namespace lanternfold {
namespace {

constexpr std::pair<ButtonSlot, Tool> kToolSlots[] = {
    {ButtonSlot::Specific1, Tool::PuzzleSpecific},
    {ButtonSlot::Specific2, Tool::PuzzleSpecific},
    {ButtonSlot::Specific3, Tool::PuzzleSpecific},
    {ButtonSlot::Specific4, Tool::PuzzleSpecific},
    {ButtonSlot::Undo, Tool::UndoTool},
    {ButtonSlot::Redo, Tool::RedoTool},
    {ButtonSlot::MultiSelection, Tool::MultipleSelection},
    {ButtonSlot::Erase, Tool::Eraser},
    {ButtonSlot::NumberEntry, Tool::FillCell},
    {ButtonSlot::CornerNotes, Tool::NoteCorner},
    {ButtonSlot::CenterNotes, Tool::NoteCenter},
    {ButtonSlot::Highlight, Tool::Highlighter},
};

// The same test decides the column count and the buttons shown, which keeps the two in step.
bool HasButtonsOfItsOwn(const PuzzleGrid& puzzle) { return puzzle.HasStyleConstraint("sandwich"); }

// False for an object without a PuzzleToolButton, so that one keeps the scale of its place.
bool LacksATool(const SceneObject& button) {
  const auto* toolButton = button.Get<PuzzleToolButton>();
  return toolButton && toolButton->GetTool() == Tool::PuzzleSpecific;
}

}  // namespace

PUI_ButtonContainer& PUI_ButtonContainer::Build(SceneObject& object) {
  // Repaint dereferences every entry, so a new ButtonSlot value needs a button here. Twelve
  // context buttons, twelve from kToolSlots and three menu buttons fill the 27 slots.
  Buttons buttons{};
  const auto put = [&](ButtonSlot slot, Component& button) {
    buttons[static_cast<size_t>(slot)] = &button.Object();
  };
  for (int index = 1; index <= kContextButtonCount; ++index) {
    // Relies on Context1 to Context12 being the first values of ButtonSlot: index 12 gives value
    // 11, which is Context12.
    put(static_cast<ButtonSlot>(index - 1), AddContextButton(object, index));
  }
  for (const auto& [slot, tool] : kToolSlots) put(slot, AddToolButton(object, tool));
  put(ButtonSlot::Back, AddPauseButton(object));
  put(ButtonSlot::Settings, AddSettingsButton(object));
  put(ButtonSlot::Hint, AddHintButton(object));
  return object.Add<PUI_ButtonContainer>(buttons);
}

int PUI_ButtonContainer::GetButtonContainerNumColumnsTraditionalLayout(const PuzzleGrid& puzzle) {
  return ClassicButtonColumns(HasButtonsOfItsOwn(puzzle));
}

bool PUI_ButtonContainer::ShowPuzzleSpecificButtons() const {
  return HasButtonsOfItsOwn(Manager().GetPuzzle());
}

void PUI_ButtonContainer::Start() {
  // Has to come before the base Start, whose Repaint would otherwise still find
  // Tool::PuzzleSpecific on these buttons and hide them.
  SetupPuzzleSpecificButtons();
  PuzzleUIContainer::Start();
}

void PUI_ButtonContainer::SetupPuzzleSpecificButtons() {
  if (!ShowPuzzleSpecificButtons()) return;
  // Specific3 and Specific4 are given no tool, so LacksATool stays true for them and they remain
  // hidden.
  ButtonAt(ButtonSlot::Specific1).Get<PuzzleToolButton>()->SetTool(Tool::OneNineNote);
  ButtonAt(ButtonSlot::Specific2).Get<PuzzleToolButton>()->SetTool(Tool::XTool);
}

void PUI_ButtonContainer::Repaint() {
  // Clears the last arrangement first: a slot that the form leaves out, such as Back in classic
  // landscape, gets no place below and stays at zero.
  for (SceneObject* button : buttons_) button->SetScale(0);
  for (const auto& [slot, position, scale] : PlaceButtons(GridOptions(), GetSize())) {
    SceneObject& button = ButtonAt(slot);
    button.SetPosition(ToVec3(position)).SetScale(LacksATool(button) ? 0 : scale);
  }
}

ButtonGridOptions PUI_ButtonContainer::GridOptions() const {
  using Form = ButtonGridOptions::Form;
  using Settings = SettingsManager;
  const Settings& settings = *Settings::instance;
  const Form classicForm = IsLandscape() ? Form::ClassicLandscape : Form::ClassicPortrait;
  return {
      .form = settings.puzzleLayout == Settings::PuzzleLayout::Modern ? Form::Modern : classicForm,
      .hasPuzzleSpecificButtons = ShowPuzzleSpecificButtons(),
      .eraserUnderNine = settings.eraserPosition == Settings::EraserPosition::UnderNine,
      .sevenOnTop = settings.invertNumberPadLayout == Settings::InvertNumberPadLayout::Flipped,
      .digitsAboveTools =
          settings.invertTraditionalLayout == Settings::InvertTraditionalLayout::Flipped,
  };
}

}  // namespace lanternfold
