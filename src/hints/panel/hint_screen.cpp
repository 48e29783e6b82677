/*
 * Builds the hint panel, turns its pages and slides it in and out. The buttons change index_,
 * which ShowIntroPage or the routine ShowHintPage turns into a text and a set of visible buttons;
 * SetPage then fits the type to the window. Sliding is separate: ShowHintScreen starts a
 * transition in position_, and LateUpdate applies it while the component is awake. The rules are
 * there only after SetupIntroScreen has run, at the end of a frame.
 */
#include "hints/panel/hint_screen.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/input/box_collider.h"
#include "engine/scene/scene.h"
#include "hints/panel/hint_texts.h"
#include "model/puzzle/puzzle_grid.h"
#include "services/frame_manager.h"
#include "services/game_manager.h"
#include "services/ui/ui_kit.h"

namespace lanternfold {
namespace {

constexpr float kSlideSeconds = 0.4f;
constexpr float kAtOnceSeconds = 0.01f;

// An area narrower or lower than this, in world units, takes the smaller type.
constexpr Vec2 kRoomyArea{5, 3.5f};
constexpr float kRoomyFontSize = 18;
constexpr float kTightFontSize = 15;
// A page shrinks to this share of that size to fit; a longer one scrolls.
constexpr float kSmallestShare = 0.7f;

constexpr float kLastPageAlpha = 0.25f;
constexpr char kSmartHintLabel[] = "Smart Hint";

void Show(Button* button, bool shown) { button->Object().SetActive(shown); }

}  // namespace

HintScreen& HintScreen::Build(SceneObject& object) {
  object.SetName("HintScreen");
  object.Add<BoxCollider>();
  KeepThemed(object.Add<SpriteRenderer>(Sprite::Plate(ui::kCardRadius)), &Theme::cellBackground);
  object.Add<StackLayout>(StackLayout::Options{.spacing = 10, .padding = {14, 14, 14, 12}});

  auto& self = object.Add<HintScreen>();
  self.window_ = &ui::AddScrollView(object);
  self.window_->Object().Add<Flexible>();
  self.text_ = &ui::AddParagraph(*self.window_->content, "");
  self.text_->Set(&TextStyle::lineSpacing, 0.05f);

  SceneObject& row = ui::AddRow(object, 34, 6);
  const auto add = [&row](const char* label, std::function<void()> action) {
    Button& button = ui::AddButton(row, label, std::move(action));
    button.Object().Add<Flexible>();
    button.label->Object().Get<Anchors>()->insets = Insets::Sides(4, 2);
    return &button;
  };
  self.hintButton_ = add("Hint", [&self] { self.IncrementHint(); });
  self.smartHintButton_ = add(kSmartHintLabel, [&self] { self.IncrementSmartHint(); });
  self.prevButton_ = add("Previous", [&self] { self.IncrementHint(-1); });
  self.nextButton_ = add("Next", [&self] { self.IncrementHint(+1); });
  self.linkButton_ = add("Link", [&self] { self.GoToLink(); });
  self.imagePreviewButton_ = add("Picture", [&self] { self.ShowWormPreview(); });
  add("Close", [&self] { self.ShowHintScreen(false); });
  return self;
}

void HintScreen::ShowHintScreen(bool show, Motion motion) {
  isShowing_ = show;
  Find<HintArea>()->EnableCollider(show);
  // On opening and on closing alike, a stale smart hint gives way to the rules.
  OnPuzzleChanged();

  const float duration = motion == Motion::Slide ? kSlideSeconds : kAtOnceSeconds;
  // Starts from where the panel is now, so a call in the middle of a slide turns it round without
  // a jump.
  position_ = TR_Smooth(position_.GetVector(), show ? Vec4{} : kClosed, duration);
  // LateUpdate rests once a slide has ended; unless woken, the panel would stay where it is.
  Wake();
  FrameManager::RequestFullFramerate(duration);
  Host().MakeRoomForHints(show, duration);
}

void HintScreen::Initialize() {
  const HintArea& area = *Find<HintArea>();
  const Vec2 size = area.AreaSize();
  Object().SetSize(size * kCanvasUnitsPerWorldUnit);
  containerPosition_ = area.AreaCenter();
  Wake();
  // One short side is enough: an area of 6 by 3 is tight because 3 is less than 3.5.
  const bool isTight = size.x < kRoomyArea.x || size.y < kRoomyArea.y;
  largestFontSize_ = isTight ? kTightFontSize : kRoomyFontSize;
  UpdateMaxHeight();
}

void HintScreen::OnPuzzleChanged() {
  // The setter's hints do not depend on the digits, and at index_ 0 the rules are already open, so
  // neither is disturbed.
  if (smartHint_ && index_ > 0 && Host().IsSmartHintStale()) ShowIntroPage();
}

void HintScreen::IncrementHint() {
  smartHint_ = false;
  // Lands on page 1 wherever index_ stands: from page 3 the step is -2.
  IncrementHint(1 - index_);
}

void HintScreen::IncrementSmartHint() {
  smartHint_ = true;
  IncrementHint(1 - index_);
}

void HintScreen::IncrementHint(int pages) {
  index_ += pages;
  // Going back from page 1 arrives here with 0, which is the page of rules.
  if (index_ <= 0) return ShowIntroPage();
  if (smartHint_ && Host().IsSmartHintStale()) smartHintButton_->label->SetText("Generating");
  // index_ may now lie past the last hint; ShowHintPage limits it once it has the list.
  StartRoutine(ShowHintPage());
}

// The hint engine knows only the standard boxes of a 9x9 grid, and would see through fog.
bool HintScreen::IsSmartHintsEnabled() const {
  const PuzzleGrid& puzzle = Host().GetPuzzle();
  return puzzle.GetGridSize() == 9 && !puzzle.HasCustomString("disableSmartHints") &&
         !puzzle.HasStyleConstraint("fog") && !puzzle.HasStyleConstraint("irregular");
}

void HintScreen::GoToLink() const { Platform::Current().OpenLink(link_); }

void HintScreen::Start() {
  // The rules come only at the end of the frame, so Initialize fits an empty page first and
  // ShowIntroPage fits the real one later.
  StartRoutine(SetupIntroScreen());
  Initialize();
}

void HintScreen::LateUpdate() {
  const float screenHeight = 2 * Camera::kOrthographicSize;
  // position_ counts in screen heights, so kClosed puts the panel one whole screen below its area.
  Object().SetWorldPosition(containerPosition_ + position_.GetVector3().XY() * screenHeight);
  // Only a slide or a new area moves it, and each wakes it.
  if (position_.IsFinished()) Rest();
}

HintHost& HintScreen::Host() { return *Find<HintHost>(); }

Routine HintScreen::SetupIntroScreen() {
  co_await Wait::EndOfFrame();
  introScreen_ = RulesText(Host().GetPuzzle(), GameManager::instance->gameID);
  Show(imagePreviewButton_, !Host().GetPuzzle().wormPreview.id.empty());
  ShowIntroPage();
  if (Host().ShowsRulesOnStartup()) ShowHintScreen(true, Motion::AtOnce);
}

void HintScreen::ShowIntroPage() {
  index_ = 0;
  // Takes back the "Generating" that IncrementHint may have left on the button.
  smartHintButton_->label->SetText(kSmartHintLabel);
  Show(hintButton_, !Host().GetPuzzle().hints.empty());
  Show(smartHintButton_, IsSmartHintsEnabled());
  for (Button* button : {prevButton_, nextButton_, linkButton_}) Show(button, false);
  SetPage(introScreen_);
}

Routine HintScreen::ShowHintPage() {
  // "Generating" gets a frame on screen before the solver runs.
  co_await Wait::FixedTick();
  const std::vector<std::string>& hints =
      smartHint_ ? Host().GetSmartHint() : Host().GetPuzzle().hints;
  // With three hints, page 4 becomes 3. An empty list gives 0 and leads back to the rules, as with
  // the smart hint of a solved board.
  index_ = std::min(index_, static_cast<int>(hints.size()));
  if (index_ <= 0) co_return ShowIntroPage();

  const bool isLast = index_ == std::ssize(hints);
  nextButton_->SetInteractable(!isLast);
  nextButton_->label->Object().SetOpacity(isLast ? kLastPageAlpha : 1);

  // Pages count from 1 because the rules hold page 0, while the list counts from 0.
  const LinkedHint hint = LinkedHint::Parse(hints[index_ - 1]);
  link_ = hint.address;
  linkButton_->label->SetText(hint.label);
  Show(linkButton_, !link_.empty());
  for (Button* button : {hintButton_, smartHintButton_}) Show(button, false);
  for (Button* button : {prevButton_, nextButton_}) Show(button, true);
  SetPage((smartHint_ ? "<b>Smart Hint #" : "<b>Hint #") + std::to_string(index_) + "</b>\n\n" +
          hint.text);
}

void HintScreen::SetPage(std::string page) {
  text_->SetText(std::move(page));
  UpdateMaxHeight();
  window_->ScrollTo(0);
}

void HintScreen::UpdateMaxHeight() {
  // Brings the window's box up to date, since the page is measured against it below.
  RebuildLayout();
  TextStyle fitting = text_->Style();
  // Starts from the largest size rather than the present one, or a short page after a long one
  // would stay small. In a roomy area the size can fall from 18 to 12.6.
  fitting.size = largestFontSize_;
  fitting.minSize = largestFontSize_ * kSmallestShare;
  // Less the scroll bar's room, or a page that just fits could bring the bar in and keep it.
  const Rect room = window_->Object().Box().Inset({.right = window_->barRoom});
  const TextLayout page =
      LayOutText(ParseRichText(text_->GetText()), fitting, room, Platform::Current().Fonts());
  text_->Set(&TextStyle::size, page.fontSize);
}

}  // namespace lanternfold
