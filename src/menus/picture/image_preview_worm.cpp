/*
 * Builds and runs the sliding panel of one picture series. OnCreated makes the parts once;
 * ShowPreview then refreshes tiles, texts and colours, lays everything out and starts the slide.
 * The texts have to be set before Arrange, because an empty one gives up its room to the picture.
 * Slide only sets the transition going, and Update moves the panel along it.
 */
#include "menus/picture/image_preview_worm.h"

#include <algorithm>
#include <utility>

#include "engine/camera.h"
#include "engine/input/box_collider.h"
#include "engine/layout/canvas.h"
#include "engine/scene/scene.h"
#include "menus/scene_parts.h"
#include "play/calculators/sandwich_combination_overlay.h"
#include "services/frame_manager.h"
#include "services/theme/theme_manager.h"

namespace lanternfold {
namespace {

constexpr float kSlideSeconds = 0.4f;
constexpr float kVanishSeconds = 0.01f;
constexpr float kDimShareOfSlide = 0.85f;
// The panel waits at the first place until it is first shown; each slide out ends at the second.
constexpr Vec4 kParked{0, -800}, kHidden{0, -620};

constexpr float kPictureWidth = 300;
constexpr float kScreenMargin = 12, kPadding = 12;
constexpr float kTitleHeight = 32, kSubtitleHeight = 24, kTextGap = 4;
constexpr Vec2 kZoomButtonSize{46, 38};
constexpr float kCloseWidth = 100, kButtonGap = 8;

// The buttons are lantern amber in every theme, so that their black labels always read.
constexpr Color kButtonColor = Color::Hex(0xFFD68A);
constexpr float kIdleZoomAlpha = 0.4f;

// A tile shows its own part of the whole picture, so tiles meet without a seam.
ImagePreview_Puzzle& AddTile(SceneObject& picture, const PictureSeries& series, int index) {
  const float side = picture.Size().x / static_cast<float>(series.columns);
  const int row = index / series.columns, column = index % series.columns;
  const Vec2 step{static_cast<float>(column), static_cast<float>(row)};
  // With 3 columns in a width of 300 a side is 100, and index 4 is row 1, column 1: its centre
  // lies 150 right of and 150 below the picture's top left corner.
  const Vec2 centre = picture.Box().At({0, 1}) + (step + Vec2{0.5f, 0.5f}) * Vec2{side, -side};
  SceneObject& window = picture.AddChild("Tile").Fill(Rect::Around(centre, {side, side}));
  auto& tile = window.SetClipsToBox(true).Add<ImagePreview_Puzzle>();
  tile.puzzleNum = index + 1;
  tile.finishedSprite = Sprite::Named("pictures/" + series.id + "/finished");
  tile.unfinishedSprite = Sprite::Named("pictures/" + series.id + "/unfinished");
  // The art has the size of the whole picture and is shifted back by the tile's centre, so it
  // lines up with the picture and the window clips it to the tile's part.
  tile.image = &AddSpritePart(window, "Art", {}, Rect::Around(-centre, picture.Size()));
  return tile;
}

}  // namespace

void ImagePreview_Worm::ShowPreview(int solvedPuzzlesNum, const std::string& title,
                                    const std::string& subtitle,
                                    std::function<void()> onPreviewClose) {
  for (ImagePreview_Puzzle* tile : puzzles_) tile->ShowProgress(solvedPuzzlesNum);
  titleText_->SetText(title);
  subtitleText_->SetText(subtitle);
  onPreviewClose_ = std::move(onPreviewClose);
  // Lets Update notice when the scene that the panel was opened in has gone.
  openedIn_ = &SceneRoot();
  Paint();
  Arrange();
  Slide(true, kSlideSeconds);
}

void ImagePreview_Worm::Close() {
  Slide(false, kSlideSeconds);
  // The member is emptied before the action runs, so a second Close finds nothing to run, and an
  // action that opens the preview again keeps its new close action. The panel already counts as
  // closed here, though it is still sliding.
  if (const auto action = std::exchange(onPreviewClose_, {})) action();
}

void ImagePreview_Worm::OnCreated() {
  position_ = Transition::Still(kParked);
  panel_ = &AddSpritePart(Object(), "Panel", Sprite::Plate(16));
  SceneObject& panel = panel_->Object().SetPosition(kParked.XYZ());
  panel.Add<BoxCollider>();
  TextStyle heading = OneLine(22, FontWeight::SemiBold);
  heading.readsTags = false;
  titleText_ = &AddTextPart(panel, "Title", "", heading);
  subtitleText_ = &AddTextPart(panel, "Subtitle", "", OneLine(14));
  AddPicture();
  zoomOutButton_ = &AddButton("−", 24, [this] { DecrementZoom(); });
  zoomInButton_ = &AddButton("+", 24, [this] { IncrementZoom(); });
  closeButton_ = &AddButton("Close", 15, [this] { Close(); });
}

void ImagePreview_Worm::Update() {
  // The action is dropped without being run. Slide clears isShowing_, so this happens once per
  // opening.
  if (isShowing_ && !openedIn_) {
    onPreviewClose_ = {};
    wasOverlayAlreadyShowing_ = true;  // Any dimming now is the new scene's own.
    Slide(false, kVanishSeconds);
  }
  panel_->Object().SetPosition(position_.GetVector3());
}

void ImagePreview_Worm::AddPicture() {
  previewArea_ = &AddSpritePart(panel_->Object(), "Frame", Sprite::Plate(10));
  SceneObject& picture = previewArea_->Object().SetClipsToBox(true).AddChild("Picture");
  // Keeps the tiles square: 3 columns and 4 rows make a picture of 300 by 400.
  const float shape = static_cast<float>(series_.rows) / static_cast<float>(series_.columns);
  picture.SetSize({kPictureWidth, kPictureWidth * shape}).Add<BoxCollider>();
  image_ = &picture.Add<ImagePreview_Image>();
  for (int index = 0; index < series_.columns * series_.rows; ++index) {
    puzzles_.push_back(&AddTile(picture, series_, index));
  }
}

Button& ImagePreview_Worm::AddButton(const std::string& label, float size,
                                     std::function<void()> action) {
  Button& button = AddButtonPart(panel_->Object(), label, size, std::move(action));
  button.plate->SetColor(kButtonColor);
  return button;
}

void ImagePreview_Worm::Paint() {
  const Theme& theme = CurrentTheme();
  panel_->SetColor(theme.cellBackground);
  previewArea_->SetColor(theme.background);
  titleText_->SetColor(theme.givenText);
  subtitleText_->SetColor(theme.noteText);
}

// The frame is the largest square that the screen leaves between the texts and the buttons.
void ImagePreview_Worm::Arrange() {
  // Without a title, the subtitle moves up into its place.
  const float titleHeight = titleText_->GetText().empty() ? 0 : kTitleHeight;
  // With both texts this comes to 12 + 4 + 32 + 24 = 72, and the part below to 24 + 38 = 62.
  float above = kPadding + kTextGap + titleHeight;
  if (!subtitleText_->GetText().empty()) above += kSubtitleHeight;
  const float below = 2 * kPadding + kZoomButtonSize.y;
  const float screenWidth = Camera::VisibleWidth() * kCanvasUnitsPerWorldUnit;
  // The panel is 24 wider than the picture, so taking off both margins here leaves at least 12
  // free on either side of the panel.
  const float side =
      std::min(screenWidth - 2 * kPadding, kCanvasHeight - above - below) - 2 * kScreenMargin;

  const Rect panel = panel_->Object().SetSize({side + 2 * kPadding, side + above + below}).Box();
  const Rect inside = panel.Grown(-kPadding);
  // Cuts a strip as high as the title from the top; an empty title leaves a strip of height 0 for
  // the subtitle to hang from.
  const Rect title = inside.Inset({.bottom = inside.Height() - titleHeight});
  titleText_->Object().Fill(title);
  subtitleText_->Object().Fill(
      {title.min - Vec2{0, kSubtitleHeight}, {title.max.x, title.min.y + kTextGap}});
  previewArea_->Object().Fill(panel.Inset({kPadding, above, kPadding, below}));

  const Vec2 second = inside.min + Vec2{kZoomButtonSize.x + kButtonGap, 0};
  zoomOutButton_->Object().Fill({inside.min, inside.min + kZoomButtonSize});
  zoomInButton_->Object().Fill({second, second + kZoomButtonSize});
  closeButton_->Object().Fill(inside.Inset(
      {.left = inside.Width() - kCloseWidth, .top = inside.Height() - kZoomButtonSize.y}));

  // Needs the frame's new box, which it fits the picture to. A change of resolution therefore also
  // resets zoom and position.
  image_->Initialize();
  // Changes no level, but brings the button labels in line with the reset zoom.
  Zoom(0);
}

void ImagePreview_Worm::Slide(bool show, float duration) {
  const bool wasShowing = std::exchange(isShowing_, show);
  // Starts from the present position, so a slide turned round midway does not jump.
  position_ = TR_Smooth(position_.GetVector(), show ? Vec4{} : kHidden, duration, 0);
  FrameManager::RequestFullFramerate(duration);

  auto* overlay = Find<SandwichCombinationOverlay>();
  if (!overlay || show == wasShowing) return;
  // Remembered on opening, so that closing leaves alone an overlay that was up before the panel.
  if (show) wasOverlayAlreadyShowing_ = overlay->IsShowing();
  if (!wasOverlayAlreadyShowing_) {
    overlay->ShowOverlay(show, duration * kDimShareOfSlide,
                         SandwichCombinationOverlay::kOverCalculators);
  }
}

void ImagePreview_Worm::Zoom(int steps) {
  image_->Zoom(steps);
  // A faded button can still be pressed; the picture then stays at its last level. If the picture
  // has one level, both labels are faded.
  zoomInButton_->label->SetColor(kBlack.WithAlpha(image_->IsMaximumZoom() ? kIdleZoomAlpha : 1));
  zoomOutButton_->label->SetColor(kBlack.WithAlpha(image_->IsMinimumZoom() ? kIdleZoomAlpha : 1));
}

}  // namespace lanternfold
