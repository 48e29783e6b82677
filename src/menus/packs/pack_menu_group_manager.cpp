/*
 * Turns the level manager's pack menu into groups of rows and deals the groups out to columns.
 * Start builds them all through Initialize, while Arrange takes each group's height as given, sets
 * its width and place, and then sets the height of the whole menu.
 */
#include "menus/packs/pack_menu_group_manager.h"

#include <algorithm>
#include <vector>

#include "engine/scene/scene.h"
#include "menus/packs/pack_menu_group.h"
#include "progress/level_manager.h"
#include "services/notifications/notification_manager.h"

namespace lanternfold {
namespace {

constexpr float kNarrowestColumn = 236;
constexpr float kGap = 12;

PackButton::OnCustomButtonPressed AboutAction(const PackMenuRow& row) {
  if (!row.packId.empty()) return {};
  // Copies the row, so the action still has its texts when it is pressed long after the loop that
  // passed the reference.
  return [row] {
    NotificationManager::instance->QueueNotification(row.noticeTitle, row.noticeText, "", {},
                                                     /*scrolling=*/true);
  };
}

}  // namespace

PackMenuGroup& PackMenuGroupManager::AddPackMenuGroup(const std::string& groupTitle) {
  auto& group =
      Instantiate<PackMenuGroup>([](SceneObject& root) { root.Add<PackMenuGroup>(); }, Object());
  group.SetTitleText(groupTitle);
  return group;
}

// The groups are dealt to the columns in turn, so that they keep their reading order.
void PackMenuGroupManager::Arrange() {
  // The extra gap stands for the one the last column does not need: a width of 484 gives 496 / 248
  // = 2 columns of 236. A narrower object still gets one column.
  const float room = Object().Size().x + kGap;
  std::vector<float> heights(std::max(1, static_cast<int>(room / (kNarrowestColumn + kGap))));
  const float step = room / static_cast<float>(heights.size());
  const Vec2 topLeft = Object().Box().At({0, 1});
  std::size_t column = 0;
  for (SceneObject* group : ArrangedChildren(Object())) {
    const Vec2 size{step - kGap, group->Size().y};
    const Vec2 corner = topLeft + Vec2{step * static_cast<float>(column), -heights[column]};
    group->SetSize(size).SetPosition({corner.x + size.x / 2, corner.y - size.y / 2, 0});
    heights[column] += size.y + kGap;
    column = (column + 1) % heights.size();
  }
  // Each filled column ends in a gap that is taken off here; without groups, 0 - 12 is raised to
  // 0.
  Object().SetHeight(std::max(0.0f, std::ranges::max(heights) - kGap));
}

void PackMenuGroupManager::Initialize() {
  for (const auto& entry : LevelManager::instance->GetPackMenu()) {
    PackMenuGroup& group = AddPackMenuGroup(entry.title);
    for (const PackMenuRow& row : entry.rows) {
      group.AddLevelSelectButton(row.label, row.packId, AboutAction(row));
    }
  }
}

}  // namespace lanternfold
