/*
 * Turns queued host events into the input state of a frame and into hook calls. BeginFrame clears
 * the changes of the frame before, then applies events in order until an Apply returns true, and
 * leaves the rest queued. Pointer events update the hover, and the primary button acts on whatever
 * is hovered at that point in the queue.
 */
#include "engine/input/input_router.h"

#include "engine/draw/draw_list.h"
#include "engine/scene/scene_tree.h"

namespace lanternfold {
namespace {

constexpr float kWheelDeltaPerNotch = 0.1f;

}  // namespace

void InputRouter::ReleaseEverything() {
  // A press may still be in the queue, so what is held now is not enough to go by.
  KeyStates keys = keys_;
  // Replays the queue on a copy. If A is held but its release is already queued, the copy ends
  // with A up and no second release is posted.
  for (const InputEvent& event : queue_) {
    if (const auto* change = std::get_if<KeyChanged>(&event)) keys.Set(change->key, change->down);
  }
  for (Key key = Key::Digit0; key <= Key::Other; key = key + 1) {
    if (keys.IsHeld(key)) Post(KeyChanged{key, false});
  }
  // Leaving goes first: the hover is empty once the button's release is applied, so a press in
  // progress ends with OnPointerUp but no OnClick.
  Post(PointerLeft{});
  Post(ButtonChanged{MouseButton::Primary, false});
  Post(ButtonChanged{MouseButton::Secondary, false});
}

void InputRouter::BeginFrame() {
  keys_.pressed = keys_.released = std::nullopt;
  buttons_.pressed = buttons_.released = std::nullopt;
  wheelDelta_ = 0;
  if (!queue_.empty()) tree_.WakeForInput();

  // Things move under a resting pointer too.
  UpdateHover();
  for (bool isFull = false; !isFull && !queue_.empty();) {
    const InputEvent event = std::move(queue_.front());
    queue_.pop_front();
    isFull = std::visit([this](const auto& what) { return Apply(what); }, event);
  }
  // Sent once a frame, after the events, to the object that is hovered by then.
  Send(hovered_, &Component::OnPointerOver);
}

void InputRouter::SetFocus(KeyReceiver* receiver) {
  KeyReceiver* const before = focus_;
  focus_ = receiver;
  // The focus has already moved when the hook runs, so a hook that sets the focus itself is not
  // overwritten.
  if (before && before != receiver) RunHook([&] { before->OnFocusLost(); });
}

bool InputRouter::Apply(const PointerMoved& move) {
  pointer_ = move.position;
  pointerInside_ = true;
  UpdateHover();
  return false;
}

bool InputRouter::Apply(const PointerLeft&) {
  pointerInside_ = false;
  UpdateHover();
  return false;
}

bool InputRouter::Apply(const ButtonChanged& change) {
  // A report of the state the button is already in neither calls hooks nor ends the frame's share.
  if (!buttons_.Set(change.button, change.down)) return false;
  if (change.button == MouseButton::Primary) change.down ? Press() : Release();
  return true;
}

bool InputRouter::Apply(const WheelTurned& turn) {
  wheelDelta_ += turn.notches * kWheelDeltaPerNotch;
  return false;
}

bool InputRouter::Apply(const TouchCountChanged& change) {
  touchCount_ = change.count;
  return false;
}

bool InputRouter::Apply(const KeyChanged& change) {
  // Only presses go to the receiver. Releases still reach the key states, so a key held since
  // before the focus was taken does not stay held.
  if (change.down && HasFocus()) {
    RunHook([&] { focus_->OnKeyPressed(change); });
    return true;
  }
  return !change.isRepeat && keys_.Set(change.key, change.down);
}

void InputRouter::UpdateHover() {
  // Whatever adds, removes, hides or moves a collider also changes the picture, so a resting
  // pointer over a resting picture has the same object under it as before.
  const HoverSearch search{picture_.Revision(), pointer_, pointerInside_};
  if (search == lastHoverSearch_ && !tree_.HasPictureChange()) return;
  lastHoverSearch_ = search;

  SceneObject* const under = pointerInside_ ? picture_.ObjectAt(pointer_) : nullptr;
  SceneObject* const before = hovered_;
  if (under == before) return;
  // Stored before the hooks run, so that they already see the new object through Hovered.
  hovered_ = under;
  Send(before, &Component::OnPointerExit);
  Send(under, &Component::OnPointerEnter);
}

void InputRouter::Press() {
  pressed_ = hovered_;
  clickCancelled_ = false;
  // Focus is dropped before OnPointerDown, so the pressed object can take it in that hook and keep
  // it.
  if (focus_ && !(hovered_ && hovered_->IsWithin(focus_->Object()))) SetFocus(nullptr);
  Send(pressed_, &Component::OnPointerDown);
}

void InputRouter::Release() {
  const Handle<SceneObject> target = std::exchange(pressed_, nullptr);
  // A click needs the release over the object that was pressed, and comes before its OnPointerUp.
  if (target == hovered_ && !clickCancelled_) Send(target, &Component::OnClick);
  Send(target, &Component::OnPointerUp);
}

void InputRouter::Send(SceneObject* target, void (Component::*hook)()) {
  if (target) tree_.CallOn(*target, hook);
}

}  // namespace lanternfold
