/*
 * Builds one titled panel of the pack menu and adds rows to it. OnCreated gives the object a stack
 * layout and makes the title its first child; rows added later become further children of the same
 * object, so they follow the title in the stack. The title text exists only after OnCreated, so
 * SetTitleText has to come later than that.
 */
#include "menus/packs/pack_menu_group.h"

#include "engine/scene/scene.h"
#include "menus/levels/list_colors.h"
#include "menus/scene_parts.h"
#include "services/ui/ui_kit.h"

namespace lanternfold {
namespace {

constexpr float kRowHeight = 34;
constexpr TextStyle kTitleStyle{.size = 14,
                                .weight = FontWeight::SemiBold,
                                .horizontal = HorizontalAlign::Left,
                                .margins = {9, 4, 9, 4}};

}  // namespace

void PackMenuGroup::AddLevelSelectButton(const std::string& levelSelectTitle,
                                         const std::string& levelSelectID,
                                         const PackButton::OnCustomButtonPressed& onButtonPressed) {
  Instantiate(
      [&](SceneObject& row) {
        row.SetHeight(kRowHeight).Add<PackButton>(levelSelectTitle, levelSelectID, onButtonPressed);
      },
      Object());
}

void PackMenuGroup::OnCreated() {
  titleBackground_ = &Object().Add<SpriteRenderer>(Sprite::Plate(ui::kCardRadius));
  Object().Add<StackLayout>(
      StackLayout::Options{.spacing = 4, .padding = Insets::All(5), .fitsContent = true});
  titleText_ = &AddTextPart(Object(), "Title", "", kTitleStyle);
  titleText_->Object().Add<FitTextHeight>();
  // Comes last because it dereferences both the plate and the title made above.
  OnThemeChanged(CurrentTheme());
}

void PackMenuGroup::OnThemeChanged(const Theme& theme) {
  const ListColors colors = ListColors::Of(theme);
  titleBackground_->SetColor(colors.panel);
  titleText_->SetColor(colors.text);
}

}  // namespace lanternfold
