/*
 * Builds the cards of the chosen pack, stacks them and keeps the visible part in step with
 * scrolling. OnCreated makes the window and its parts; Start finds the pack, makes the cards and
 * opens the level that was last won or asked for. The order of `previews_` is the order on screen,
 * and heights are summed along it wherever a place is needed. After a change of order or height,
 * PositionPreviews must run, and it ends by refreshing visibility and the scroll mark.
 */
#include "menus/levels/level_select_viewer.h"

#include <algorithm>
#include <utility>

#include "engine/camera.h"
#include "engine/scene/scene.h"
#include "menus/levels/level_select_container.h"
#include "menus/levels/level_select_preview.h"
#include "menus/levels/list_colors.h"
#include "menus/scene_parts.h"
#include "progress/level_manager.h"
#include "progress/level_select.h"
#include "services/game_manager.h"
#include "services/puzzle_preview_overlay.h"
#include "support/debug_log.h"

namespace lanternfold {
namespace {

constexpr float kFadeInSeconds = 0.5f;
constexpr float kPanelRadius = 0.26f;
constexpr float kScrollMarkWidth = 0.045f;
constexpr float kScrollMarkMinLength = 0.4f;
constexpr float kScrollMarkAlpha = 0.3f;

// The field that a mode sorts by before the release order; null for a mode that is not known.
int LevelInfo::*SortKey(SortingMode mode) {
  switch (mode) {
    case SortingMode::ReleaseOrder:
      return &LevelInfo::releaseOrder;
    case SortingMode::Difficulty:
      return &LevelInfo::difficulty;
    case SortingMode::RequiredStars:
      return &LevelInfo::requiredStars;
  }
  return nullptr;
}

}  // namespace

float LevelSelectViewer::Width() { return std::min(Camera::VisibleWidth(), kMaxWidth); }

int LevelSelectViewer::GetCurrentStars() const { return ls_ ? ls_->GetCurrentStars() : 0; }

int LevelSelectViewer::GetMaxStars() const { return ls_ ? ls_->GetMaxStars() : 0; }

int LevelSelectViewer::GetMaxMedals() const {
  // A level with medal times adds one, whatever medal was won.
  return static_cast<int>(std::ranges::count_if(
      previews_, [](const LevelSelectPreview* card) { return card->Info().goldTime > 0; }));
}

int LevelSelectViewer::CountMedals(Medal medal) const {
  // A card counts for its one earned medal, so a gold is not counted as a silver too.
  return static_cast<int>(std::ranges::count_if(previews_, [&](const LevelSelectPreview* card) {
    return EarnedMedal(card->Info()) == medal;
  }));
}

void LevelSelectViewer::SortLevels() {
  const auto key = SortKey(LevelSelect::sortingMode);
  if (!ls_ || !key) return;
  const auto goesFirst = [key](const LevelInfo& a, const LevelInfo& b) {
    // Equal keys fall back on release order: difficulty 2, release 9 comes before difficulty 3,
    // release 1.
    return std::pair(a.*key, a.releaseOrder) < std::pair(b.*key, b.releaseOrder);
  };
  // The pack's list and the cards are sorted alike, and stably, so that the two stay in step even
  // on full ties.
  std::ranges::stable_sort(ls_->levels, goesFirst);
  std::ranges::stable_sort(previews_, goesFirst, &LevelSelectPreview::Info);
}

void LevelSelectViewer::PositionPreviews() {
  // Cards hang from the window's top at 3.5. If the first takes a height of 5, the second has its
  // centre at -2.
  float top = kHeight / 2;
  for (LevelSelectPreview* card : previews_) {
    card->Object().SetPosition({0, top - LevelSelectPreview::kClosedHeight / 2, 0});
    top -= card->GetPreviewHeight();
  }
  FollowScrolling();
}

float LevelSelectViewer::GetPreviewsHeight() const {
  float height = 0;
  for (const LevelSelectPreview* card : previews_) height += card->GetPreviewHeight();
  return height;
}

void LevelSelectViewer::FitPreviewOnScreen(const LevelSelectPreview& card) {
  float above = 0;
  for (const LevelSelectPreview* earlier : previews_) {
    if (earlier == &card) break;
    above += earlier->GetPreviewHeight();
  }
  // These are the least and greatest offsets that show the whole card. With 6 above it and a
  // height of 5, they are 4 and 6.
  levelSelectContainer_->FitOnScreen(above + card.GetPreviewHeight() - kHeight, above);
}

void LevelSelectViewer::HideAllPreviews(const LevelSelectPreview* exception) {
  for (LevelSelectPreview* card : previews_) {
    // HidePreview does not restack, so the caller has to position the cards afterwards. A null
    // exception closes them all.
    if (card != exception) card->HidePreview();
  }
}

void LevelSelectViewer::OnCreated() {
  levelSelectBackground_ = &AddSpritePart(Object(), "Panel", {});
  // One below the cards' plates, so the panel stays behind them.
  levelSelectBackground_->SetSortingOrder(LevelSelectPreview::kPlateOrder - 1);
  viewport_ = &Object().AddChild("Viewport").SetClipsToBox(true);
  levelSelectContainer_ = &viewport_->AddChild("Cards").Add<LevelSelectContainer>(*this);
  scrollMark_ = &AddSpritePart(Object(), "ScrollMark", Sprite::Disc());
  Resize();
}

void LevelSelectViewer::Start() {
  if (auto* overlay = Find<PuzzlePreviewOverlay>()) overlay->HideOverlay(kFadeInSeconds, 0);
  const ListColors colors = ListColors::Current();
  levelSelectBackground_->SetColor(colors.panel);
  scrollMark_->SetColor(colors.text.WithAlpha(kScrollMarkAlpha));

  ls_ = LevelManager::instance->GetLevelSelect(LevelSelect::loadLevelSelectID);
  DebugLog(LevelSelect::loadLevelSelectID);
  DebugLog(ls_ ? ls_->levels.size() : 0, " levels");
  InitializePreviews();
  // Searches the cards, so they must exist by now; the level it picks is opened by the next call.
  ChooseLevelAfterWin();
  ShowLevelAtStart();
}

void LevelSelectViewer::LateUpdate() {
  if (levelSelectContainer_->Offset() != followedOffset_) FollowScrolling();
}

void LevelSelectViewer::OnResolutionChanged() {
  Resize();
  for (LevelSelectPreview* card : previews_) card->UpdateSize();
  // An open preview is 4 or 6 high depending on the screen's shape, so restacking waits until the
  // cards have updated.
  PositionPreviews();
}

void LevelSelectViewer::Resize() {
  viewport_->SetSize({Width(), kHeight});
  levelSelectBackground_->Object().Fill(viewport_->Box().Grown(kPanelBorder));
  // A list narrower than 12 fills the screen's width and gets square corners; on a wider screen
  // the panel's corners are round.
  const bool spansScreen = Width() < kMaxWidth;
  levelSelectBackground_->SetSprite(Sprite::Plate(spansScreen ? 0 : kPanelRadius));
}

void LevelSelectViewer::InitializePreviews() {
  if (ls_) {
    SortLevels();
    const int stars = GetCurrentStars();
    for (const LevelInfo& info : ls_->levels) {
      SceneObject& root = levelSelectContainer_->Object().AddChild(info.levelName);
      // A card keeps its own copy of the level's info, so later sorting of the pack's list does
      // not disturb it.
      previews_.push_back(&root.Add<LevelSelectPreview>(info, *this, *levelSelectContainer_));
      previews_.back()->Initialize(stars);
    }
  }
  PositionPreviews();
}

int LevelSelectViewer::IndexOf(std::string_view levelName) const {
  const auto found = std::ranges::find_if(previews_, [&](const LevelSelectPreview* card) {
    return card->Info().levelName == levelName;
  });
  return found == previews_.end() ? -1 : static_cast<int>(found - previews_.begin());
}

// A player goes on to the next level when it is open; an author stays with the one just tested.
void LevelSelectViewer::ChooseLevelAfterWin() {
  if (LevelSelect::LAST_COMPLETED.empty()) return;
  // Overrides any level asked for earlier, and clears the win so that it counts for one visit.
  LevelSelect::showLevelAtStart = std::exchange(LevelSelect::LAST_COMPLETED, {});
  const int won = IndexOf(LevelSelect::showLevelAtStart);
  // The won level itself stays chosen when it is the last one or not in this pack.
  if (won < 0 || won + 1 == std::ssize(previews_)) return;
  // Next in the current sorting, which need not be the next released.
  const LevelSelectPreview& next = *previews_[won + 1];
  if (!EditionOf(GameManager::instance->gameID).isEditor && !next.IsLocked()) {
    LevelSelect::showLevelAtStart = next.Info().levelName;
  }
}

void LevelSelectViewer::ShowLevelAtStart() {
  // Taking the name clears it, so a later visit does not open the level again.
  const int index = IndexOf(std::exchange(LevelSelect::showLevelAtStart, {}));
  if (index < 0) return;
  levelSelectContainer_->FocusOnPreview(index);
  previews_[index]->DisplayPreview(true);
}

// Cards out of sight are switched off, so that a long list scrolls as cheaply as a short one.
void LevelSelectViewer::FollowScrolling() {
  followedOffset_ = levelSelectContainer_->Offset();
  // Measured downwards from the window's top, unlike the positions of the cards. At offset 3, a
  // first card of height 1 spans -3 to -2 and is switched off.
  float top = -followedOffset_;
  for (LevelSelectPreview* card : previews_) {
    const float bottom = top + card->GetPreviewHeight();
    card->Object().SetActive(bottom > 0 && top < kHeight);
    top = bottom;
  }

  const float range = levelSelectContainer_->MaxOffset();
  // No mark when there is nothing to scroll.
  scrollMark_->SetEnabled(range > 0);
  if (range <= 0) return;
  const float track = kHeight - kPanelRadius;
  // The mark's share of the track is the window's share of the list. A range of 7 gives half of
  // 6.74, or 3.37; very long lists stop at the minimum.
  const float length = std::max(kScrollMarkMinLength, track * kHeight / (kHeight + range));
  // Runs from the top of the track at offset 0 to its bottom at full range; the cap holds it there
  // if the offset goes beyond.
  const float y = (track - length) * (0.5f - std::min(followedOffset_ / range, 1.0f));
  // On a screen 16 wide the mark is centred on the list's edge at 6. On one 9 wide it moves in to
  // 4.45, which keeps it visible.
  const float x = (std::min(Width() + kPanelBorder, Camera::VisibleWidth()) - kPanelBorder) / 2;
  scrollMark_->Object().Fill(Rect::Around({x, y}, {kScrollMarkWidth, length}));
}

}  // namespace lanternfold
