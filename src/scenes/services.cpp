/*
 * Puts each service on a named child of its own in the boot scene. Scene builders then reach some
 * of them through static instances, such as GameManager::instance, instead of being handed them.
 */
#include "scenes/services.h"

#include "menus/picture/image_preview_manager.h"
#include "play/input_manager.h"
#include "progress/cloud/cloud_manager.h"
#include "progress/level_manager.h"
#include "scenes/levels/picture_series.h"
#include "scenes/themes.h"
#include "services/android_rotation_manager.h"
#include "services/frame_manager.h"
#include "services/game_manager.h"
#include "services/notifications/notification_manager.h"
#include "services/resolution_manager.h"
#include "services/settings_manager.h"

namespace lanternfold {

// Services are created, started and updated in this order. The edition comes first.
void AddServices(SceneObject& scene, GameID edition) {
  // Other scenes read the edition back from this component's gameID, while this function uses its
  // own parameter.
  scene.AddChild("GameManager").Add<GameManager>(edition);
  AddThemes(scene.AddChild("ThemeManager"));
  scene.AddChild("SettingsManager").Add<SettingsManager>();
  // Added in every edition: the sync screen reads LevelManager::instance without a test, but tests
  // CloudManager::instance, which the editor lacks.
  scene.AddChild("LevelManager").Add<LevelManager>();
  // The editor's trial runs are not progress to carry between devices.
  if (!EditionOf(edition).isEditor) scene.AddChild("CloudManager").Add<CloudManager>();

  scene.AddChild("FrameManager").Add<FrameManager>();
  scene.AddChild("ResolutionManager").Add<ResolutionManager>();
  scene.AddChild("AndroidRotationManager").Add<AndroidRotationManager>();
  scene.AddChild("NotificationManager").Add<NotificationManager>();
  scene.AddChild("InputManager").Add<InputManager>();
  scene.AddChild("ImagePreview_Manager").Add<ImagePreview_Manager>(ShippedPictureSeries());
}

}  // namespace lanternfold
