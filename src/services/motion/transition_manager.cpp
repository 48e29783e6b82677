/*
 * Keeps a queue whose front transition supplies the current value. Each one is timed when it is
 * added, through its delay, and Update merely removes the finished front and runs the actions once
 * the queue is empty.
 */
#include "services/motion/transition_manager.h"

#include <algorithm>
#include <utility>

namespace lanternfold {

void TransitionManager::AddTransition(Transition transition) {
  // With 2 seconds still queued, a delay of 0.5 becomes 2.5. The queued times already contain
  // their waiting, hence the longest rather than the sum.
  transition.SetDelay(transition.GetDelay() + GetTimeLeft());
  endVector_ = transition.GetEndingPosition();
  transitions_.push_back(transition);
}

void TransitionManager::Clear() {
  // Must precede the clearing, since the value comes from the front transition.
  endVector_ = GetVector();
  transitions_.clear();
  onEnd_.clear();
  isPaused_ = false;
}

void TransitionManager::Pause() {
  isPaused_ = true;
  for (Transition& transition : transitions_) transition.Pause();
}

void TransitionManager::Unpause() {
  isPaused_ = false;
  for (Transition& transition : transitions_) transition.Unpause();
}

float TransitionManager::GetTimeLeft() const {
  float longest = 0;
  for (const Transition& queued : transitions_) longest = std::max(longest, queued.GetTimeLeft());
  return longest;
}

void TransitionManager::Update() {
  if (IsFinished() || !transitions_.front().IsFinished()) return;
  transitions_.erase(transitions_.begin());
  if (!IsFinished()) return;
  // Taken out first: an action may queue the next move and its actions.
  for (const OnTransitionEnd& action : std::exchange(onEnd_, {})) action();
}

}  // namespace lanternfold
