/*
 * Moves the player's settings between memory and the settings file. Loading puts defaults in
 * place, lays the stored values over them and records a merge base. Saving compares the current
 * values with that base and with the file as it is at that moment, then moves the base on. Both
 * directions go through one table of keys, so a setting added there is read and written alike. A
 * save that finds the file locked is flagged for another try.
 */
#include "engine/scene/run_state.h"
#include "model/editor/pe_puzzle_editor.h"
#include "progress/formats/settings_file.h"
#include "progress/level_manager.h"
#include "services/settings_manager.h"
#include "services/theme/theme_manager.h"
#include "support/debug_log.h"

namespace lanternfold {
namespace {

const RunState kRunState{PE_PuzzleEditor::DIRECTORY, PE_PuzzleEditor::PROJECT_NAME};

// Calls visit(key, field) for every setting of kChoiceKeys.
template <class Visit>
void ForEachChoice(Settings& settings, Visit visit) {
  visit("puzzleLayout", settings.puzzleLayout);
  visit("controlMode", settings.controlMode);
  visit("timer", settings.timer);
  visit("showMistakes", settings.showMistakes);
  visit("checkProgress", settings.checkProgress);
  visit("draggingSelection", settings.draggingSelection);
  visit("highlightArea", settings.highlightArea);
  visit("highlightNumber", settings.highlightNumber);
  visit("undoButton", settings.undoButton);
  visit("removeRestrictedNotes", settings.removeRestrictedNotes);
  visit("removeNotePriority", settings.removeNotePriority);
  visit("displayX", settings.displayX);
  visit("fullscreenMode", settings.fullscreenMode);
  visit("defaultNoteType", settings.defaultNoteType);
  visit("notesSize", settings.notesSize);
  // The key differs from the field's name. Files hold the key, so changing it would orphan the
  // choice stored under it.
  visit("doubleNotation", settings.doubleNoteNotation);
  visit("eraserPosition", settings.eraserPosition);
  visit("eraserTap", settings.eraserTap);
  visit("invertNumberPadLayout", settings.invertNumberPadLayout);
  visit("invertTraditionalLayout", settings.invertTraditionalLayout);
  visit("performance", settings.performance);
}

// A key that the file lacks leaves its field alone, which is why the defaults must be set before
// this runs.
void ApplyChoices(const std::map<std::string, int>& choices, Settings& settings) {
  ForEachChoice(settings, [&]<class Choice>(const char* key, Choice& field) {
    if (choices.contains(key)) field = static_cast<Choice>(choices.at(key));
  });
  using enum SettingsManager::ControlMode;
  // A stored Classic is accepted but played as SelectionMode, and the next save sees only the
  // latter.
  if (settings.controlMode == Classic) settings.controlMode = SelectionMode;
}

}  // namespace

void LevelManager::LoadSettings() {
  SettingsManager::instance->DefaultSettings();
  const StoredSettings stored = ReadSettingsFile(ReadOrCreate(saveSettingsPath_));
  ApplyChoices(stored.choices, *SettingsManager::instance);
  if (stored.version) SettingsManager::versionCode = *stored.version;
  if (stored.lastPlayed) LevelSelect::lastPlayed = *stored.lastPlayed;
  if (stored.sortingMode) LevelSelect::sortingMode = static_cast<SortingMode>(*stored.sortingMode);
  if (stored.editorDirectory) {
    PE_PuzzleEditor::DIRECTORY = *stored.editorDirectory;
    DebugLog("directory ", PE_PuzzleEditor::DIRECTORY);
  }
  // The theme comes last: its listeners repaint, and should find everything else in place.
  if (stored.paletteIndex) ThemeManager::SetPaletteIndex(*stored.paletteIndex);
  if (stored.theme) ThemeManager::instance->SetThemeByName(*stored.theme);
  // A file that could not be read counts as empty, so what it turns out to hold later is kept.
  const StoredSettings loaded = CurrentSettings();
  // The base holds, in order, this copy's values, the file's values and the values kept. They can
  // differ from the start: a file that says Classic gives SelectionMode in the first and third,
  // Classic in the second.
  settingsAtLastSave_ = {loaded, stored, loaded};
}

// Every level save rewrites this file, so a copy that merely plays on must not undo what another
// copy has chosen meanwhile. A copy does not take up the others' choices before it starts again.
void LevelManager::SaveSettings() {
  DebugLog("SAVING SETTINGS");
  if (saveSettingsPath_.empty()) return;
  const StoredSettings mine = CurrentSettings();
  std::string written;
  const bool saved =
      files_.Update(saveSettingsPath_, [&](const std::optional<std::string>& onDisk) {
        const StoredSettings theirs = ReadSettingsFile(onDisk.value_or(""));
        // The merge runs inside the update, against the text just read there. Without a base from
        // an earlier load or save, this copy's values replace the file's.
        written = WriteSettingsFile(
            settingsAtLastSave_ ? MergeSettings(mine, *settingsAtLastSave_, theirs) : mine);
        return FileChange::Write(written);
      });
  // `mine` may differ from what was written, since the merge can keep another copy's choice that
  // this one has not taken up. After a failed save the old base stays, so unsaved changes still
  // show as changes.
  if (saved) settingsAtLastSave_ = {mine, ReadSettingsFile(written), ReadSettingsFile(written)};
  // Only a held lock asks for another try; success or a different failure clears the flag.
  settingsWait_ = !saved && files_.LastFailure().problem == SaveProblem::Busy;
  Report(SavedWork::Settings, saved);
  KeepWhatWaits();
}

StoredSettings LevelManager::CurrentSettings() const {
  StoredSettings stored{.theme = CurrentTheme().Object().Name(),
                        .version = SettingsManager::GetVersionCode(),
                        .lastPlayed = LevelSelect::lastPlayed,
                        .sortingMode = static_cast<int>(LevelSelect::sortingMode),
                        .paletteIndex = ThemeManager::PaletteIndex()};
  // An empty directory stays unset instead of being stored as a choice.
  if (!PE_PuzzleEditor::DIRECTORY.empty()) stored.editorDirectory = PE_PuzzleEditor::DIRECTORY;
  ForEachChoice(*SettingsManager::instance, [&](const char* key, auto field) {
    stored.choices[key] = static_cast<int>(field);
  });
  return stored;
}

}  // namespace lanternfold
