/*
 * Rebuild walks the scene, carrying transform, clip, opacity and depth down to the children, and
 * sorts what it finds into drawables and colliders, back to front. TakeIn is the short way for
 * items whose looks changed but whose place in the order did not. Both add to one damaged area,
 * which TakeDamage hands out and clears, so that Paint need cover no more than that. Paint and
 * ObjectAt use the stored looks, which are as fresh as the last Rebuild or TakeIn.
 */
#include "engine/draw/draw_list.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/camera.h"
#include "engine/scene/hook.h"

namespace lanternfold {
namespace {

// Smoothing and snapping may touch pixels just outside a drawable's bounds.
constexpr float kPixelSlack = 2;

Rect WholeScreen() {
  const Resolution screen = Camera::ScreenSize();
  return {{}, {static_cast<float>(screen.width), static_cast<float>(screen.height)}};
}

Rect Rounded(const Rect& rect) {
  return {{std::round(rect.min.x), std::round(rect.min.y)},
          {std::round(rect.max.x), std::round(rect.max.y)}};
}

}  // namespace

bool DrawList::Depth::IsBehind(const Depth& other) const {
  // Within one order the larger z lies further back, hence the swapped operands: z 5 is behind z
  // 1. A Rebuild gives no two items the same placeInLayer, so nothing ties and the unstable sort
  // has one outcome.
  return std::tie(order, other.z, age, placeInLayer) <
         std::tie(other.order, z, other.age, other.placeInLayer);
}

Rect DrawList::Looks::OnScreen() const {
  return toScreen.Map(bounds).Grown(kPixelSlack).Intersected(clip);
}

void DrawList::Rebuild(const SceneObject& root) {
  ++revision_;
  const std::vector<Item> before = std::exchange(drawables_, {});
  drawables_.reserve(before.size());
  colliders_.clear();
  nextPlaceInLayer_ = 0;
  Collect(root, {.toScreen = Camera::WorldToScreen(), .clip = WholeScreen()});

  for (auto* items : {&drawables_, &colliders_}) {
    std::sort(items->begin(), items->end(),
              [](const Item& a, const Item& b) { return a.depth.IsBehind(b.depth); });
  }
  // Must follow the sort, since the places are indices into the sorted lists.
  const Places placeBefore = std::exchange(drawableAt_, PlacesOf(drawables_));
  colliderAt_ = PlacesOf(colliders_);
  DamageDifferences(before, placeBefore);
}

DrawList::Places DrawList::PlacesOf(const std::vector<Item>& items) {
  Places places(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) places[items[i].looks.serial] = i;
  return places;
}

bool DrawList::TakeIn(std::span<Component* const> restyled) {
  if (restyled.empty()) return true;
  // All updates are gathered before any is applied, so an early false leaves items, damage and
  // revision as they were.
  std::vector<std::pair<Item*, Looks>> updates;
  updates.reserve(restyled.size());
  for (Component* component : restyled) {
    SortedComponent* const sorted = component->AsSorted();
    if (!sorted || !sorted->IsRunning()) return false;
    const Drawable* const drawable = sorted->AsDrawable();
    if (drawable && !drawable->IsVisible()) return false;
    const Places& places = drawable ? drawableAt_ : colliderAt_;
    const auto place = places.find(sorted->Serial());
    // Leaving out what was not in the picture is decided only while making it.
    if (place == places.end()) return false;
    Item* const item = &(drawable ? drawables_ : colliders_)[place->second];
    Looks looks = item->looks;
    looks.revision = sorted->Revision();
    looks.bounds = sorted->Bounds();
    if (looks.OnScreen().IsEmpty()) return false;
    updates.emplace_back(item, looks);
  }

  ++revision_;
  for (auto& [item, looks] : updates) {
    if (item->looks == looks) continue;
    if (item->component->AsDrawable()) {
      // Both areas need paint: the old one to uncover what lay behind, the new one to show the
      // item.
      damage_ = damage_.United(item->looks.OnScreen()).United(looks.OnScreen());
    }
    item->looks = looks;
  }
  return true;
}

void DrawList::Collect(const SceneObject& object, Context context) {
  if (!object.IsActive() || object.IsDestroyed()) return;
  context.toScreen = context.toScreen * object.ToParent();
  // Drops objects squeezed to no area, along with their children. ObjectAt relies on this when it
  // inverts the stored transform without a check.
  if (!std::isnormal(context.toScreen.Determinant())) return;
  context.opacity *= object.Opacity();
  context.z += object.Position().z;
  if (object.ClipsToBox()) {
    context.clip = context.clip.Intersected(Rounded(context.toScreen.Map(object.Box())));
    if (context.clip.IsEmpty()) return;
  }
  // An inner layer replaces the outer one for its whole subtree. Items in a layer share order, z
  // and an age of 0, so placeInLayer alone sorts them: parents behind children, earlier siblings
  // behind later ones.
  if (object.LayerOrder()) context.layer = Depth{*object.LayerOrder(), context.z};

  for (const auto& component : object.components_) Add(*component, context);
  for (const auto& child : object.children_) Collect(*child, context);
}

void DrawList::Add(Component& component, const Context& context) {
  auto* const sorted = component.AsSorted();
  if (!sorted || !sorted->IsRunning()) return;
  const Drawable* const drawable = sorted->AsDrawable();
  // Opacity and visibility matter to drawables only, so a collider on a fully faded object can
  // still be hit.
  if (drawable && (context.opacity <= 0 || !drawable->IsVisible())) return;

  const Looks looks{sorted->Serial(), sorted->Revision(), context.toScreen,
                    sorted->Bounds(), context.clip,       context.opacity};
  if (looks.OnScreen().IsEmpty()) return;

  Depth depth = context.layer.value_or(Depth{sorted->SortingOrder(), context.z, sorted->Serial()});
  depth.placeInLayer = nextPlaceInLayer_++;
  (drawable ? drawables_ : colliders_).push_back({sorted, depth, looks});
}

void DrawList::DamageDifferences(const std::vector<Item>& before, const Places& placeBefore) {
  // An item is spared when it looks the same and has not passed one that was in front of it.
  std::vector<bool> spared(before.size());
  std::size_t frontmostSpared = 0;
  // If A, B, C becomes A, C, B with the same looks, A and C are spared at old places 0 and 2. B,
  // at old place 1, is now below the frontmost spared place, so its area is painted again.
  for (const Item& item : drawables_) {
    const auto old = placeBefore.find(item.looks.serial);
    if (old != placeBefore.end() && old->second >= frontmostSpared &&
        before[old->second].looks == item.looks) {
      frontmostSpared = old->second;
      spared[old->second] = true;
    } else {
      damage_ = damage_.United(item.looks.OnScreen());
    }
  }
  // What was not spared also damages its old area, which covers items that have left the picture.
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (!spared[i]) damage_ = damage_.United(before[i].looks.OnScreen());
  }
}

void DrawList::SetBackgroundColor(Color color) {
  if (std::exchange(background_, color) != color) DamageEverything();
}

void DrawList::DamageEverything() { damage_ = WholeScreen(); }

Rect DrawList::TakeDamage() {
  const Rect damage = std::exchange(damage_, {});
  // Growing by half a point before rounding takes in partly covered pixels: an area from 10.6 to
  // 20.2 becomes 10 to 21.
  return damage.IsEmpty() ? damage : Rounded(damage.Grown(0.5f)).Intersected(WholeScreen());
}

void DrawList::Paint(Painter& painter, const Rect& area) const {
  painter.SetState({}, 1, area);
  painter.FillRect(area, background_.WithAlpha(1));
  for (const Item& item : drawables_) {
    // The handle is tested because a component may be gone since the list was made.
    if (!item.component || !item.looks.OnScreen().Overlaps(area)) continue;
    painter.SetState(item.looks.toScreen, item.looks.opacity, item.looks.clip.Intersected(area));
    RunHook([&] { item.component->AsDrawable()->Draw(painter); });
  }
}

SceneObject* DrawList::ObjectAt(Vec2 screenPoint) const {
  for (auto item = colliders_.rbegin(); item != colliders_.rend(); ++item) {
    const Looks& looks = item->looks;
    // The clip is in screen points but the bounds are in the object's own units, so the point is
    // mapped back for the second test.
    if (looks.clip.Contains(screenPoint) &&
        looks.bounds.Contains(looks.toScreen.Inverse()->Map(screenPoint)) && item->component &&
        item->component->IsRunning()) {
      return &item->component->Object();
    }
  }
  return nullptr;
}

}  // namespace lanternfold
