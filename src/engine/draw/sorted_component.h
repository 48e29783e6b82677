#pragma once

#include <cstdint>
#include <utility>

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace lanternfold {

class Drawable;

// What drawables and colliders share: an area, and a place in the one order from back to front.
// That order goes by sorting order, then by z (smaller is nearer), then by age (newer is nearer).
class SortedComponent : public Component {
 public:
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order);

  // The area covered, in the object's own units.
  virtual Rect Bounds() const = 0;

  // Grows with every change of looks.
  std::uint32_t Revision() const { return revision_; }

 protected:
  // Asks for the area to be painted again. Whatever decides whether it is drawn at all, or where it
  // goes in the order, is noticed as well.
  void Invalidate();

  // Runs after every change of looks, for a kind whose looks others follow.
  virtual void OnLooksChanged() {}

  // Stores a field that the looks depend on. True when it differed.
  template <class T>
  bool Change(T& field, T value) {
    if (field == value) return false;
    field = std::move(value);
    Invalidate();
    return true;
  }

 private:
  friend class DrawList;

  SortedComponent* AsSorted() final { return this; }
  virtual const Drawable* AsDrawable() const { return nullptr; }

  int sortingOrder_ = 0;
  std::uint32_t revision_ = 0;
};

}  // namespace lanternfold
