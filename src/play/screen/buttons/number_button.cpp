/*
 * Runs the digit buttons that stand outside the pad. A press takes one of two paths: in tool mode
 * it chooses the number to work with, and otherwise it enters the number at once through
 * PlayCommands. Painting goes through Paint, which adds the fading of a disabled digit.
 */
#include "play/screen/buttons/number_button.h"

#include <string>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "model/puzzle/digit_set.h"
#include "play/play_commands.h"
#include "play/screen/buttons/context_actions.h"
#include "services/settings_manager.h"
#include "services/theme/theme_manager.h"

namespace lanternfold {
namespace {

constexpr float kOneNineFontSize = 0.3f;
constexpr float kDisabledAlpha = 0.25f;

}  // namespace

NumberButton& AddNumberButton(SceneObject& parent, int number) {
  SceneObject& object = parent.AddChild("NumberButton");
  const KeyFace face = KeyFace::Build(object);
  return object.Add<NumberButton>(number, face.plate, face.AddLabel(kKeyDigitStyle));
}

void NumberButton::OnCreated() { play_ = Find<PlayCommands>(); }

void NumberButton::Start() {
  const bool isOneNine = number_ == kOneNineNote;
  // The pair is the board's lowest digit and its highest.
  const int highest = play_ ? play_->GetPuzzle().GetHighestDigit() : kMaxDigit;
  // On a board of six digits the marker reads 16, on one of nine 19; two characters need the
  // smaller size set below.
  label_.SetText(isOneNine ? "1" + std::to_string(highest) : std::to_string(number_));
  if (isOneNine) label_.Set(&TextStyle::size, kOneNineFontSize);
  OnThemeChanged(CurrentTheme());
}

void NumberButton::OnPointerDown() {
  if (IsToolMode()) return ChooseInToolMode();
  if (number_ == kOneNineNote) return play_->OnOneNineSelected();
  if (SettingsManager::instance->controlMode == SettingsManager::ControlMode::SelectionMode) {
    int& chosen = play_->Tools().currentlySelectedNumber;
    // This writes straight to the shared tool state: with 5 chosen, pressing 5 clears the choice
    // and pressing 7 makes it 7. Either way the press goes on to enter the number.
    chosen = chosen == number_ ? kNoNumber : number_;
    play_->OnHighlightingChanged();
  }
  play_->OnNumberSelected(number_);
}

// The order matters: the call that may change the number comes before the repaint, which compares
// each button with it, and the 1/9 marker asks for centre notes last, so that this overrides the
// fallback to FillCell.
void NumberButton::ChooseInToolMode() {
  ChooseNumberOrStepTool(*play_, number_);
  for (NumberButton* button : FindAll<NumberButton>()) button->UpdateColorToolMode();
  if (!IsDigitTool(play_->GetCurrentTool())) play_->OnToolSelected(Tool::FillCell);
  if (number_ == kOneNineNote) play_->OnToolSelected(Tool::NoteCenter);
  play_->OnHighlightingChanged();
}

void NumberButton::OnPointerOver() {
  if (IsToolMode() || !Input::WasPressed(MouseButton::Secondary)) return;
  if (number_ == kOneNineNote) return play_->OnOneNineSelected();
  play_->OnNumberSelected(number_, true);
}

void NumberButton::UpdateColorToolMode() {
  const KeyColors plain = KeyColors::Of(CurrentTheme(), false);
  const bool isChosen = play_->Tools().currentlySelectedNumber == number_;
  // The chosen number is shown inverted, with plate and ink swapped.
  Paint(isChosen ? KeyColors{.plate = plain.ink, .ink = plain.plate} : plain);
}

void NumberButton::DisableButton(bool disable) {
  if (number_ == kOneNineNote) return;
  if (SettingsManager::instance->showMistakes != SettingsManager::ShowMistakes::On) return;
  // Set before the repaint, because Paint reads it for the label's alpha.
  disabled_ = disable;
  IsToolMode() ? UpdateColorToolMode() : OnThemeChanged(CurrentTheme());
}

void NumberButton::OnThemeChanged(const Theme& theme) { Paint(KeyColors::Of(theme, false)); }

void NumberButton::Paint(const KeyColors& colors) {
  plate_.SetColor(colors.plate);
  label_.SetColor(colors.ink.WithAlpha(disabled_ ? kDisabledAlpha : 1));
}

}  // namespace lanternfold
