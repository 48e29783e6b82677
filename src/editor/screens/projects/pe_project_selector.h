#pragma once

#include "engine/layout/layout.h"
#include "engine/text/text.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/text_field.h"

namespace lanternfold {

// Opens one of the workspace's projects, or a new one, and returns to the main menu.
class PE_ProjectSelector : public Component {
 public:
  static constexpr const char* kNameNeeds = "Its name needs four characters or more.";

  void InitializeDropdown();
  void LoadProject();
  void CreateNew();
  // Tells at once why a new name being typed could never be taken.
  void CheckName();

  void Start() override { InitializeDropdown(); }

  Dropdown* projectDropdown = nullptr;
  TextField* newProjectField = nullptr;
  Text* refusal = nullptr;  // What a name needs, or why one was not taken.

 private:
  bool showsRefusal_ = false;
};

// Writes the open project's name on a label of one line. A name too wide for it is shortened at its
// end, where an ellipsis stands for the rest.
class PE_ProjectName : public Layout {
 public:
  explicit PE_ProjectName(Text& label) : projectName_(label) {}

  void Start() override;
  void Arrange() override;

 private:
  Text& projectName_;
  Vec2 arrangedFor_{-1, -1};  // The box that the label's text was shortened for.
};

}  // namespace lanternfold
