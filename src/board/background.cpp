#include "board/background.h"

#include <algorithm>
#include <cmath>

#include "board/board_host.h"
#include "engine/camera.h"
#include "engine/draw/drawable.h"
#include "engine/input/box_collider.h"
#include "engine/scene/scene.h"
#include "services/settings_manager.h"
#include "services/theme/theme_manager.h"

namespace lanternfold {
namespace {

constexpr int kSortingOrder = -100;
constexpr float kLeastWidth = 18;

// A parameter of a theme's material, with the battery saver on and off.
struct MotionSetting {
  std::string_view themeName, parameter;
  float saving, moving;
};

constexpr MotionSetting kMotionSettings[] = {
    {"LNF Default", "_GlobalSpeed", 0, 0.14f},      {"LNF Default", "_TimeOffset1", 1.84f, 0},
    {"LNF Default", "_TimeOffset2", 5.04f, 0},      {"LNF Default", "_TimeOffset3", 0.16f, 0},
    {"LNF Default Dark", "_GlobalSpeed", 0, 0.14f}, {"LNF Default Dark", "_TimeOffset1", 1.84f, 0},
    {"LNF Default Dark", "_TimeOffset2", 5.04f, 0}, {"LNF Default Dark", "_TimeOffset3", 0.16f, 0},
    {"Aster Default", "_Speed", 0, 1.21f},          {"Gorse Default", "_Speed", 0, 0.82f},
    {"Iris Default", "_Speed", 0, 0.49f},
};

struct GlowSpot {
  Vec2 place;  // As a share of the screen.
  float radius;
  float pace;
  std::string_view offsetParameter;
};

// In corners, where most of each glow is off the screen and costs nothing.
constexpr std::array<GlowSpot, 3> kGlowSpots{{
    {{0, 0}, 4.2f, 0.5f, "_TimeOffset1"},
    {{1, 1}, 3.6f, 0.37f, "_TimeOffset2"},
    {{1, 0}, 2.6f, 0.29f, "_TimeOffset3"},
}};
// On a narrower screen they shrink, so that they never overlap.
constexpr float kWidthForFullGlows = 7;

// A glow's strength moves in steps too small to see, so that it is painted only every few seconds.
constexpr float kMeanStrength = 0.1f;
constexpr float kStrengthStep = 0.012f;
constexpr float kStepsEachWay = 3;

// Blends opaque colours, which is quicker than fading out and leaves no fringes.
class Glow : public Drawable {
 public:
  void Draw(Painter& painter) const override {
    const Color ground = CurrentTheme().backgroundMaterial.ground, core = GetColor().Over(ground);
    const float radius = Bounds().max.x;
    const Paint blend(Paint::Kind::Radial, {}, {radius, 0},
                      {{0, core}, {0.55f, Lerp(ground, core, 0.35f)}, {1, ground}});
    painter.FillPath(Path::Circle({}, radius), blend);
  }
};

}  // namespace

void Background::Start() {
  FitScreen();
  OnThemeChanged(CurrentTheme());
}

void Background::Update() {
  if (Camera::Aspect() != aspect_) FitScreen();
  LightGlows();
  if (glowsAreStill_) RestUntilResize();
}

void Background::OnClick() {
  if (BoardHost* const host = Find<BoardHost>()) host->OnBackgroundTapped();
}

void Background::OnThemeChanged(const Theme& theme) {
  material_ = theme.backgroundMaterial;
  Camera::SetBackgroundColor(material_.ground);
  SetBatterySaverMode(SettingsManager::instance->performance ==
                      SettingsManager::PerformanceSetting::BatterySaver);
}

void Background::SetBatterySaverMode(bool batterySaver) {
  glowsAreStill_ = false;
  Wake();
  for (const MotionSetting& setting : kMotionSettings) {
    if (setting.themeName != CurrentTheme().themeName) continue;
    material_.parameters[std::string(setting.parameter)] =
        batterySaver ? setting.saving : setting.moving;
  }
}

void Background::FitScreen() {
  aspect_ = Camera::Aspect();
  const Rect screen = Camera::VisibleRect();
  Object().SetSize({std::max(screen.Width(), kLeastWidth), screen.Height()});
  for (std::size_t i = 0; i < glows.size(); ++i) {
    glows[i]->Object().SetPosition(ToVec3(screen.At(kGlowSpots[i].place)));
    glows[i]->Object().SetScale(std::min(screen.Width() / kWidthForFullGlows, 1.0f));
  }
}

float Background::Parameter(std::string_view name) const {
  const auto found = material_.parameters.find(name);
  return found == material_.parameters.end() ? 0 : found->second;
}

// Without speed the glows hold the colours of their offsets, and need lighting only once.
void Background::LightGlows() {
  if (glowsAreStill_) return;
  const float speed = Parameter("_GlobalSpeed") + Parameter("_Speed");
  glowsAreStill_ = speed == 0;
  const double time = Time::Now() * speed;
  for (std::size_t i = 0; i < glows.size(); ++i) {
    const GlowSpot& spot = kGlowSpots[i];
    const double swell = std::sin(time * spot.pace + Parameter(spot.offsetParameter));
    const auto steps = static_cast<float>(std::round(swell * kStepsEachWay));
    glows[i]->SetColor(material_.glow.WithAlpha(kMeanStrength + steps * kStrengthStep));
  }
}

void BackgroundPrefab(SceneObject& root) {
  root.SetName("Background");
  root.Add<BoxCollider>().SetSortingOrder(kSortingOrder);
  auto& background = root.Add<Background>();
  for (std::size_t i = 0; i < kGlowSpots.size(); ++i) {
    const float diameter = 2 * kGlowSpots[i].radius;
    Drawable& glow = root.AddChild("Glow").SetSize({diameter, diameter}).Add<Glow>();
    glow.SetSortingOrder(kSortingOrder);
    glow.SetColor(kClear);
    background.glows[i] = &glow;
  }
}

}  // namespace lanternfold
