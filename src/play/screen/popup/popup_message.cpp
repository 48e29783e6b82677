/*
 * Runs the message card through its life. Build assembles it off screen, Start fills in the text,
 * and at the end of that frame DisplayIfDue asks DisplayPopup whether to slide it in. ShowPopup
 * sets the slide, the dim and the follow-up to a dismissal, and Update carries out the movement
 * until it can rest.
 */
#include "play/screen/popup/popup_message.h"

#include <utility>

#include "engine/input/box_collider.h"
#include "engine/scene/run_state.h"
#include "engine/scene/scene.h"
#include "play/calculators/sandwich_combination_container.h"
#include "play/calculators/sandwich_combination_overlay.h"
#include "play/play_commands.h"
#include "play/screen/popup/level_messages.h"
#include "play/screen/popup/popup_rules.h"
#include "progress/level_manager.h"
#include "services/frame_manager.h"
#include "services/game_manager.h"
#include "services/settings_manager.h"
#include "services/ui/ui_kit.h"
#include "support/text.h"

namespace lanternfold {
namespace {

const RunState kRunState{PopupMessage::returningFromSettings};

constexpr float kSlideDuration = 0.7f;
constexpr float kDimDuration = 0.6f;
// Outlasts both the slide and the dim, so neither ends at a reduced frame rate.
constexpr float kFullRateDuration = 0.75f;
constexpr float kPadding = 16;
constexpr float kBorderWidth = 1;
// Our typeface is wide and tall for its size; drawn at this scale, the longest message fits a
// phone.
constexpr float kTextScale = 0.78f;

// A paragraph that takes the column's width and gives it its own height.
Text& AddMessageText(SceneObject& column) {
  SceneObject& holder = column.AddChild("Message");
  Text& text = ui::AddParagraph(holder, "");
  text.Object().SetScale(kTextScale);
  // The text is laid out at full size and drawn smaller, so its width is divided by the scale and
  // its height multiplied by it: a column of 234 gives the text 300 to wrap in, and a resulting
  // height of 200 takes up 156.
  holder.Add<CustomLayout>([&text](SceneObject& self) {
    self.SetHeight(text.Object().SetWidth(self.Size().x / kTextScale).Size().y * kTextScale);
  });
  return text;
}

bool IsNewVersion() { return SettingsManager::versionCode != SettingsManager::GetVersionCode(); }

}  // namespace

PopupMessage& PopupMessage::Build(SceneObject& object, Kind kind) {
  object.SetName("PopupMessage");
  object.SetPosition(kHidden.XYZ());
  KeepThemed(object.Add<SpriteRenderer>(Sprite::Plate(ui::kCardRadius)), &Theme::cellBackground);
  KeepThemed(object.Add<SpriteRenderer>(Sprite::Frame(kBorderWidth, ui::kCardRadius)),
             &Theme::cellBorderOverlay);
  object.Add<BoxCollider>();
  object.Add<StackLayout>(StackLayout::Options{
      .spacing = kPadding, .padding = Insets::All(kPadding), .fitsContent = true});

  auto& popup = object.Add<PopupMessage>(kind);
  popup.text = &AddMessageText(object);
  popup.closeButton = &ui::AddButton(object, kind == Kind::LevelWon ? "Continue" : "OK",
                                     [&popup] { popup.ShowPopup(false); });
  return popup;
}

void PopupMessage::Start() {
  AspectFollower::Start();
  // Leaves before the text is set, so that what such a scene writes is not overwritten.
  if (ContainsText(ToLower(CurrentSceneName()), "sync")) return;
  text->SetText(GetMessage());
  StartRoutine(DisplayIfDue());
}

Routine PopupMessage::DisplayIfDue() {
  co_await Wait::EndOfFrame();
  if (DisplayPopup()) ShowPopup(true);
  // Cleared after the decision and whatever its outcome, so the flag suppresses one opening and
  // not the next.
  returningFromSettings = false;
}

std::string PopupMessage::GetMessage() const {
  if (kind_ == Kind::MenuScreen)
    return std::string(GetUpdateMessage(GameManager::instance->gameID));
  const LevelLaunch& level = Find<PlayCommands>()->Launch();
  if (kind_ == Kind::LevelWon) {
    // "Well done*Goodbye" becomes two lines.
    return "<b>Congratulations!</b>\n\n" + ReplaceAll(level.onLevelWonMessage, "*", "\n");
  }
  return std::string(GetLevelMessage(level.popupMessageID));
}

bool PopupMessage::DisplayPopup() const {
  if (kind_ == Kind::LevelWon) return true;
  if (kind_ == Kind::MenuScreen) return IsNewVersion();
  if (returningFromSettings) return false;
  const std::string& id = Find<PlayCommands>()->Launch().popupMessageID;
  return ShowsLevelMessage(
      id, {.edition = GameManager::instance->gameID,
           .highlightsRestrictedCells =
               SettingsManager::instance->highlightArea == SettingsManager::HighlightArea::On,
           .hasSeenMessage = LevelManager::instance->SeenPopupMessages().contains(id)});
}

void PopupMessage::ShowPopup(bool show) {
  // The former state is needed at the end: a second press during the slide out finds `showing_`
  // already false and does not continue the win again.
  const bool wasShowing = std::exchange(showing_, show);
  // The version is recorded as soon as the note is shown, not when it is dismissed, so
  // IsNewVersion is false from then on.
  if (kind_ == Kind::MenuScreen && IsNewVersion()) {
    SettingsManager::versionCode = SettingsManager::GetVersionCode();
    LevelManager::instance->SaveSettings();
  }
  if (auto* calculator = Find<SandwichCombinationContainer>()) calculator->Hide();

  position_ = TR_Smooth(position_.GetVector(), show ? Vec4{} : kHidden, kSlideDuration);
  Wake();
  FrameManager::RequestFullFramerate(kFullRateDuration);
  if (auto* dim = Find<SandwichCombinationOverlay>()) {
    dim->ShowOverlay(show, kDimDuration, SandwichCombinationOverlay::kOverCalculators);
  }

  // The button can be pressed again while the card slides away.
  if (kind_ == Kind::LevelWon && wasShowing && !show) Find<PlayCommands>()->ContinueAfterWin();
}

void PopupMessage::InitializeWidth() {
  const PopupShape shape = PopupShape::For(Camera::Aspect(), GameManager::instance->gameID);
  Object().SetWidth(shape.width);
  text->Set(&TextStyle::size, shape.fontSize);
  // A menu's card takes its width and font size from the shape but stays centred.
  horizontalOffset_ = kind_ == Kind::MenuScreen ? 0 : shape.x;
}

void PopupMessage::Update() {
  AspectFollower::Update();
  // The sideways offset is added apart from the slide, so a new screen shape can shift the card
  // without restarting its movement.
  Object().SetPosition(position_.GetVector3() + Vec3{horizontalOffset_, 0});
  // Only a slide or a new shape of the screen moves it, and each wakes it.
  if (position_.IsFinished()) Rest();
}

}  // namespace lanternfold
