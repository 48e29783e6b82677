#pragma once

#include "engine/scene/scene_object.h"

namespace lanternfold {

// A component of which one copy lives for the whole run, reached through `instance`:
//
//   class ThemeManager : public Service<ThemeManager> {
//     void OnCreated() override { if (ClaimInstance()) ... }
//   };
template <class Self>
class Service : public Component {
 public:
  static inline Self* instance = nullptr;

  void OnCreated() override { ClaimInstance(); }

  ~Service() override {
    if (isInstance_) instance = nullptr;
  }

 protected:
  // The first copy becomes `instance` and outlives its scene; a later one removes its object.
  bool ClaimInstance() {
    if (instance) {
      Object().Destroy();
      return false;
    }
    instance = static_cast<Self*>(this);
    isInstance_ = true;
    Object().KeepAcrossScenes();
    return true;
  }

 private:
  bool isInstance_ = false;
};

}  // namespace lanternfold
