/*
 * Holds a table with one row for each setting: its title, value texts, help, and two functions
 * that read and write the field as a number. The public functions look a row up by its option and
 * work through it, so a setting needs code of its own just where a change has a further effect.
 * The values live in the SettingsManager instance; a change steps the number there, applies such
 * effects and saves.
 */
#include "menus/settings/settings_option.h"

#include <array>

#include "board/background.h"
#include "engine/scene/scene.h"
#include "progress/level_manager.h"
#include "services/settings_manager.h"
#include "support/text.h"

namespace lanternfold {
namespace {

using Option = SettingsOption;
using ValueTexts = std::array<std::string_view, 3>;  // By member number; the last may be unused.

// The defaults make a usable empty row for an option that has no entry: blank texts, a getter that
// answers 0 and a setter that does nothing. Callers can therefore use the result of RowOf without
// testing it.
struct OptionRow {
  Option option = Option::None;
  std::string_view title;
  ValueTexts values;
  std::string_view help;
  int (*get)(const Settings&) = [](const Settings&) { return 0; };
  void (*set)(Settings&, int) = [](Settings&, int) {};

  // A two-value row leaves the third text blank, as the array fills what is not given with empty
  // views. {"ON", "OFF"} counts 2, and {"always", "single selection only", "OFF"} counts 3. A
  // blank third text would put that value out of reach.
  int ValueCount() const { return values.back().empty() ? 2 : 3; }
};

// The field is a template argument, so the two lambdas capture nothing and convert to the plain
// function pointers of OptionRow, which also lets the table be constexpr. The field's type must
// convert to int and back by static_cast.
template <auto kField>
constexpr OptionRow Row(Option option, std::string_view title, ValueTexts values,
                        std::string_view help) {
  return {option,
          title,
          values,
          help,
          [](const Settings& settings) { return static_cast<int>(settings.*kField); },
          [](Settings& settings, int value) {
            // For this expression decltype gives a reference type; the cast needs the plain type
            // under it to turn the number back into a field value.
            settings.*kField =
                static_cast<std::remove_reference_t<decltype(settings.*kField)>>(value);
          }};
}

// The position of a text is the number its field holds when that text is shown: for highlightArea,
// 0 shows "always", 1 "single selection only" and 2 "OFF". The texts have to stay in the order of
// the field's numbers, which must run from 0 without gaps; reordering them would mislabel the
// settings. The order of the rows has no effect on the lookup.
constexpr OptionRow kRows[] = {
    Row<&Settings::timer>(Option::DisplayTimer, "Display Timer", {"ON", "OFF"},
                          "Turn the timer <b>on</b> or <b>off</b>."),
    Row<&Settings::highlightArea>(Option::HighlightRestrictedCells, "Highlight Restricted Cells",
                                  {"always", "single selection only", "OFF"},
                                  "<b>Always</b>: when selecting one or more cells, highlight all "
                                  "cells seen by the selected cell(s).\n\n"
                                  "<b>Single Selection Only</b>: restricted cells are highlighted "
                                  "only when one cell is selected.\n\n"
                                  "<b>Off</b>: restricted cells are not highlighted."),
    Row<&Settings::highlightNumber>(
        Option::HighlightMatchingNumbers, "Highlight Matching Numbers",
        {"filled cells and notes", "filled cells only", "OFF"},
        "<b>Filled Cells and Notes</b>: when a filled in cell is selected, highlight all cells "
        "with the same number entered or as a note.\n\n"
        "<b>Filled Cells Only</b>: when a filled in cell is selected, highlight only the cells "
        "with the same number entered.\n\n"
        "<b>Off</b>: matching cells are not highlighted."),
    Row<&Settings::draggingSelection>(
        Option::DraggingSelection, "Cell Selection While Dragging",
        {"select multiple cells", "select first cell only", "select last cell only"},
        "While dragging across multiple cells, choose whether to <b>select multiple cells</b>, "
        "<b>select only the first cell</b> or <b>select only the last cell</b>."),
    Row<&Settings::removeNotePriority>(
        Option::DefaultNumberEntry, "Number Entry With Noted Cells",
        {"remove the note", "fill cell if last note", "fill cell"},
        "When entering a number in a cell containing one or more notes:\n\n"
        "<b>Fill Cell</b>: apply the number to the cell.\n\n"
        "<b>Remove the Note</b>: remove the number as a note from the cell.\n\n"
        "<b>Fill Cell If Last Note</b>: apply the number to the cell if there is only one "
        "remaining note in the cell, otherwise remove the note."),
    Row<&Settings::removeRestrictedNotes>(
        Option::RemoveRestrictedNotes, "Auto Remove Restricted Notes", {"ON", "OFF"},
        "When on, placing a number will remove that number as a note in all cells that it sees."),
    Row<&Settings::showMistakes>(
        Option::HighlightErrors, "Highlight Errors", {"all errors", "duplicates only", "off"},
        "<b>All Errors</b>: filling in a cell incorrectly will highlight the cell.\n\n"
        "<b>Duplicated Only</b>: entering a number in a row/column/box that already contains that "
        "number will highlight the cell.\n\n"
        "<b>Off</b>: errors are not highlighted."),
    Row<&Settings::displayX>(
        Option::DisplayX, "Display X In Cell",
        {"always", "noted and empty cells only", "empty cells only"},
        "When marking a cell with an X, choose whether to display it <b>always</b>, <b>only when "
        "the cell is empty</b>, or <b>when the cell either contains notes or is empty</b>."),
    Row<&Settings::fullscreenMode>(Option::FullscreenToggle, "Display Mode",
                                   {"fullscreen", "window"}, ""),
    Row<&Settings::defaultNoteType>(
        Option::DefaultNoteType, "Default Multi-Cell Entry", {"corner", "center", "full number"},
        "When multiple cells are selected with the \"Full Number\" tool active, numbers will be "
        "entered as <b>corner</b> notes, <b>center</b> notes or <b>full numbers</b>.\n\n"
        "<b>Note</b>: only applies to the Selection Control Mode"),
    Row<&Settings::notesSize>(
        Option::NotesSize, "Notes Size", {"standard", "large"},
        "Choose between <b>standard</b> and <b>large</b> font sizes for notes."),
    Row<&Settings::controlMode>(Option::ControlMode, "Control Mode",
                                {"classic", "selection", "tool"},
                                "<b>Selection</b>: Select one or more cells and then click on a "
                                "number, color or tool to apply it to those cells.\n\n"
                                "<b>Tool</b>: Select a number, color or tool and then click on a "
                                "cell to apply it to that cell."),
    Row<&Settings::doubleNoteNotation>(
        Option::DoubleNotation, "Double Notation", {"double notation", "single notation"},
        "<b>Double Notation</b>: enables both corner and center notes at the same time.\n\n"
        "<b>Single Notation</b>: each cell can have either corner or center notes but not both."),
    Row<&Settings::performance>(
        Option::PerformanceSetting, "Performance", {"high quality", "battery saver"},
        "<b>Battery Saver</b> greatly lowers the framerate when no input is detected and no "
        "animations are playing.\n\n<b>High Quality</b> always runs at high fps."),
    Row<&Settings::puzzleLayout>(
        Option::PuzzleLayout, "Puzzle Layout", {"number pad", "traditional"},
        "<b>Number Pad</b>: Numbers are laid out in 3 rows of 3 with tools on the left and right "
        "of the numbers.\n\n"
        "<b>Traditional</b>: Numbers are all on one row with tools on a second row."),
    Row<&Settings::eraserPosition>(
        Option::EraserPosition, "Eraser Position In Numpad Mode", {"bottom left", "under nine"},
        "\"Number Pad\" layout only. Choose whether the eraser button should be in the <b>bottom "
        "left</b> position or <b>under the nine</b> digit."),
    Row<&Settings::eraserTap>(
        Option::EraserTap, "Eraser Tap & Hold Functions",
        {"tap (partial), hold (full)", "tap (full), hold (partial)"},
        "Choose between tapping to partially clear selected cells and holding the eraser to fully "
        "clear the selected cells, or tapping to fully clear and holding to partially clear.\n\n"
        "Partially erasing will first erase any entries in your currently selected entry mode. If "
        "none are found, it will erase full numbers, notes and then highlights in that order."),
    Row<&Settings::invertNumberPadLayout>(
        Option::InvertNumberPad, "Flip Number Pad Layout", {"normal", "flipped"},
        "\"Number Pad\" layout only. Toggle to flip the number button layout."),
    Row<&Settings::invertTraditionalLayout>(
        Option::InvertTraditional, "Flip Traditional Layout", {"normal", "flipped"},
        "\"Traditional\" layout only. <b>Flipped</b> has the number buttons on the top row and "
        "tool buttons on the bottom row."),
};

// Returns a copy, so that the default row can stand in for an option without an entry, such as
// None. The texts inside are views of string literals, which live as long as the program, so
// SettingsTitle and SettingsHelp may hand them on after the copy is gone.
OptionRow RowOf(Option option) {
  for (const OptionRow& row : kRows) {
    if (row.option == option) return row;
  }
  return {};
}

}  // namespace

// Adds one and wraps at the row's count: with three values 2 becomes (2 + 1) % 3 = 0, and with two
// values 1 becomes 0. An option without a row changes no field but still reaches the save at the
// end.
void ChangeSettingsOption(Option option) {
  SettingsManager& settings = *SettingsManager::instance;
  const OptionRow row = RowOf(option);
  row.set(settings, (row.get(settings) + 1) % row.ValueCount());

  // The classic mode is only ever left.
  if (option == Option::ControlMode && settings.controlMode == Settings::ControlMode::Classic) {
    // A step from "tool", number 2, wraps to 0, the place of "classic" in the table. This moves it
    // on to selection, and has to happen before the save.
    settings.controlMode = Settings::ControlMode::SelectionMode;
  }
  if (option == Option::FullscreenToggle) {
    // The field was already stepped above, so this passes on the new mode, not the one being left.
    settings.SetFullScreen(settings.fullscreenMode == Settings::FullscreenMode::Fullscreen);
  }
  // Where no background is found, the setting is still changed and saved.
  if (auto* background = Find<Background>(); background && option == Option::PerformanceSetting) {
    background->SetBatterySaverMode(settings.performance ==
                                    Settings::PerformanceSetting::BatterySaver);
  }
  LevelManager::instance->SaveSettings();
}

// The field's number indexes the texts with no bounds check, so it must be 0, 1 or 2. An option
// without a row reads 0 and gets an empty text.
std::string GetSettingsButtonText(Option option) {
  const OptionRow row = RowOf(option);
  return ToUpper(row.values[row.get(*SettingsManager::instance)]);
}

std::string_view SettingsTitle(Option option) { return RowOf(option).title; }

std::string_view SettingsHelp(Option option) { return RowOf(option).help; }

}  // namespace lanternfold
