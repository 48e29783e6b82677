#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/affine.h"
#include "engine/scene/component.h"

namespace lanternfold {

// A node of the scene tree: a place, a box centred on that place, components and children.
// y points up. Sprites, texts and colliders fill the box, which is one unit square until sized.
class SceneObject final : public Destructible {
 public:
  ~SceneObject();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // The tree. Every object but the stage's root has a parent.
  SceneObject& AddChild(std::string name = {});
  SceneObject* Parent() const { return parent_; }
  void SetParent(SceneObject& parent);  // Keeps the local placement; becomes the last child.
  std::vector<SceneObject*> Children() const;
  SceneObject* FindDescendant(std::string_view name) const;
  bool IsWithin(const SceneObject& ancestor) const;  // An object is within itself.

  // Handles and lookups lose the object and all below it at once; it is freed at the frame's end.
  void Destroy();
  void DestroyChildren();
  // Moves the object to the top of the tree, where scene loads pass it by.
  void KeepAcrossScenes();

  // Components. T may be an interface. "InChildren" starts with this object and goes depth first.
  template <class T, class... Arguments>
  T& Add(Arguments&&... arguments) {
    auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T& added = *component;
    Attach(std::move(component), FrameHooks::Of<T>());
    return added;
  }
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      T* match = dynamic_cast<T*>(component.get());
      if (match && !component->IsDestroyed()) return match;
    }
    return nullptr;
  }
  template <class T>
  T* GetInChildren() const {
    if (T* own = Get<T>()) return own;
    for (const auto& child : children_) {
      if (T* match = child->GetInChildren<T>()) return match;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> matches;
    VisitComponents([&](Component& component) {
      if (T* match = dynamic_cast<T*>(&component)) matches.push_back(match);
    });
    return matches;
  }
  template <class T>
  T* GetInParents() const {
    T* own = Get<T>();
    return own || !parent_ ? own : parent_->GetInParents<T>();
  }

  // Placement within the parent. Scale 0 hides the subtree and stops its hits.
  Vec3 Position() const { return position_; }
  SceneObject& SetPosition(Vec3 position);
  float Rotation() const { return rotation_; }
  SceneObject& SetRotation(float degreesAnticlockwise);
  Vec2 Scale() const { return scale_; }
  SceneObject& SetScale(Vec2 scale);
  SceneObject& SetScale(float scale) { return SetScale({scale, scale}); }
  Vec2 Size() const { return size_; }
  SceneObject& SetSize(Vec2 size);
  SceneObject& SetWidth(float width) { return SetSize({width, size_.y}); }
  SceneObject& SetHeight(float height) { return SetSize({size_.x, height}); }
  Rect Box() const { return Rect::Around({}, size_); }
  SceneObject& Fill(const Rect& rectInParent);  // Sets the size and x and y.

  Affine ToParent() const { return Affine::From(position_.XY(), rotation_, scale_); }
  Affine ToWorld() const;
  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec2 world);  // Keeps z.
  Vec2 WorldToLocal(Vec2 world) const;

  // An inactive subtree is not drawn, hit, updated, laid out or found by Find.
  bool IsActive() const { return active_; }
  bool IsActiveInTree() const { return activeInTree_; }
  SceneObject& SetActive(bool active);

  // Fades the whole subtree. It does not stop hits.
  float Opacity() const { return opacity_; }
  SceneObject& SetOpacity(float opacity);

  // Cuts the drawing and the hits of the subtree to this object's box.
  bool ClipsToBox() const { return clipsToBox_; }
  SceneObject& SetClipsToBox(bool clips);

  // Makes the subtree a layer: it sorts as one piece at `order`, and within it later siblings
  // cover earlier ones, whatever their own orders. A layer within a layer sorts on its own.
  std::optional<int> LayerOrder() const { return layerOrder_; }
  SceneObject& SetLayerOrder(int order);

 private:
  friend class SceneTree;
  friend class DrawList;

  SceneObject(SceneObject* parent, std::string name);

  void Attach(std::unique_ptr<Component> component, FrameHooks hooks);
  void VisitComponents(const std::function<void(Component&)>& visit) const;
  void RefreshActiveInTree();
  template <class T>
  SceneObject& Restyle(T& field, T value);

  std::string name_;
  SceneObject* parent_;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 position_;
  float rotation_ = 0;
  Vec2 scale_{1, 1};
  Vec2 size_{1, 1};
  float opacity_ = 1;
  std::optional<int> layerOrder_;
  bool active_ = true;
  bool activeInTree_ = true;
  bool clipsToBox_ = false;
  bool keptAcrossScenes_ = false;
};

}  // namespace lanternfold
