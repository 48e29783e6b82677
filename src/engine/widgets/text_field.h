#pragma once

#include <functional>
#include <string>

#include "engine/input/key_receiver.h"
#include "engine/text/text.h"
#include "engine/widgets/line_editor.h"

namespace lanternfold {

// A one-line field with a caret, a selection and the clipboard. A press gives it the keyboard;
// Return, Escape, Tab or a press elsewhere ends the editing.
class TextField : public KeyReceiver {
 public:
  const std::string& GetText() const { return editor_.GetText(); }
  void SetText(std::string_view text);  // Fires no event.

  void Start() override;
  void LateUpdate() override;
  void OnPointerDown() override;
  void OnPointerUp() override { selecting_ = false; }
  void OnKeyPressed(const KeyChanged& press) override;
  void OnFocusLost() override;

  std::function<void(const std::string& text)> onValueChanged;
  std::function<void(const std::string& text)> onEndEdit;
  std::function<void(const std::string& text)> onSubmit;  // Return, after onEndEdit.
  bool readOnly = false;                                  // The text can still be copied.

  // The parts. The first three lie in `window`, which cuts them off.
  Text* label = nullptr;
  SceneObject* caret = nullptr;
  SceneObject* selection = nullptr;
  SceneObject* window = nullptr;
  SceneObject* placeholder = nullptr;  // Shown while the field is empty.
  SceneObject* focusRing = nullptr;

 private:
  void Edit(const KeyChanged& press);
  void RunShortcut(Key key);
  void MoveCaret(const KeyChanged& press);
  float WidthUpTo(std::size_t offset) const;
  std::size_t OffsetUnderPointer() const;

  LineEditor editor_;
  float scroll_ = 0;
  double caretMovedAt_ = 0;
  bool selecting_ = false;
};

}  // namespace lanternfold
