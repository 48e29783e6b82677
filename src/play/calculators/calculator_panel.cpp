/*
 * Builds the card that both calculators share, fills its list with rows or a message, and slides
 * it in and out in portrait. BuildCard and then BuildList must run first, because the layout and
 * text methods use the title, list and message they create. LayOut sets the row pitch, and a
 * change of rows or of covered edges places the rows again from it. showingMobile_ is changed by
 * MakeRoom alone, together with the dim and the board, so the three stay in step.
 */
#include "play/calculators/calculator_panel.h"

#include "engine/input/box_collider.h"
#include "engine/scene/scene.h"
#include "hints/panel/hint_panel.h"
#include "play/calculators/sandwich_combination_overlay.h"
#include "play/play_screen.h"
#include "services/frame_manager.h"
#include "services/orientation.h"
#include "services/theme/themed.h"

namespace lanternfold {
namespace {

using Overlay = SandwichCombinationOverlay;

constexpr int kLayerOrder = Overlay::kBaseOrder + Overlay::kBehindCalculators + 2;
constexpr Vec4 kInPlace{};
constexpr Vec4 kParked{0, -12, 0, 0};
constexpr float kSlideSeconds = 0.4f;
constexpr float kUndimSeconds = 0.2f;
constexpr float kTurnSeconds = 0.1f;

constexpr float kCardRadius = 0.18f;
constexpr float kTitleDrop = 0.27f;  // From the card's top to the title's middle.
constexpr float kTitleSize = 0.22f;
constexpr float kMessageSize = 0.24f;
constexpr float kMessageMargin = 0.3f;
constexpr float kRowGap = 0.05f;
constexpr float kRowInset = 0.08f;

}  // namespace

void CalculatorPanel::BuildCard() {
  Object().SetLayerOrder(kLayerOrder);
  KeepThemed(Object().Add<SpriteRenderer>(Sprite::Plate(kCardRadius)),
             &Theme::combinationOuterContainer);
  Object().Add<BoxCollider>();
  title_ = &AddLabel(Object(), kTitleSize, FontWeight::SemiBold, &Theme::combinationOuterText);
}

void CalculatorPanel::BuildList() {
  list_ = &AddPlate(Object(), kInnerRadius, &Theme::combinationInnerContainer).Object();
  messageText_ = &AddLabel(*list_, kMessageSize, FontWeight::Regular, &Theme::combinationInnerText);
}

void CalculatorPanel::LayOut(Vec2 size, float headerHeight, int capacity) {
  Object().SetSize(size);
  title_->Object().SetSize({size.x, kTitleHeight}).SetPosition({0, size.y / 2 - kTitleDrop});
  Rect list = Body();
  list.max.y -= headerHeight;
  list_->Fill(list);
  // A list 4.1 high with a capacity of 8 gives a pitch of (4.1 - 0.1) / 8 = 0.5.
  // RepositionCombinations makes each row 0.05 lower than that, which is the gap between rows.
  combinationHeight_ = (list_->Size().y - 2 * kRowGap) / static_cast<float>(capacity);
  // The covered edges are applied again, since the message box and the rows depend on the new list
  // size.
  LeaveListEdges(coveredLeft_, coveredRight_);
}

void CalculatorPanel::LeaveListEdges(float left, float right) {
  coveredLeft_ = left;
  coveredRight_ = right;
  const Vec2 open = list_->Size() - Vec2{left + right, 0};
  // With 1 covered on the left and 0 on the right, the open part is 1 narrower and its middle lies
  // 0.5 to the right.
  messageText_->Object()
      .SetSize(open - Vec2{kMessageMargin, kMessageMargin} * 2)
      .SetPosition({(left - right) / 2, 0});
  RepositionCombinations();
}

Rect CalculatorPanel::Body() const {
  const Rect card = Object().Box();
  return {card.min + Vec2{kBorder, kBorder}, card.max - Vec2{kBorder, kTitleHeight - kBorder}};
}

Rect CalculatorPanel::ListBox() const {
  const Vec3 centre = list_->Position();
  return Rect::Around({centre.x, centre.y}, list_->Size());
}

void CalculatorPanel::ShowText(std::string title, std::string message) {
  // The pointers are dropped along with the rows, or the next repositioning would reach rows that
  // have been destroyed.
  for (CombinationRow* row : combinations_) row->Object().Destroy();
  combinations_.clear();
  title_->SetText(std::move(title));
  messageText_->SetText(std::move(message));
}

void CalculatorPanel::ShowRows(std::string title, const std::vector<std::vector<int>>& sets,
                               const std::vector<bool>& considered, const std::vector<int>& places,
                               const std::function<void(int)>& onToggled) {
  ShowText(std::move(title), "");
  for (const int place : places) {
    // The row outlives this call, so it holds its own copy of onToggled. It reports the index into
    // `sets`, not its position in the list, so `places` may filter or reorder freely.
    combinations_.push_back(&CombinationRow::AddTo(*list_, sets[place], considered[place],
                                                   [onToggled, place] { onToggled(place); }));
  }
  RepositionCombinations();
}

void CalculatorPanel::RepositionCombinations() {
  const float width = list_->Size().x - coveredLeft_ - coveredRight_ - 2 * kRowInset;
  float y = list_->Size().y / 2 - kRowGap - combinationHeight_ / 2;
  for (CombinationRow* row : combinations_) {
    row->Object().SetPosition({(coveredLeft_ - coveredRight_) / 2, y});
    row->SetSize({width, combinationHeight_ - kRowGap});
    y -= combinationHeight_;
  }
}

void CalculatorPanel::Show() {
  if (IsLandscape()) return;
  // Starting from the present position lets a slide be reversed halfway without a jump.
  position_ = TR_EaseOut(position_.GetVector(), kInPlace, kSlideSeconds, 0, 1);
  MakeRoom(true, kSlideSeconds, kSlideSeconds);
}

void CalculatorPanel::Hide() {
  if (!showingMobile_) return;
  position_ = TR_Smooth(position_.GetVector(), kParked, kSlideSeconds, 0);
  MakeRoom(false, kUndimSeconds, kSlideSeconds);
}

void CalculatorPanel::OnResolutionChanged() {
  // A turn to landscape clears showingMobile_ here, so the next check falls through and puts the
  // card in place. A change within portrait leaves a slid-in card alone.
  if (showingMobile_ && IsLandscape()) MakeRoom(false, kUndimSeconds, kTurnSeconds);
  if (showingMobile_) return;
  position_ = Transition::Still(IsLandscape() ? kInPlace : kParked);
  Update();
}

void CalculatorPanel::Update() { Object().SetPosition(position_.GetVector3()); }

void CalculatorPanel::MakeRoom(bool room, float dimSeconds, float boardSeconds) {
  showingMobile_ = room;
  FrameManager::RequestFullFramerate(boardSeconds);
  // The overlay is optional, but the scene must have a PlayScreen.
  if (auto* dim = Find<Overlay>()) dim->ShowOverlay(room, dimSeconds, Overlay::kBehindCalculators);
  Find<PlayScreen>()->MovePuzzleUp(room, boardSeconds);
}

void CloseHintPanel() {
  if (auto* hints = Find<HintPanel>(); hints && hints->IsShowing()) hints->ShowHintScreen(false);
}

}  // namespace lanternfold
