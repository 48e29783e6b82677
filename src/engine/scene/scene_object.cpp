/*
 * Builds, moves and queries the nodes of the scene tree. A node owns its children and components
 * and points back at its parent, and world placement and activity are worked out along that chain.
 * Setters for looks, size and activity report real changes to the running stage's SceneTree: looks
 * make only the picture stale, the others the layout as well. Destruction also goes through the
 * SceneTree, which marks nodes at once and frees them later.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/stage.h"

namespace lanternfold {
namespace {

SceneTree& Tree() { return Stage::Current().Tree(); }

}  // namespace

SceneObject::SceneObject(SceneObject* parent, std::string name)
    : name_(std::move(name)), parent_(parent), activeInTree_(!parent || parent->activeInTree_) {
  // The mark is enough here, as the child is freed together with its parent. Tree() is out of
  // reach: the first nodes are made while the Stage is still being constructed, before Current()
  // can return it.
  if (parent && parent->IsDestroyed()) MarkDestroyed();
}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::AddChild(std::string name) {
  Tree().InvalidateLayout();
  return *children_.emplace_back(new SceneObject(this, std::move(name)));
}

void SceneObject::SetParent(SceneObject& parent) {
  // This also stops the root, which every attached object is within, so parent_ is not null below.
  if (parent.IsWithin(*this)) throw std::logic_error("An object cannot be put inside itself");
  auto& siblings = parent_->children_;
  const auto self = std::find_if(siblings.begin(), siblings.end(),
                                 [this](const auto& sibling) { return sibling.get() == this; });
  // Ownership leaves the slot first, since erasing a slot that still held the object would delete
  // it.
  std::unique_ptr<SceneObject> owned = std::move(*self);
  siblings.erase(self);
  parent.children_.push_back(std::move(owned));
  parent_ = &parent;
  RefreshActiveInTree();
  Tree().InvalidateLayout();
  if (parent.IsDestroyed()) Destroy();
}

std::vector<SceneObject*> SceneObject::Children() const {
  std::vector<SceneObject*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) {
    if (!child->IsDestroyed()) children.push_back(child.get());
  }
  return children;
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
  for (SceneObject* child : Children()) {
    // With children A (holding an X) and X, in that order, the X inside A is returned.
    if (child->name_ == name) return child;
    if (SceneObject* deeper = child->FindDescendant(name)) return deeper;
  }
  return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void SceneObject::Destroy() { Tree().Destroy(*this); }

void SceneObject::DestroyChildren() {
  for (SceneObject* child : Children()) child->Destroy();
}

void SceneObject::KeepAcrossScenes() {
  // ClearScene reads this flag only on direct children of the root, hence the move.
  keptAcrossScenes_ = true;
  SetParent(Tree().Root());
}

template <class T>
SceneObject& SceneObject::Restyle(T& field, T value) {
  if (field != value) {
    field = value;
    Tree().InvalidatePicture();
  }
  return *this;
}

SceneObject& SceneObject::SetPosition(Vec3 position) { return Restyle(position_, position); }
SceneObject& SceneObject::SetRotation(float degrees) { return Restyle(rotation_, degrees); }
SceneObject& SceneObject::SetScale(Vec2 scale) { return Restyle(scale_, scale); }
SceneObject& SceneObject::SetOpacity(float opacity) { return Restyle(opacity_, opacity); }
SceneObject& SceneObject::SetClipsToBox(bool clips) { return Restyle(clipsToBox_, clips); }
// The optional gives Restyle the same T from both arguments. Order 0 differs from no order, so it
// too makes a layer.
SceneObject& SceneObject::SetLayerOrder(int order) {
  return Restyle(layerOrder_, std::optional(order));
}

SceneObject& SceneObject::SetSize(Vec2 size) {
  if (size_ != size) {
    size_ = size;
    Tree().InvalidateLayout();
  }
  return *this;
}

SceneObject& SceneObject::Fill(const Rect& rectInParent) {
  return SetSize(rectInParent.Size()).SetPosition(ToVec3(rectInParent.Centre(), position_.z));
}

SceneObject& SceneObject::SetActive(bool active) {
  if (active_ != active) {
    active_ = active;
    RefreshActiveInTree();
    Tree().InvalidateLayout();
  }
  return *this;
}

Affine SceneObject::ToWorld() const {
  // The own placement applies first: at (1, 0) in a parent at (10, 0) with scale 2, the object
  // lands at (12, 0) in the parent's surroundings.
  return parent_ ? parent_->ToWorld() * ToParent() : ToParent();
}

Vec3 SceneObject::WorldPosition() const {
  float z = 0;
  for (const SceneObject* object = this; object; object = object->parent_) z += object->position_.z;
  return ToVec3(ToWorld().origin, z);
}

void SceneObject::SetWorldPosition(Vec2 world) {
  SetPosition(ToVec3(parent_->WorldToLocal(world), position_.z));
}

Vec2 SceneObject::WorldToLocal(Vec2 world) const {
  const std::optional<Affine> toLocal = ToWorld().Inverse();
  // Without an inverse the answer is the origin, so SetWorldPosition then puts the object at its
  // parent's origin.
  return toLocal ? toLocal->Map(world) : Vec2{};
}

void SceneObject::Attach(std::unique_ptr<Component> component, FrameHooks hooks) {
  // The component is owned before Register, which may run OnCreated at once and so may look it up
  // or add others.
  Tree().Register(*components_.emplace_back(std::move(component)), *this, hooks);
}

void SceneObject::VisitComponents(const std::function<void(Component&)>& visit) const {
  for (const auto& component : components_) {
    if (!component->IsDestroyed()) visit(*component);
  }
  for (const auto& child : children_) child->VisitComponents(visit);
}

void SceneObject::RefreshActiveInTree() {
  // Set before the walk down, because each child reads its parent's value. A child keeps its own
  // active_ under an inactive parent and comes back with it.
  activeInTree_ = active_ && parent_->activeInTree_;
  for (const auto& component : components_) component->RefreshRunning();
  for (const auto& child : children_) child->RefreshActiveInTree();
}

}  // namespace lanternfold
