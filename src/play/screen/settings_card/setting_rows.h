/*
 * Ties each row of options to one member of SettingsManager at compile time, so that a new row
 * needs only an alias and an AddRow call. A press moves the plate, stores the value and then
 * refreshes what shows it. Initialize goes the other way and looks up the option for the stored
 * value. Both directions use the same list of values and need SettingsManager::instance to be set.
 */
#pragma once

// The rows of the settings card. They change the settings in memory only.

#include <algorithm>
#include <array>

#include "play/screen/settings_card/setting_option_container.h"
#include "services/settings_manager.h"

namespace lanternfold {

// How much of the board a change of setting repaints.
enum class SettingRefresh { Nothing, Clocks, Highlights, HighlightsAndCells };

void RefreshBoard(SettingRefresh refresh);

// A row whose options stand for the given values of one setting, in order.
template <auto kSetting, SettingRefresh kRefresh, auto... kValues>
class SettingRow : public SettingOptionContainer {
 public:
  void OnOptionSelected(const SettingOption& option) override {
    SettingOptionContainer::OnOptionSelected(option);
    // Ids count from 1 and the array from 0: with three values, ids 1 to 3 pick kChoices[0] to
    // kChoices[2]. Any other id leaves the setting as it was.
    if (option.id < 1 || option.id > std::ssize(kChoices)) return;
    SettingsManager::instance->*kSetting = kChoices[option.id - 1];
    // Comes after the write, so that anything repainted at once already finds the new value.
    // Choosing the current option again also refreshes.
    RefreshBoard(kRefresh);
  }

  void Initialize(float width) override {
    // The options must be in place before DefaultOption runs, since the plate goes to where the
    // option stands at that moment.
    SettingOptionContainer::Initialize(width);
    const auto current =
        std::find(kChoices.begin(), kChoices.end(), SettingsManager::instance->*kSetting);
    // A stored value that is not among the choices makes find return the end. With three choices
    // that gives id 4, which belongs to no option, so the plate is not moved.
    DefaultOption(static_cast<int>(current - kChoices.begin()) + 1);
  }

 private:
  // The array's type and length are deduced, so a row needs at least one value and all its values
  // must have the same type.
  static constexpr std::array kChoices{kValues...};
};

using SOC_Timer = SettingRow<&SettingsManager::timer, SettingRefresh::Clocks,
                             SettingsManager::Timer::On, SettingsManager::Timer::Off>;

using SOC_ShowMistakes =
    SettingRow<&SettingsManager::showMistakes, SettingRefresh::Highlights,
               SettingsManager::ShowMistakes::On, SettingsManager::ShowMistakes::DuplicatesOnly,
               SettingsManager::ShowMistakes::Off>;

using SOC_DraggingSelection =
    SettingRow<&SettingsManager::draggingSelection, SettingRefresh::Highlights,
               SettingsManager::DraggingSelection::Multiple,
               SettingsManager::DraggingSelection::First, SettingsManager::DraggingSelection::Last>;

using SOC_HighlightArea = SettingRow<
    &SettingsManager::highlightArea, SettingRefresh::Highlights, SettingsManager::HighlightArea::On,
    SettingsManager::HighlightArea::SingleSelectionOnly, SettingsManager::HighlightArea::Off>;

using SOC_HighlightNumber =
    SettingRow<&SettingsManager::highlightNumber, SettingRefresh::Highlights,
               SettingsManager::HighlightNumber::On,
               SettingsManager::HighlightNumber::FilledCellsOnly,
               SettingsManager::HighlightNumber::Off>;

using SOC_RemoveNotePriority =
    SettingRow<&SettingsManager::removeNotePriority, SettingRefresh::Highlights,
               SettingsManager::RemoveNotePriority::FillCellAlways,
               SettingsManager::RemoveNotePriority::FillCellLastNote,
               SettingsManager::RemoveNotePriority::RemoveNoteAlways>;

using SOC_RemoveRestrictedNotes =
    SettingRow<&SettingsManager::removeRestrictedNotes, SettingRefresh::Highlights,
               SettingsManager::RemoveRestrictedNotes::On,
               SettingsManager::RemoveRestrictedNotes::Off>;

using SOC_DisplayX =
    SettingRow<&SettingsManager::displayX, SettingRefresh::HighlightsAndCells,
               SettingsManager::DisplayX::Always, SettingsManager::DisplayX::NotedCells,
               SettingsManager::DisplayX::EmptyCellsOnly>;

// Adds all eight rows to `column`, each inside a holder of its own.
std::vector<SettingOptionContainer*> AddSettingRows(SceneObject& column);

}  // namespace lanternfold
