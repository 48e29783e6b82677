/*
 * One card of the level list: a plate with title, subtitle, author and stars, which a tap opens to
 * show a preview below it. Progress flows from `standing_` through Paint, which sets colours and
 * stars, to UpdateSize, which lays everything out. Opening and closing change the card's height,
 * after which DisplayPreview has the viewer place the cards again. Initialize has to run before
 * the other methods, as it creates the parts they use.
 */
#include "menus/levels/level_select_preview.h"

#include <algorithm>
#include <utility>

#include "engine/camera.h"
#include "engine/input/box_collider.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "menus/levels/level_select_container.h"
#include "menus/levels/level_select_preview_background.h"
#include "menus/levels/level_select_viewer.h"
#include "menus/levels/list_colors.h"
#include "menus/levels/star_row.h"
#include "menus/scene_parts.h"

namespace lanternfold {
namespace {

constexpr double kLongestTapSeconds = 0.3;
constexpr float kLongestTapMove = 0.05f;

constexpr Insets kPlateInsets = Insets::Sides(0.1f, 0.05f);
constexpr float kPlateRadius = 0.17f;
constexpr float kUpperRow = 0.16f, kLowerRow = -0.2f;
constexpr float kTitleSize = 0.28f, kSubtitleSize = 0.2f;
constexpr float kSubtitleAlpha = 0.8f;

// Texts and their padding are at full size on a card this wide, and smaller on a narrower one.
constexpr float kRoomyWidth = 5.8f;
constexpr float kPadding = 0.26f;

void PlaceText(Text& text, Rect place, TextStyle style) {
  style.readsTags = false;  // The editor's titles are file names.
  text.SetStyle(style);
  text.Object().Fill(place);
}

}  // namespace

LevelSelectPreview::LevelSelectPreview(LevelInfo info, LevelSelectViewer& viewer,
                                       LevelSelectContainer& container)
    : info_(std::move(info)), viewer_(viewer), container_(container) {}

void LevelSelectPreview::Initialize(int packStars) {
  Object().Add<BoxCollider>();
  plate_ = &AddSpritePart(Object(), "Plate", Sprite::Plate(kPlateRadius));
  plate_->SetSortingOrder(kPlateOrder);
  title_ = &AddTextPart(Object(), "Title", info_.title, {});
  subtitle_ = &AddTextPart(Object(), "Subtitle", info_.subTitle, {});
  author_ = &AddTextPart(Object(), "Author", info_.author, {});
  starContainer_ = &Object().AddChild("Stars");
  standing_ = LevelStanding::Of(info_, packStars);
  Paint();
}

const LevelSelect& LevelSelectPreview::Pack() const { return *viewer_.Pack(); }

// The open preview is the only part that varies, so its presence also serves as the card's open
// state.
float LevelSelectPreview::GetPreviewHeight() const {
  return kClosedHeight + (previewBackground_ ? previewBackground_->Object().Size().y : 0);
}

void LevelSelectPreview::DisplayPreview(bool show) {
  if (!show) {
    HidePreview();
  } else if (!previewBackground_) {
    viewer_.HideAllPreviews(this);
    previewBackground_ = &Instantiate<LevelSelectPreviewBackground>(
        [this](SceneObject& root) { root.Add<LevelSelectPreviewBackground>(*this); }, Object());
    UpdateSize();
  }
  // Needed on both paths, since the height may have changed. It comes before the fitting, so that
  // the card is brought into view from its new place.
  viewer_.PositionPreviews();
  if (show) viewer_.FitPreviewOnScreen(*this);
}

// Leaves the other cards where they are; whoever calls it has the viewer place them again. A
// closed card is left untouched.
void LevelSelectPreview::HidePreview() {
  if (!previewBackground_) return;
  // The pointer is cleared before UpdateSize runs, which would otherwise arrange and measure a
  // preview that is being destroyed.
  std::exchange(previewBackground_, nullptr)->Object().Destroy();
  UpdateSize();
}

void LevelSelectPreview::PlayLevel(LevelStart start) const {
  // The qualified name reaches the free function; without it, the call would look up this method.
  lanternfold::PlayLevel(Pack(), info_, start);
}

void LevelSelectPreview::UpdateSize() {
  const float width = LevelSelectViewer::Width();
  // The object keeps the closed height even when open; only the plate is extended.
  Object().SetSize({width, kClosedHeight});
  // Comes before the plate, whose height depends on the preview's size.
  if (previewBackground_) previewBackground_->Arrange();
  Rect plate = Object().Box().Inset(kPlateInsets);
  // Lowers the bottom edge by the preview's height, so a preview 3 units high takes the plate 3
  // units further down.
  plate.min.y -= GetPreviewHeight() - kClosedHeight;
  plate_->Object().Fill(plate);

  // A card 2.9 wide gets texts and padding at half size; above 5.8 they stop growing.
  const float textScale = std::min(1.0f, width / kRoomyWidth);
  const float left = plate.min.x + kPadding * textScale, right = -left;
  const float starSize = std::min(0.33f, Camera::VisibleWidth() / 14 * 0.6f);

  // Without a second row, the title takes the middle of the plate and may wrap.
  const bool hasSecondRow = !info_.subTitle.empty() || !info_.author.empty();
  const float titleRow = hasSecondRow ? kUpperRow : 0;
  starContainer_->SetPosition({right - starSize / 2, titleRow, 0}).SetScale(starSize);
  // The row's length is counted in stars, and half a star is left free before it: with 3 stars of
  // 0.3, the title ends 1.05 short of the right edge.
  const float titleEnd = right - (starRowLength_ + 0.5f) * starSize;
  const float authorStart = Lerp(left, right, 0.6f);
  const float reach = hasSecondRow ? 0.2f : 0.3f;
  const auto row = [reach](float from, float to, float y) {
    return Rect{{from, y - reach}, {to, y + reach}};
  };
  const float small = kSubtitleSize * textScale;
  TextStyle title = OneLine(kTitleSize * textScale, FontWeight::SemiBold, HorizontalAlign::Left);
  // Lets a long title shrink to as little as half its size.
  title.minSize = title.size / 2;
  title.wraps = !hasSecondRow;
  PlaceText(*title_, row(left, titleEnd, titleRow), title);
  // Without an author, the subtitle may use the whole row; otherwise it stops 60% of the way
  // across, where the author begins.
  PlaceText(*subtitle_, row(left, info_.author.empty() ? right : authorStart, kLowerRow),
            OneLine(small, FontWeight::Regular, HorizontalAlign::Left));
  PlaceText(*author_, row(authorStart, right, kLowerRow),
            OneLine(small, FontWeight::Regular, HorizontalAlign::Right));
}

// Synced progress can change both the level's own result and the star total that unlocks it, so
// the standing is worked out again before anything is repainted.
void LevelSelectPreview::OnCloudSync() {
  standing_ = LevelStanding::Of(info_, viewer_.GetCurrentStars());
  Paint();
  if (previewBackground_) previewBackground_->ShowProgress();
}

void LevelSelectPreview::OnPointerDown() {
  startMousePosition_ = Input::PointerPosition();
  startTime_ = Time::Now();
  // The press also goes to the list, so a drag that starts on a card scrolls it.
  container_.BeginPress();
}

void LevelSelectPreview::OnClick() {
  // Both limits must hold: a press of 0.3 s or longer, or one ending 0.05 or more from its start,
  // does not toggle the card.
  const bool isTap = Time::Now() - startTime_ < kLongestTapSeconds &&
                     (Input::PointerPosition() - startMousePosition_).Length() < kLongestTapMove;
  if (isTap && !IsLocked()) DisplayPreview(!IsDisplayed());
}

void LevelSelectPreview::Paint() {
  const ListColors colors = ListColors::Current();
  const Color text = standing_.isLocked ? colors.textLocked : colors.text;
  // On a locked card the smaller texts keep the locked colour as it is, without further fading.
  const Color smallText = standing_.isLocked ? text : text.WithAlpha(kSubtitleAlpha);
  plate_->SetColor(colors.Plate(standing_));
  title_->SetColor(text);
  subtitle_->SetColor(smallText);
  author_->SetColor(smallText);
  // UpdateSize needs the new row length to know where the title must end, so the stars are filled
  // first.
  starRowLength_ = FillStarRow(*starContainer_, info_, standing_, text);
  UpdateSize();
}

}  // namespace lanternfold
