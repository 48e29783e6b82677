/*
 * Answers questions about input by passing each on to the router of the current stage. No state is
 * kept here, so a stage must be current, and the answers change as its router works through
 * events.
 */
#include "engine/input/input.h"

#include "engine/camera.h"
#include "engine/stage.h"

namespace lanternfold::Input {
namespace {

InputRouter& Router() { return Stage::Current().Inputs(); }

}  // namespace

// An empty optional equals no key, so a frame without a press gives false for all of them.
bool WasPressed(Key key) { return Router().Keys().pressed == key; }
bool IsHeld(Key key) { return Router().Keys().IsHeld(key); }
bool WasReleased(Key key) { return Router().Keys().released == key; }
bool IsAnyKeyHeld() { return Router().Keys().held.any(); }
bool DidAnyKeyChange() { return Router().Keys().pressed || Router().Keys().released; }
bool IsShiftHeld() { return IsHeld(Key::LeftShift) || IsHeld(Key::RightShift); }
bool IsControlHeld() { return IsHeld(Key::LeftControl) || IsHeld(Key::RightControl); }
bool IsAltHeld() { return IsHeld(Key::LeftAlt) || IsHeld(Key::RightAlt); }
// True only while the receiver with the focus is also running.
bool IsTyping() { return Router().HasFocus(); }

bool WasPressed(MouseButton button) { return Router().Buttons().pressed == button; }
bool IsHeld(MouseButton button) { return Router().Buttons().IsHeld(button); }
bool WasReleased(MouseButton button) { return Router().Buttons().released == button; }
int TouchCount() { return Router().TouchCount(); }

// Converted at each call, not stored with the pointer.
Vec2 PointerPosition() { return Camera::ScreenToWorld(Router().PointerOnScreen()); }
float WheelDelta() { return Router().WheelDelta(); }
SceneObject* HoveredObject() { return Router().Hovered(); }
void CancelClick() { Router().CancelClick(); }

}  // namespace lanternfold::Input
