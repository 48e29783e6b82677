/*
 * Creates the rows of the card and passes a changed setting on to whatever shows it. An option is
 * tied to its value by position alone, so the texts in each AddRow call must stand in the same
 * order as the values in that row's type.
 */
#include "play/screen/settings_card/setting_rows.h"

#include "engine/scene/scene.h"
#include "play/play_commands.h"
#include "play/screen/title/pui_title_bar.h"

namespace lanternfold {
namespace {

template <class Row>
SettingOptionContainer* AddRow(SceneObject& column, std::string_view name,
                               const std::vector<std::string_view>& optionTexts) {
  auto& row = column.AddChild("RowHolder").AddChild("Row").Add<Row>();
  row.AddContents(name, optionTexts);
  return &row;
}

}  // namespace

void RefreshBoard(SettingRefresh refresh) {
  if (refresh == SettingRefresh::Nothing) return;
  if (refresh == SettingRefresh::Clocks) return WakeClocks();
  // Both highlight levels come through here, and a scene without a controller skips this step
  // only. HighlightsAndCells then goes on to update each cell as well.
  if (auto* play = Find<PlayCommands>()) play->OnHighlightingChanged();
  if (refresh != SettingRefresh::HighlightsAndCells) return;
  for (CellObject* cell : FindAll<CellObject>()) cell->UpdateVisuals();
}

// The card places and fades in its rows in the order of this vector, so the first entry is the top
// row.
std::vector<SettingOptionContainer*> AddSettingRows(SceneObject& column) {
  return {
      AddRow<SOC_Timer>(column, "Timer", {"On", "Off"}),
      AddRow<SOC_ShowMistakes>(column, "Show Mistakes", {"On", "Duplicates Only", "Off"}),
      AddRow<SOC_DraggingSelection>(column, "Drag Selection", {"Multiple", "First", "Last"}),
      AddRow<SOC_HighlightArea>(column, "Highlight Restricted Cells",
                                {"On", "Single Selection Only", "Off"}),
      AddRow<SOC_HighlightNumber>(column, "Highlight Same Digit",
                                  {"On", "Filled Cells Only", "Off"}),
      AddRow<SOC_RemoveNotePriority>(column, "Digit on Its Note",
                                     {"Fill Cell", "Fill If Last", "Remove Note"}),
      AddRow<SOC_RemoveRestrictedNotes>(column, "Remove Restricted Notes", {"On", "Off"}),
      AddRow<SOC_DisplayX>(column, "Show Stamps", {"Always", "Noted Cells", "Empty Cells"}),
  };
}

}  // namespace lanternfold
