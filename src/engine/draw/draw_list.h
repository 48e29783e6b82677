#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/draw/drawable.h"

namespace lanternfold {

// The scene flattened into back-to-front order: what is painted, what can be hit, and which area
// of the screen differs from the picture painted last.
class DrawList {
 public:
  void Rebuild(const SceneObject& root);
  // Updates the looks of components that are in the picture and stay in it, with nothing else
  // changed. False, with nothing done, when the picture must be made again instead.
  bool TakeIn(std::span<Component* const> restyled);

  void SetBackgroundColor(Color color);
  void DamageEverything();
  // The area that changed since the last call, in whole screen points. Empty when none did.
  Rect TakeDamage();
  void Paint(Painter& painter, const Rect& area) const;

  // The object of the topmost collider at a screen point, or null.
  SceneObject* ObjectAt(Vec2 screenPoint) const;
  // Grows whenever what is drawn or hit may have changed.
  std::uint64_t Revision() const { return revision_; }

 private:
  struct Depth {
    int order = 0;
    float z = 0;
    std::uint64_t age = 0;
    int placeInLayer = 0;

    bool IsBehind(const Depth& other) const;
  };

  // What an object inherits from its ancestors.
  struct Context {
    Affine toScreen;
    Rect clip;
    float opacity = 1;
    float z = 0;
    std::optional<Depth> layer;
  };

  // All that the pixels of one drawable, or the area of one collider, depend on.
  struct Looks {
    std::uint64_t serial;
    std::uint32_t revision;
    Affine toScreen;
    Rect bounds;
    Rect clip;
    float opacity;

    Rect OnScreen() const;
    friend bool operator==(const Looks&, const Looks&) = default;
  };

  struct Item {
    Handle<SortedComponent> component;
    Depth depth;
    Looks looks;
  };

  // Where each item stands in its list, by serial.
  using Places = std::unordered_map<std::uint64_t, std::size_t>;

  void Collect(const SceneObject& object, Context context);
  void Add(Component& component, const Context& context);
  void DamageDifferences(const std::vector<Item>& before, const Places& placeBefore);
  static Places PlacesOf(const std::vector<Item>& items);

  std::vector<Item> drawables_, colliders_;
  // A change of looks finds its item without a walk through the whole picture, whose memory an idle
  // frame has mostly let go of.
  Places drawableAt_, colliderAt_;
  Color background_ = kBlack;
  Rect damage_;
  int nextPlaceInLayer_ = 0;
  std::uint64_t revision_ = 0;
};

}  // namespace lanternfold
