/*
 * Lays out the level popup's panel from top to bottom and connects its buttons to starting, saving
 * or cancelling. Each text and star made on the way is also put in `inked_`, so that one loop can
 * recolour them all when the theme changes. The button plates are left out of that list: a
 * PlateTint on each button follows both the pointer and the theme.
 */
#include "menus/levels/grid/puzzle_preview_info.h"

#include <utility>

#include "engine/scene/scene.h"
#include "engine/text/rich_text.h"
#include "menus/levels/editor_level_list.h"
#include "menus/levels/grid/level_preview_container.h"
#include "menus/levels/level_launch.h"
#include "menus/levels/level_standing.h"
#include "menus/scene_parts.h"
#include "services/theme/theme_manager.h"

namespace lanternfold {
namespace {

constexpr float kWidth = 240;
constexpr float kStarSize = 20;
constexpr float kButtonHeight = 38, kButtonGap = 8;

// Keeps a button's plate in the board's colours: plain, under the pointer, and pressed.
class PlateTint : public Component, public ThemeListener {
 public:
  // Both members are initialised before the body runs, so the plate can be painted at once.
  explicit PlateTint(SpriteRenderer& plate) : plate_(plate) { Show(tint_); }

  void OnPointerEnter() override { Show(&Theme::cellTertiaryHighlight); }
  void OnPointerDown() override { Show(&Theme::cellSecondaryHighlight); }
  // After a click the pointer is still over the button, so the pressed tint gives way to the one
  // for hovering.
  void OnClick() override { OnPointerEnter(); }
  void OnPointerExit() override { Show(&Theme::cellBackground); }
  void OnThemeChanged(const Theme& theme) override {
    // The tint is laid over the cell background, so a translucent theme colour still gives the
    // plate a full colour.
    plate_.SetColor((theme.*tint_).Over(theme.cellBackground));
  }

 private:
  // Keeps which theme member is in use and not its colour, so a theme change repaints the same
  // state in the new theme.
  void Show(ThemeColor tint) {
    tint_ = tint;
    OnThemeChanged(CurrentTheme());
  }

  SpriteRenderer& plate_;
  ThemeColor tint_ = &Theme::cellBackground;
};

}  // namespace

void PuzzlePreviewInfo::OnCreated() {
  AddTitle();
  AddStars();
  inked_.push_back(&AddTextPart(Object(), "BestTimeLabel", "Best Time", OneLine(12),
                                Rect::Around({0, 12}, {kWidth, 18})));
  inked_.push_back(&AddTextPart(Object(), "BestTime", BestTimeText(info_),
                                OneLine(26, FontWeight::SemiBold),
                                Rect::Around({0, -14}, {kWidth, 34})));
  AddButtons();
  // Runs after every part has joined `inked_`; one added later would stay uncoloured until the
  // next theme change.
  OnThemeChanged(CurrentTheme());
}

void PuzzlePreviewInfo::OnThemeChanged(const Theme& theme) {
  for (Drawable* part : inked_) part->SetColor(theme.givenText);
}

void PuzzlePreviewInfo::AddTitle() {
  // The level's own texts are escaped so that tags in them show as plain text; only the size tag
  // added here takes effect.
  std::string title =
      info_.title.empty() ? "Level " + std::to_string(number_) : EscapeTags(info_.title);
  if (!info_.subTitle.empty()) title += "\n<size=15>" + EscapeTags(info_.subTitle) + "</size>";
  inked_.push_back(&AddTextPart(Object(), "Title", title, OneLine(22, FontWeight::SemiBold),
                                Rect::Around({0, 94}, {kWidth, 64})));
}

void PuzzlePreviewInfo::AddStars() {
  for (int i = 0; i < info_.difficulty; ++i) {
    // Centres the row on x = 0: three stars stand at -20, 0 and 20, two at -10 and 10. A
    // difficulty of 0 adds none.
    const float x = static_cast<float>(2 * i + 1 - info_.difficulty) * kStarSize / 2;
    inked_.push_back(&AddSpritePart(Object(), "Star", Sprite::Named("icons/star_filled"),
                                    Rect::Around({x, 46}, {kStarSize, kStarSize})));
  }
}

void PuzzlePreviewInfo::AddButtons() {
  const auto play = [this](LevelStart start) {
    return [this, start] { PlayLevel(ls_, info_, start); };
  };
  // Each row ends up with at least one button, Continue or Play in the first and Cancel in the
  // second, as AddButtonRow divides by the row's size.
  ButtonRow first, second;
  // Only `hasSave` is read from the standing, so the star count passed is a plain 0.
  if (LevelStanding::Of(info_, 0).hasSave) {
    first.emplace_back(ContinueText(info_), play(LevelStart::FromSave));
    second.emplace_back("New", play(LevelStart::Fresh));
  } else {
    first.emplace_back("Play", play(LevelStart::Fresh));
  }
  if (info_.isEditorLevel) {
    second.emplace_back("Save", [this] {
      // Without a list in the scene, the button does nothing.
      if (auto* list = Find<EditorLevelList>()) list->SaveLevel(info_);
    });
  }
  second.emplace_back("Cancel", [this] { container_.Cancel(); });
  AddButtonRow(first, -66);
  AddButtonRow(second, -66 - kButtonHeight - kButtonGap);
}

void PuzzlePreviewInfo::AddButtonRow(const ButtonRow& row, float y) {
  // Buttons share the panel's width equally. For two, the step is (240 + 8) / 2 = 124 and each is
  // 116 wide, centred at -62 and 62, which leaves a gap of 8 and touches both edges. A single one
  // is 240 wide at 0.
  const float step = (kWidth + kButtonGap) / static_cast<float>(row.size());
  float x = (step - kButtonGap - kWidth) / 2;
  for (const auto& [label, action] : row) {
    Button& button = AddButtonPart(Object(), label, 15, action);
    button.Object().Fill(Rect::Around({x, y}, {step - kButtonGap, kButtonHeight}));
    button.Object().Add<PlateTint>(*std::exchange(button.plate, nullptr));  // In place of shading.
    inked_.push_back(button.label);
    x += step;
  }
}

}  // namespace lanternfold
