#pragma once

#include <memory>

namespace lanternfold {

// Base of everything that a Handle can point at.
class Destructible {
 public:
  Destructible(const Destructible&) = delete;
  Destructible& operator=(const Destructible&) = delete;

  // True from the call of Destroy on. The memory itself stays until the frame's end.
  bool IsDestroyed() const { return !*alive_; }

 protected:
  Destructible() = default;
  ~Destructible() { MarkDestroyed(); }

  void MarkDestroyed() { *alive_ = false; }

 private:
  template <class>
  friend class Handle;

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A pointer to a scene object or a component that reads empty once its target is destroyed.
// A plain pointer is enough for a target that lives as long as its holder, such as a child.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target) : target_(target) {
    if (target) alive_ = static_cast<const Destructible*>(target)->alive_;
  }

  T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return Get(); }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace lanternfold
