/*
 * Polls the keyboard once a frame and turns key presses into calls on the KeyCommands found in the
 * scene. Update settles first who gets the keys: Escape, the calculator key and modifier changes
 * are handled before the check for a pause or a key taker, and the board and tool keys after it.
 * Delete is the one key whose meaning depends on time, so its press is remembered between frames.
 */
#include "play/input_manager.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "model/puzzle/digit_set.h"
#include "play/calculators/combination_manager.h"
#include "play/key_commands.h"
#include "play/play_screen.h"
#include "services/game_manager.h"
#include "services/unsaved_work.h"

namespace lanternfold {
namespace {

constexpr double kDeleteHoldSeconds = 0.5;

// The first coordinate is vertical and grows downwards, so Up is -1.
constexpr std::pair<Key, GridPosition> kArrows[] = {
    {Key::Up, {-1, 0}}, {Key::Right, {0, 1}}, {Key::Down, {1, 0}}, {Key::Left, {0, -1}}};
// X and C, like Z, do double duty: the press chooses a tool, and holding the key during an arrow
// move marks the cell moved to.
constexpr std::pair<Key, Tool> kToolKeys[] = {
    {Key::X, Tool::NoteCorner}, {Key::C, Tool::NoteCenter}, {Key::V, Tool::Highlighter}};
constexpr Key kModifiers[] = {Key::LeftShift,    Key::RightShift, Key::LeftControl,
                              Key::RightControl, Key::LeftAlt,    Key::RightAlt};

bool EitherDeleteKey(bool (*state)(Key)) { return state(Key::Delete) || state(Key::Backspace); }

MoveMark HeldMoveMark() {
  // With several mark keys held, 1/9 wins over X, and X over colour.
  if (InputManager::IsOneNineKeyPressed()) return MoveMark::OneNine;
  if (InputManager::IsXKeyPressed()) return MoveMark::X;
  return InputManager::IsHighlightKeyPressed() ? MoveMark::Color : MoveMark::None;
}

void HandleEscape(KeyCommands* play) {
  // The old scene is still current while a change is pending, so a second Escape would otherwise
  // act on it again.
  if (GameManager::IsSceneChangePending()) return;
  const std::string& scene = CurrentSceneName();
  if (scene.find("MainMenu") != std::string::npos) {
    QuitApplication();
  } else if (scene.find("Puzzle") == std::string::npos) {
    GameManager::LoadScene("MainMenu");
  } else if (!play) {  // The editor's pages, which may hold unsaved work.
    LeaveAfterAsking([] { GameManager::LoadScene("MainMenu"); });
  } else if (!Find<PlayBlocker>()) {  // A blocker takes the key to close itself.
    play->SaveAndExitLevel(kLevelListScene);
  }
}

void EnterDigit(KeyCommands& play, int digit) {
  // On a board whose highest digit is 6, key 8 does nothing with a digit tool but chooses colour 8
  // with the highlighter.
  if (!TakesNumber(play, digit)) return;
  if (IsToolMode()) {
    play.Tools().currentlySelectedNumber = digit;
    play.PutDownSwitches();
  }
  // The tool in effect counts held modifiers, so Control+Shift+3 paints colour 3 whatever the
  // current tool.
  if (play.GetCurrentTool() == Tool::Highlighter) {
    play.OnHighlightSelected(digit);
  } else {
    play.OnNumberSelectedKeyPress(digit);
  }
}

void HandleDigits(KeyCommands& play) {
  for (int digit = 1; digit <= kMaxDigit; ++digit) {
    // Relies on the key codes for 0 to 9 being consecutive, in the top row and on the keypad
    // alike.
    if (Input::WasPressed(Key::Digit0 + digit) || Input::WasPressed(Key::Keypad0 + digit)) {
      EnterDigit(play, digit);
    }
  }
}

void HandleSelectionKeys(KeyCommands& play) {
  for (const auto& [key, step] : kArrows) {
    if (Input::WasPressed(key))
      play.MoveSelection(step, InputManager::HeldModifiers(), HeldMoveMark());
  }
  // Control+A selects every cell, and with Shift or Alt held as well it clears the selection
  // instead.
  if (Input::WasPressed(Key::A) && InputManager::IsControlPressed() && !IsToolMode()) {
    play.SelectAllCells(!InputManager::IsShiftPressed());
  }
}

void HandleToolKeys(KeyCommands& play) {
  const bool control = InputManager::IsControlPressed();
  if (Input::WasPressed(Key::Z)) play.OnToolSelected(control ? Tool::UndoTool : Tool::FillCell);
  if (Input::WasPressed(Key::Y) && control) play.OnToolSelected(Tool::RedoTool);
  for (const auto& [key, tool] : kToolKeys) {
    if (Input::WasPressed(key)) play.OnToolSelected(tool);
  }
  if (Input::WasPressed(Key::Space)) {
    play.OnToolSelected(control ? play.Tools().PreviousInRing() : play.Tools().NextInRing());
  }
  if (Input::WasPressed(Key::Tab)) play.ToggleContextButtons();
  if (Input::WasPressed(Key::S)) play.OnOneNineSelected();
  if (Input::WasPressed(Key::D)) play.OnXSelected();
}

bool DidModifiersChange() {
  return std::ranges::any_of(
      kModifiers, [](Key key) { return Input::WasPressed(key) || Input::WasReleased(key); });
}

}  // namespace

bool InputManager::IsControlPressed() { return Input::IsControlHeld(); }
bool InputManager::IsShiftPressed() { return Input::IsShiftHeld() || Input::IsAltHeld(); }
bool InputManager::IsHighlightKeyPressed() { return Input::IsHeld(Key::C); }
bool InputManager::IsXKeyPressed() { return Input::IsHeld(Key::X); }
bool InputManager::IsOneNineKeyPressed() { return Input::IsHeld(Key::Z); }

KeyTaker* InputManager::CurrentKeyTaker() {
  // The first one found that wants the keys gets them all, even if another wants them too.
  for (KeyTaker* taker : FindAll<KeyTaker>()) {
    if (taker->TakesKeys()) return taker;
  }
  return nullptr;
}

void InputManager::Update() {
  // Every key acts on its press or release, but for a held Delete, which acts once held long
  // enough. A resting frame has neither, and so needs no controller or key taker, nor any frame
  // until a key comes.
  if (!Input::DidAnyKeyChange() && !deletePressTime_) return RestUntilInput();
  KeyCommands* const play = Find<KeyCommands>();
  // Null during a pause even if a picker is open, so Escape then goes to HandleEscape.
  KeyTaker* const taker = play && !play->IsPaused() ? CurrentKeyTaker() : nullptr;
  if (Input::WasPressed(Key::Escape) && !taker) HandleEscape(play);
  // Asks afresh because `taker` is null during a pause: the key works while paused, but not while
  // a key taker is active.
  if (Input::WasPressed(Key::O) && !CurrentKeyTaker()) {
    auto* const calculators = Find<CombinationManager>();
    if (calculators && calculators->IsRunning()) calculators->ShowTheOther();
  }
  // Also while paused, or a modifier let go during the pause would stay on the buttons.
  if (play && DidModifiersChange()) play->OnModifiersChanged();
  if (!play || play->IsPaused() || taker) {
    // A press left standing would count as a tap once play resumes with the key up, and would keep
    // Update from resting until then.
    deletePressTime_.reset();
    if (taker) taker->TakeKeys();
    return;
  }
  HandleDigits(*play);
  HandleSelectionKeys(*play);
  HandleToolKeys(*play);
  HandleDelete(*play);
  // A puzzle's author may fill in the solution to see how it looks.
  if (Input::WasPressed(Key::F) && EditionOf(GameManager::instance->gameID).isEditor) {
    play->FillInSolution();
  }
}

// Tells a tap from a hold. A press at 10.0 s released by 10.3 s is a tap and acts on release;
// still down just after 10.5 s, it acts as a hold. Either way the time is reset, so one press acts
// once and letting go after a hold does nothing.
void InputManager::HandleDelete(KeyCommands& play) {
  const bool pressed = EitherDeleteKey(Input::WasPressed);
  if (pressed) deletePressTime_ = Time::Now();
  if (!deletePressTime_) return;

  // Checked before the time, so a key found released counts as a tap even if the last frame was
  // long.
  if (!EitherDeleteKey(Input::IsHeld)) {
    IsToolMode() ? play.OnToolSelected(Tool::Eraser) : play.OnEraserSelected();
    deletePressTime_.reset();
  } else if ((pressed && IsNotesKeyPressed()) ||
             Time::Now() - *deletePressTime_ > kDeleteHoldSeconds) {
    play.OnToolSelectionHeld(Tool::Eraser);
    deletePressTime_.reset();
  }
}

}  // namespace lanternfold
