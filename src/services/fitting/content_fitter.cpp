/*
 * Chooses among hand-made profiles for the current aspect ratio, edition and puzzle style, then
 * writes position and scale to the fitted object. A profile close enough to the screen's shape is
 * used alone; otherwise the nearest narrower and wider ones are blended. The profiles are gathered
 * once at the start, while the situation is read anew for each placement.
 */
#include "services/fitting/content_fitter.h"

#include "engine/scene/scene.h"
#include "services/game_manager.h"
#include "support/debug_log.h"
#include "support/text.h"

namespace lanternfold {
namespace {

using Profile = ContentFitterProfile;
using Profiles = std::vector<Handle<Profile>>;

constexpr float kExactMatchRange = 0.05f;

struct Situation {
  // The aspect and edition are filled in by these initialisers, so CurrentSituation names just the
  // two style flags.
  float aspect = Camera::Aspect();
  GameID edition = GameManager::instance->gameID;
  bool isSandwich = false, isKiller = false;

  bool NeedsPanel() const { return isSandwich || isKiller; }
  bool IsMeantFor(const Profile& profile) const {
    return profile.gameOverride == edition ||
           (profile.gameOverride == GameID::Aster && isSandwich) ||
           (profile.gameOverride == GameID::Hazel && isKiller);
  }
};

Situation CurrentSituation() {
  const auto* const source = Find<PuzzleStyleSource>();
  const std::string style = source ? source->PlayedStyle() : "";
  return {.isSandwich = ContainsText(style, "sandwich"), .isKiller = ContainsText(style, "killer")};
}

const Profile* ExactMatch(const Profiles& profiles, const Situation& now) {
  const Profile* choice = nullptr;
  for (const Profile* profile : profiles) {
    // A handle whose profile is gone is skipped.
    if (!profile || std::abs(profile->aspectRatio - now.aspect) >= kExactMatchRange) continue;
    const bool isFirstGeneral = !choice && profile->gameOverride == GameID::Default;
    const bool holdsPanel = now.NeedsPanel() && profile->gameOverride != GameID::Hazel &&
                            profile->puzzleStyle == Profile::PuzzleStyle::SidePanel;
    // A general profile is taken only while nothing is chosen, but a fitting special one replaces
    // any earlier choice. So the first general profile loses to a special one wherever that stands
    // in the list, and the last special one wins.
    if (isFirstGeneral || now.IsMeantFor(*profile) || holdsPanel) choice = profile;
  }
  return choice;
}

// The nearest profile made for a wider (+1) or a narrower (-1) screen.
const Profile* Neighbour(const Profiles& profiles, const Situation& now, float direction) {
  // Positive only on the side asked for: with a screen of 0.6 and direction -1, a profile of 0.5
  // lies at 0.1 and one of 0.75 at -0.15, which is skipped.
  const auto distance = [&](const Profile* p) { return (p->aspectRatio - now.aspect) * direction; };
  const Profile* nearest = nullptr;
  for (const Profile* profile : profiles) {
    if (!profile || distance(profile) <= 0) continue;
    if (profile->gameOverride != GameID::Default && !now.IsMeantFor(*profile)) continue;
    // Between profiles of equal aspect ratio, the edition's own one wins over the general one.
    if (!nearest || distance(profile) < distance(nearest) ||
        (profile->aspectRatio == nearest->aspectRatio && profile->gameOverride == now.edition)) {
      nearest = profile;
    }
  }
  return nearest;
}

}  // namespace

Vec3 ContentFitter::GetRelativePosition(Vec3 position, Profile::PivotPoint pivot) {
  // Indexed by PivotPoint, so the order must follow that enum. TopLeft is {-1, 1}: with a visible
  // maximum of (3, 5) it shifts the position by (-3, 5).
  constexpr Vec2 kPivots[] = {{0, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
  return position + ToVec3(Camera::VisibleRect().max * kPivots[static_cast<int>(pivot)]);
}

void ContentFitter::UpdateTransform() {
  const Situation now = CurrentSituation();
  const Profile* const exact = ExactMatch(profiles_, now);
  const Profile* below = exact ? exact : Neighbour(profiles_, now, -1);
  const Profile* above = exact ? exact : Neighbour(profiles_, now, +1);
  if (!below && !above) return DebugLog("profile is null");
  if (!below) below = above;
  if (!above) above = below;

  const float span = above->aspectRatio - below->aspectRatio;
  // Between profiles of 0.5 and 0.75, a screen of 0.6 gives 0.4. An exact match or a one-sided
  // neighbour makes both ends the same profile, and the zero span must not be divided by.
  const float t = span > 0 ? (now.aspect - below->aspectRatio) / span : 0;
  Object().SetPosition(
      GetRelativePosition(Lerp(below->position, above->position, t), below->pivot));
  Object().SetScale(Lerp(below->scale, above->scale, t));
}

void ContentFitter::Start() {
  for (Profile* profile : Object().GetAllInChildren<Profile>()) {
    if (profile->IsRunning()) profiles_.emplace_back(profile);
  }
  // Comes last because the base class adapts at once, which already reads the gathered profiles.
  AspectFollower::Start();
}

}  // namespace lanternfold
