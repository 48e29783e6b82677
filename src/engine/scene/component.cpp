/*
 * Forwards a component's requests to the running stage: resting, waking and destruction go to its
 * tree, routines to its scheduler.
 */
#include "engine/scene/component.h"

#include "engine/stage.h"

namespace lanternfold {

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // IsRunning returns a stored answer, which would stay out of date if it were not worked out
  // again here.
  RefreshRunning();
  Stage::Current().Tree().InvalidateLayout();
}

void Component::RefreshRunning() {
  running_ = enabled_ && object_->IsActiveInTree() && !IsDestroyed();
}

void Component::Rest() { Stage::Current().Tree().Rest(*this); }

void Component::RestUntilInput() { Stage::Current().Tree().RestUntilInput(*this); }

void Component::RestUntilResize() { Stage::Current().Tree().RestUntilResize(*this); }

void Component::WakeAt(double time) { Stage::Current().Tree().WakeAt(*this, time); }

void Component::Wake() {
  // A component that is not at rest skips the stage lookup, so calling this repeatedly costs
  // little.
  if (resting_) Stage::Current().Tree().Wake(*this);
}

void Component::Destroy() { Stage::Current().Tree().Destroy(*this); }

void Component::StartRoutine(Routine routine) {
  Stage::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() { Stage::Current().Routines().StopAllOf(*this); }

}  // namespace lanternfold
