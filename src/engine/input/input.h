#pragma once

#include "engine/math/vector.h"

namespace lanternfold {

class SceneObject;

// Keys by their place: Shift+1 is still Digit1. Digits and letters are in order.
// clang-format off
enum class Key {
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Up, Down, Left, Right, Home, End, PageUp, PageDown,
  Space, Return, Escape, Tab, Backspace, Delete,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  Other,
};
// clang-format on

constexpr Key operator+(Key key, int steps) {
  return static_cast<Key>(static_cast<int>(key) + steps);
}

enum class MouseButton { Primary, Secondary };

// The state of the keyboard and the pointer in this frame. A frame holds at most one press or
// release and the rest wait their turn, so the fastest typing keeps its order and its modifiers.
// A touch acts as the primary button.
namespace Input {

// While a text field has the focus, it swallows all keys and these report none.
bool WasPressed(Key key);
bool IsHeld(Key key);
bool WasReleased(Key key);
bool IsAnyKeyHeld();
// A key went down or up in this frame. Without one, no key can have been pressed or released.
bool DidAnyKeyChange();
bool IsShiftHeld();
bool IsControlHeld();
bool IsAltHeld();
bool IsTyping();

bool WasPressed(MouseButton button);
bool IsHeld(MouseButton button);
bool WasReleased(MouseButton button);
int TouchCount();

Vec2 PointerPosition();  // In world units.
float WheelDelta();      // 0.1 a notch; positive away from the player.

// The object of the topmost collider under the pointer, or null.
SceneObject* HoveredObject();

// The press in progress became a drag: its release will not be a click.
void CancelClick();

}  // namespace Input
}  // namespace lanternfold
