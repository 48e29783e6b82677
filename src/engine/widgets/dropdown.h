#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/widgets/button.h"

namespace lanternfold {

// A button that shows one of its options and opens a scrolling list of them all. While the list is
// open it takes every press and every key; a press outside or Escape closes it.
class Dropdown : public Button {
 public:
  static constexpr int kNone = -1;

  const std::vector<std::string>& Options() const { return options_; }
  // These two fire no event. New options start on the first; an index out of range means kNone.
  void SetOptions(std::vector<std::string> options);
  void SetValue(int index);
  int Value() const { return value_; }
  std::string ValueText() const;  // Empty for kNone.

  bool IsOpen() const { return list_ != nullptr; }
  void Close();

  void OnClick() override;
  void OnDestroy() override { Close(); }

  std::function<void(int index)> onValueChanged;
  std::string placeholder;  // Shown for kNone.

  // The list holds a ScrollView. A row is a Button with a label, as high as this dropdown.
  Template listTemplate;
  std::function<Button&(SceneObject& parent, bool isChosen)> addRow;

 private:
  void Open();
  void Place(SceneObject& panel) const;
  void Choose(int index);

  std::vector<std::string> options_;
  int value_ = kNone;
  Handle<SceneObject> list_;
};

}  // namespace lanternfold
