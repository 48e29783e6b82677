// The life of a level: start, frames, pausing, leaving and the win. What the player's moves do is
// in puzzle_manager_moves.cpp.

#include "play/puzzle_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/camera.h"
#include "engine/input/input.h"
#include "engine/scene/run_state.h"
#include "engine/scene/scene.h"
#include "play/calculators/combination_manager.h"
#include "play/controller/board_saver.h"
#include "play/controller/collaborators.h"
#include "play/controller/staging.h"
#include "play/play_screen.h"
#include "play/screen/title/pui_title_bar.h"
#include "progress/level_manager.h"
#include "services/game_manager.h"
#include "services/puzzle_preview_overlay.h"
#include "support/debug_log.h"
#include "support/files.h"

namespace lanternfold {
namespace {

const RunState kRunState{LevelLaunch::current, LevelLaunch::goBackToPuzzle};

constexpr float kFadeInSeconds = 0.3f;
constexpr double kAutosaveSeconds = 30;
constexpr GridPosition kFirstAnchor{5, 5};

std::shared_ptr<const PuzzleGrid> ReadPuzzle() {
  const LevelLaunch& launch = LevelLaunch::current;
  try {
    if (launch.filePath.empty()) return LevelManager::instance->LoadPuzzle(launch.levelName);
    return PuzzleGrid::ParsePuzzleGrid(ReadWholeFile(launch.filePath).value());
  } catch (const std::exception& failure) {
    if (!launch.filePath.empty()) DebugLog("error: couldn't find file at: ", launch.filePath);
    DebugLog("error: couldn't read ", launch.levelName, ": ", failure.what());
    return std::make_shared<PuzzleGrid>();
  }
}

// Nothing to save before the board is built.
void SaveBoard() {
  if (const auto* saver = Find<BoardSaver>()) saver->SaveLevel();
}

}  // namespace

void BuildPlayController(SceneObject& object) { object.Add<PuzzleManager>(); }

PuzzleManager::PuzzleManager() : play_(std::make_unique<Collaborators>(*this)) {}
PuzzleManager::~PuzzleManager() = default;

void PuzzleManager::OnCreated() {
  puzzle_ = ReadPuzzle();
  tools_.currentNoteType = SettingsManager::instance->defaultNoteType;
  if (!IsToolMode()) tools_.currentlySelectedNumber = kNoNumber;
  SmartHints::MarkStale();
}

void PuzzleManager::Start() {
  const bool restoresSave = std::exchange(LevelLaunch::current.loadLevel, false);
  if (!InitializePuzzle()) {
    // Without a BoardSaver in the scene, nothing can write over the level's save.
    isPaused_ = true;
    SetEnabled(false);
    return GameManager::LoadScene(kLevelListScene);
  }
  BoardSaver& saver = Object().Add<BoardSaver>(LevelLaunch::current.levelName, play_->board,
                                               play_->lines, play_->clock, *this);
  if (auto* overlay = Find<PuzzlePreviewOverlay>()) overlay->HideOverlay(kFadeInSeconds, 0);

  CellObject* const middle = GetCellObjectAtPos(kFirstAnchor);
  play_->selection.anchor = middle ? middle : play_->board.cells.front();
  OnToolSelected(Tool::FillCell);
  UpdateFog();
  if (restoresSave) {
    saver.LoadLevel();
    StartRoutine(WinIfRestoredSolved());
  } else {
    saver.OpenLevelAfresh();
  }
  OnGameStateChanged();
  Repaint();

  LevelSelect::lastPlayed = LevelLaunch::current.levelName;
  lastSavedTime_ = Time::Now();
  play_->clock.Start();
  OnClockChanged();
}

bool PuzzleManager::InitializePuzzle() {
  PlayScreen& screen = *Find<PlayScreen>();
  try {
    if (puzzle_->cells.empty()) throw std::runtime_error("it has no cells");
    screen.SetupPuzzleUIContainers();
    play_->board = PlayBoard(BuildBoard(*puzzle_, *this, screen.PuzzleContainer()), puzzle_);
    if (auto* calculators = Find<CombinationManager>()) calculators->Initialize(*this);
    return true;
  } catch (const std::exception& failure) {
    DebugLog("error: couldn't build ", LevelLaunch::current.levelName, ": ", failure.what());
    play_->board = {};
    screen.PuzzleContainer().DestroyChildren();
    return false;
  }
}

// The win screen is not ready before the scene's first frame.
Routine PuzzleManager::WinIfRestoredSolved() {
  co_await Wait::EndOfFrame();
  if (CheckLevelWon()) OnLevelWon();
}

void PuzzleManager::Update() {
  WakeClocksIfDue();
  if (Input::WasReleased(MouseButton::Primary) && play_->lines.SaveLine()) OnGameStateChanged();
  EndDragOnceLetGo();
  if (Time::Now() > lastSavedTime_ + kAutosaveSeconds) {
    lastSavedTime_ = Time::Now();
    SaveUnlessWon();
  }
  // Ahead of the cells' easing, so that their colours start to move in this frame.
  Repaint();
}

void PuzzleManager::LateUpdate() {
  EndDragOnceLetGo();
  if (Input::IsHeld(MouseButton::Primary)) play_->taps.BeginDrag();
  Repaint();
  RestUntilChanged();
}

// Between presses the frames bring nothing to do but the autosave, and whatever asks for a repaint
// wakes the controller first.
void PuzzleManager::RestUntilChanged() {
  const auto& stale = play_->stale;
  if (Input::IsHeld(MouseButton::Primary) || IsDragging() || stale.highlights || stale.digits ||
      stale.selection) {
    return;
  }
  RestUntilInput();
  WakeAt(std::min(lastSavedTime_ + kAutosaveSeconds, clocksDueAt_));
}

// The clocks rest until the whole seconds may have changed, or the play time was started, stopped
// or set. Ahead of their updates, which follow the controller's.
void PuzzleManager::WakeClocksIfDue() {
  if (Time::Now() < clocksDueAt_) return;
  WakeClocks();
  clocksDueAt_ = play_->clock.WholeSecondsMayChangeAt();
}

void PuzzleManager::OnClockChanged() {
  WakeClocks();
  clocksDueAt_ = 0;
  Wake();
}

// The button's state also counts, since a release can be missed: a drag must not outlive it.
void PuzzleManager::EndDragOnceLetGo() {
  const bool isHeld = Input::IsHeld(MouseButton::Primary);
  if (Input::WasReleased(MouseButton::Primary) || (IsDragging() && !isHeld)) play_->taps.EndDrag();
}

void PuzzleManager::OnThemeChanged(const Theme& theme) {
  Camera::SetBackgroundColor(theme.background);
  UpdateHighlights();
}

void PuzzleManager::OnApplicationPause(bool paused) {
  if (paused) wasPausedInForeground_ = isPaused_;
  PausePuzzle(paused || wasPausedInForeground_);
  SaveUnlessWon();
}

void PuzzleManager::OnApplicationQuit() { SaveAndExitLevel(kLevelListScene); }

void PuzzleManager::SaveAndExitLevel(const std::string& scene) {
  if (!GameManager::FadeToScene(scene)) return;
  PausePuzzle(true);
  SaveUnlessWon();
  LevelSelect::showLevelAtStart = scene == kLevelListScene ? LevelLaunch::current.levelName : "";
}

void PuzzleManager::GoToSettings() {
  if (!GameManager::FadeToScene("Settings")) return;
  PausePuzzle(true);
  // Also after a win: the way back rebuilds the board from this save.
  SaveBoard();
  LevelLaunch::goBackToPuzzle = true;
}

void PuzzleManager::SaveUnlessWon() {
  if (!levelWon_) SaveBoard();
}

void PuzzleManager::PausePuzzle(bool pause) {
  isPaused_ = pause || levelWon_;
  isPaused_ ? play_->clock.Stop() : play_->clock.Start();
  OnClockChanged();
}

bool PuzzleManager::IsPaused() const { return isPaused_ || Find<PlayBlocker>(); }

float PuzzleManager::GetElapsedTime() const { return play_->clock.Elapsed(); }

int PuzzleManager::GetElapsedWholeSeconds() const { return play_->clock.WholeSeconds(); }

std::string PuzzleManager::GetElapsedTimeString() const {
  return LevelManager::GetTimeAsString(GetElapsedWholeSeconds());
}

bool PuzzleManager::CheckLevelWon() const { return play_->board.IsSolved(); }
bool PuzzleManager::IsLevelWon() const { return levelWon_; }

void PuzzleManager::OnLevelWon() {
  if (std::exchange(levelWon_, true)) return;
  PausePuzzle(true);
  PlayScreen& screen = *Find<PlayScreen>();
  if (LevelLaunch::current.solutionFilledIn) {
    // The game ends as any win does, but counts for nothing.
    LevelManager::instance->RemoveLevelSaveFile(LevelLaunch::current.levelName);
  } else {
    LevelManager::instance->OnLevelWon(LevelLaunch::current.levelName, play_->clock.WholeSeconds(),
                                       screen.LevelMessageID());
  }
  staging::PutCalculatorsAway();
  if (!screen.ShowLevelWonMessage()) ContinueAfterWin();
}

void PuzzleManager::ContinueAfterWin() {
  // The closing words are said once: a board restored solved wins again without them.
  LevelLaunch::current.onLevelWonMessage.clear();
  const auto showWin = [self = Handle(this)] {
    if (!self) return;
    self->ClearSelectedTiles();
    staging::ShowWin();
  };
  if (!staging::ShowEarnedPicture(puzzle_->wormPreview, showWin)) showWin();
}

const std::vector<std::string>& PuzzleManager::GetSmartHint() {
  return play_->smartHints.For(play_->board);
}

bool PuzzleManager::IsSmartHintStale() const { return SmartHints::STATE_CHANGED; }

void PuzzleManager::MakeRoomForHints(bool show, float duration) {
  staging::MakeRoomForHints(show, duration);
}

void PuzzleManager::ShowSeriesPicture() { staging::ShowPictureSoFar(puzzle_->wormPreview); }

}  // namespace lanternfold
