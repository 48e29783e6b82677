#include "platform/key_map.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <array>
#include <optional>

namespace lanternfold {
namespace {

// Qt names a key by what it types, so Shift+1 arrives as "!". The PC keyboard's scan codes tell
// the place; X11 and Wayland report them plus 8.
std::optional<int> ScanCode(const QKeyEvent& event) {
  const QString system = QGuiApplication::platformName();
  const int code = static_cast<int>(event.nativeScanCode());
  if (system == "xcb" || system.startsWith("wayland")) return code - 8;
  if (system == "windows") return code;
  return std::nullopt;
}

std::optional<Key> DigitOrShiftAt(int code) {
  constexpr std::array kRow{11, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  constexpr std::array kKeypad{82, 79, 80, 81, 75, 76, 77, 71, 72, 73};
  for (int digit = 0; digit <= 9; ++digit) {
    if (code == kRow[digit]) return Key::Digit0 + digit;
    if (code == kKeypad[digit]) return Key::Keypad0 + digit;
  }
  // With Shift held, some layouts name Alt "Meta".
  if (code == 56) return Key::LeftAlt;
  if (code == 54) return Key::RightShift;
  if (code == 97) return Key::RightControl;
  return std::nullopt;
}

std::optional<Key> LetterAt(int code) {
  constexpr std::array<std::pair<int, std::string_view>, 3> kRows{
      {{16, "QWERTYUIOP"}, {30, "ASDFGHJKL"}, {44, "ZXCVBNM"}}};
  for (const auto& [first, letters] : kRows) {
    if (code >= first && code < first + std::ssize(letters)) {
      return Key::A + (letters[code - first] - 'A');
    }
  }
  return std::nullopt;
}

std::optional<Key> Named(int name) {
  if (name >= Qt::Key_0 && name <= Qt::Key_9) return Key::Digit0 + (name - Qt::Key_0);
  if (name >= Qt::Key_A && name <= Qt::Key_Z) return Key::A + (name - Qt::Key_A);
  constexpr std::pair<int, Key> kNames[] = {
      {Qt::Key_Up, Key::Up},         {Qt::Key_Down, Key::Down},
      {Qt::Key_Left, Key::Left},     {Qt::Key_Right, Key::Right},
      {Qt::Key_Home, Key::Home},     {Qt::Key_End, Key::End},
      {Qt::Key_PageUp, Key::PageUp}, {Qt::Key_PageDown, Key::PageDown},
      {Qt::Key_Space, Key::Space},   {Qt::Key_Return, Key::Return},
      {Qt::Key_Enter, Key::Return},  {Qt::Key_Escape, Key::Escape},
      {Qt::Key_Back, Key::Escape},   {Qt::Key_Tab, Key::Tab},
      {Qt::Key_Backtab, Key::Tab},   {Qt::Key_Backspace, Key::Backspace},
      {Qt::Key_Delete, Key::Delete}, {Qt::Key_Shift, Key::LeftShift},
      {Qt::Key_Alt, Key::LeftAlt},   {Qt::Key_Control, Key::LeftControl},
  };
  for (const auto& [qtName, key] : kNames) {
    if (name == qtName) return key;
  }
  return std::nullopt;
}

// Letters go by their label, so that Control+Z is where a layout shows it. Only a layout without
// Latin letters falls back on their places.
Key KeyOf(const QKeyEvent& event) {
  const std::optional<int> code = ScanCode(event);
  std::optional<Key> key = code ? DigitOrShiftAt(*code) : std::nullopt;
  if (!key) key = Named(event.key());
  if (!key && code) key = LetterAt(*code);
  return key.value_or(Key::Other);
}

}  // namespace

KeyChanged TranslateKey(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  return {
      .key = KeyOf(event),
      .down = event.type() == QEvent::KeyPress,
      .text = event.text().toStdString(),
      .isRepeat = event.isAutoRepeat(),
      .shift = modifiers.testFlag(Qt::ShiftModifier),
      // Control with Alt is how some systems report AltGr, which types.
      .control = modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier)};
}

}  // namespace lanternfold
