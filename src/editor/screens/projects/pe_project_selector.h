#pragma once

#include "engine/text/text.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/text_field.h"

namespace lanternfold {

// Opens one of the workspace's projects, or a new one, and returns to the main menu.
class PE_ProjectSelector : public Component {
 public:
  void InitializeDropdown();
  void LoadProject();
  void CreateNew();

  void Start() override { InitializeDropdown(); }

  Dropdown* projectDropdown = nullptr;
  TextField* newProjectField = nullptr;
  Text* refusal = nullptr;  // Says why a name was not taken.
};

// Writes the open project's name on a label.
class PE_ProjectName : public Component {
 public:
  explicit PE_ProjectName(Text& label) : projectName_(label) {}

  void Start() override;

 private:
  Text& projectName_;
};

}  // namespace lanternfold
