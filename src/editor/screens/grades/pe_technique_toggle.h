#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace lanternfold {

// One answer to "may a puzzle use this technique?". Its object carries a Toggle.
class PE_TechniqueToggle : public Component {
 public:
  enum class ToggleState { Required, Allowed, Rejected };

  explicit PE_TechniqueToggle(ToggleState answer) : state(answer) {}

  // The codes of the toggles below `panel` that are on and give this answer, shown or not.
  static std::vector<std::string> CodesIn(const SceneObject& panel, ToggleState state);

  bool IsOn() const;

  // A generator cannot require a technique, so in its scene two answers are left.
  void Start() override;

  std::string techniqueCode;
  const ToggleState state;
};

// The toggles of one technique, among its children. Exactly one of them is on.
class PE_TechniqueToggleGroup : public Component {
 public:
  explicit PE_TechniqueToggleGroup(std::string code) : techniqueCode(std::move(code)) {}

  void Choose(PE_TechniqueToggle::ToggleState state);

  void OnCreated() override;

  const std::string techniqueCode;
};

}  // namespace lanternfold
