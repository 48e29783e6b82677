/*
 * Fills the settings from the running edition's preset, then lets the stored ones replace them.
 * OnCreated picks the preset from a table, and Start asks the SettingsStore, if there is one, to
 * load; in the other order the defaults would wipe out the stored values. Every preset in the
 * table except Lanternfold's builds on SharedDefaultSettings.
 */
#include "services/settings_manager.h"

#include "engine/platform.h"
#include "engine/scene/run_state.h"
#include "engine/scene/scene.h"
#include "services/game_manager.h"
#include "services/version.h"

namespace lanternfold {
namespace {

const RunState kRunState{SettingsManager::versionCode};

// An edition without a row matches nothing in DefaultSettings, which then leaves the fields as
// they are.
constexpr std::pair<GameID, void (SettingsManager::*)()> kPresets[] = {
    {GameID::Aster, &SettingsManager::AsterDefaultSettings},
    {GameID::Birch, &SettingsManager::BirchDefaultSettings},
    {GameID::Rowan, &SettingsManager::RowanDefaultSettings},
    {GameID::Dune, &SettingsManager::EditorDefaultSettings},
    {GameID::Elm, &SettingsManager::ElmDefaultSettings},
    {GameID::Gorse, &SettingsManager::GorseDefaultSettings},
    {GameID::Hazel, &SettingsManager::HazelDefaultSettings},
    {GameID::Iris, &SettingsManager::IrisDefaultSettings},
    {GameID::Lanternfold, &SettingsManager::LNFDefaultSettings}};

}  // namespace

std::string SettingsManager::GetVersionCode() {
  // Answers before GameManager::instance is touched; the lines below need that instance.
  if (GameManager::DEVELOPER_MODE) return "DEVELOPER BUILD";
  const EditionRow& edition = EditionOf(GameManager::instance->gameID);
  if (edition.isMainGame) return std::string(ProgramVersion());
  return std::string(edition.versionCode);
}

void SettingsManager::CopyToClipboard(const std::string& text) {
  Platform::Current().SetClipboardText(text);
}

void SettingsManager::DefaultSettings() {
  for (const auto& [edition, apply] : kPresets) {
    if (edition == GameManager::instance->gameID) (this->*apply)();
  }
}

void SettingsManager::LNFDefaultSettings() {
  // The cast limits the assignment to the Settings part, leaving the service itself alone.
  static_cast<Settings&>(*this) = {};
  // Matches the field to a window that is already in full screen; the reset has just set it to
  // Window.
  if (Platform::Current().IsFullScreen()) fullscreenMode = FullscreenMode::Fullscreen;
}

void SettingsManager::AsterDefaultSettings() {
  SharedDefaultSettings();
  // Has to follow the shared defaults, which set this to On.
  highlightArea = HighlightArea::Off;
}

void SettingsManager::HazelDefaultSettings() {
  SharedDefaultSettings();
  defaultNoteType = DefaultNoteType::Center;
}

void SettingsManager::SharedDefaultSettings() {
  // Copied first, because the next call resets every field. A player with the timer off and
  // FullClear gets the timer back on but keeps FullClear.
  const Settings before = *this;
  LNFDefaultSettings();
  puzzleLayout = before.puzzleLayout;
  eraserPosition = before.eraserPosition;
  eraserTap = before.eraserTap;
  invertNumberPadLayout = before.invertNumberPadLayout;
  invertTraditionalLayout = before.invertTraditionalLayout;
}

// Unlike the presets in the table, this starts from no defaults: fields not named here, such as
// timer and notesSize, keep their values.
void SettingsManager::WebAppSettings() {
  eraserTap = EraserTap::PartialClear;
  showMistakes = ShowMistakes::DuplicatesOnly;
  removeRestrictedNotes = RemoveRestrictedNotes::Off;
  draggingSelection = DraggingSelection::Multiple;
  highlightArea = HighlightArea::Off;
  highlightNumber = HighlightNumber::Off;
  controlMode = ControlMode::SelectionMode;
  doubleNoteNotation = DoubleNoteNotation::Double;
  defaultNoteType = DefaultNoteType::Full;
  puzzleLayout = PuzzleLayout::Modern;
  eraserPosition = EraserPosition::UnderNine;
}

void SettingsManager::SetFullScreen(bool fullScreen) {
  // The field and the real window change together, so the setting does not drift from what is on
  // screen.
  fullscreenMode = fullScreen ? FullscreenMode::Fullscreen : FullscreenMode::Window;
  Platform::Current().SetFullScreen(fullScreen);
}

void SettingsManager::OnCreated() {
  // A manager that fails to claim the instance applies no preset.
  if (ClaimInstance()) DefaultSettings();
}

void SettingsManager::Start() {
  if (auto* store = Find<SettingsStore>()) store->LoadSettings();
}

}  // namespace lanternfold
