#pragma once

#include <string>

#include "engine/layout/layout.h"

namespace lanternfold {

class PackMenuGroup;

// The pack menu: the catalogue's groups, in as many columns as its object's width has room for.
// It takes the height of the longest column.
class PackMenuGroupManager : public Layout {
 public:
  PackMenuGroup& AddPackMenuGroup(const std::string& groupTitle);

  void Start() override { Initialize(); }
  void Arrange() override;

 private:
  void Initialize();
};

}  // namespace lanternfold
