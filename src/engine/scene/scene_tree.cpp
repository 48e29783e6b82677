/*
 * Takes components from registration through OnCreated, Start and the frame hooks to OnDestroy and
 * release. Objects own the components, while the lists here hold plain pointers, so destruction
 * has two stages: Destroy marks and queues, then NotifyDestroyed and FreeDestroyed run once no
 * hook is under way. Serials rise with each registration and keep the component and frame lists
 * sorted, which lookups and re-entry after a rest rely on. Components at rest leave the frame
 * lists until input, a resize, an alarm or a direct Wake brings them back.
 */
#include "engine/scene/scene_tree.h"

#include <algorithm>

namespace lanternfold {

SceneTree::SceneTree() : root_(new SceneObject(nullptr, "Root")) {
  // Built by hand rather than with AddChild, which needs Stage::Current() and would throw while
  // the Stage is still constructing this tree.
  scene_ = root_->children_.emplace_back(new SceneObject(root_.get(), "Scene")).get();
}

void SceneTree::Register(Component& component, SceneObject& object, FrameHooks hooks) {
  component.object_ = &object;
  component.serial_ = ++lastSerial_;
  component.RefreshRunning();
  component.hooks_ = hooks;
  component.inFrameLists_ = true;
  components_.push_back(&component);
  if (hooks.update) updating_.push_back(&component);
  if (hooks.lateUpdate) lateUpdating_.push_back(&component);
  uncreated_.push_back(&component);
  unstarted_.push_back(&component);
  InvalidateLayout();
  // Comes before CreatePending, so a component added to a destroyed object gets neither OnCreated
  // nor OnDestroy.
  if (object.IsDestroyed()) Destroy(component);
  // Outside a Build, OnCreated has run by the time Register returns. Inside one it waits for the
  // outermost Build to end, so the hooks find the whole template in place.
  if (buildDepth_ == 0) CreatePending();
}

void SceneTree::Build(const Template& build, SceneObject& root) {
  ++buildDepth_;
  try {
    build(root);
  } catch (...) {
    // Half-wired components must never run.
    --buildDepth_;
    // The root itself survives, but loses all its components, even those it had before the build.
    // Destroy only marks them, so the loop below walks an unchanged vector.
    root.DestroyChildren();
    for (const auto& component : root.components_) Destroy(*component);
    throw;
  }
  if (--buildDepth_ == 0) CreatePending();
}

void SceneTree::CreatePending() {
  // The list is emptied first because OnCreated may register more components, which a nested call
  // then creates at once, ahead of the rest of this batch.
  for (Component* component : std::exchange(uncreated_, {})) {
    if (component->IsDestroyed()) continue;
    // Records that OnDestroy is owed; NotifyDestroyed skips components without it.
    component->created_ = true;
    RunHook([&] { component->OnCreated(); });
  }
}

void SceneTree::StartNewComponents() {
  // A start may make more components, or wake sleeping ones; they all start in this call.
  while (std::exchange(mayStartSome_, false)) {
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
      Component& component = *unstarted_[i];
      // One that is not running stays in the list and is looked at again after a later layout
      // change.
      if (!component.IsRunning()) continue;
      // Set before the hook, so a Start that fails is not tried again.
      component.started_ = true;
      RunHook([&] { component.Start(); });
    }
    std::erase_if(unstarted_, [](const Component* component) { return component->started_; });
  }
}

void SceneTree::Update(double now) {
  if (now >= nextAlarm_) WakeDue(now);
  // Between frames no hook is under way, and those at rest can leave the lists.
  if (std::exchange(hasNewRest_, false)) {
    const auto leaves = [](Component* component) {
      // Tests resting_ and not inFrameLists_, which the first pass has already cleared when the
      // second list is searched.
      if (!component->resting_) return false;
      component->inFrameLists_ = false;
      return true;
    };
    std::erase_if(updating_, leaves);
    std::erase_if(lateUpdating_, leaves);
  }
  CallFrameHook(updating_, &Component::Update);
}

void SceneTree::CallFrameHook(std::vector<Component*>& list, void (Component::*hook)()) {
  calling_ = &list;
  for (callingAt_ = 0; callingAt_ < list.size(); ++callingAt_) {
    // One that came to rest in this frame is still listed until the next.
    if (!list[callingAt_]->resting_) Call(*list[callingAt_], hook);
  }
  calling_ = nullptr;
}

void SceneTree::Rest(Component& component) {
  std::erase(restingUntilInput_, &component);
  std::erase(restingUntilResize_, &component);
  // Only a mark: the component stays in the frame lists until the next Update. Its alarm, if it
  // has one, stays set.
  component.resting_ = true;
  hasNewRest_ = true;
}

void SceneTree::Wake(Component& component) {
  // One that rested and woke before the next Update is still listed, and adding it again would
  // call its hooks twice a frame.
  if (!std::exchange(component.resting_, false) || component.inFrameLists_) return;
  // The lists forget a destroyed component only once.
  if (component.IsDestroyed()) return;
  component.inFrameLists_ = true;
  if (component.hooks_.update) JoinFrameList(updating_, component);
  if (component.hooks_.lateUpdate) JoinFrameList(lateUpdating_, component);
}

void SceneTree::WakeAt(Component& component, double time) {
  if (component.IsDestroyed()) return;
  const auto known = std::ranges::find(alarms_, &component, &Alarm::component);
  known == alarms_.end() ? alarms_.push_back({time, &component}) : void(known->time = time);
  // Searched afresh, since the alarm just moved may have been the earliest: with alarms at 3 and
  // 8, moving the first to 10 makes 8 the next.
  nextAlarm_ = std::ranges::min(alarms_, {}, &Alarm::time).time;
}

// Waking changes no alarm.
void SceneTree::WakeDue(double now) {
  // Rebuilt from the alarms not yet due: at 5, alarms at 4 and 5 wake their components and one at
  // 9 becomes the next.
  nextAlarm_ = std::numeric_limits<double>::infinity();
  for (const Alarm& alarm : alarms_) {
    if (alarm.time <= now) {
      Wake(*alarm.component);
    } else {
      nextAlarm_ = std::min(nextAlarm_, alarm.time);
    }
  }
  std::erase_if(alarms_, [&](const Alarm& alarm) { return alarm.time <= now; });
}

void SceneTree::RestUntil(Component& component, std::vector<Component*>& wakers) {
  // Must come before the push, as Rest removes the component from both waker lists.
  Rest(component);
  wakers.push_back(&component);
}

void SceneTree::WakeAll(std::vector<Component*>& wakers) {
  // The list is emptied first, so each rest is good for one wake.
  for (Component* component : std::exchange(wakers, {})) Wake(*component);
}

// The lists go by serial, as the components were made.
void SceneTree::JoinFrameList(std::vector<Component*>& list, Component& component) {
  const auto place = std::ranges::lower_bound(list, component.serial_, {}, &Component::serial_);
  const auto index = static_cast<std::size_t>(place - list.begin());
  list.insert(place, &component);
  // With serials 2, 5, 9 and 5 being called at index 1, waking 3 shifts 5 to index 2; without this
  // step 5 would be called again. Waking 7 puts it at index 2, where it still gets its call in
  // this round.
  if (&list == calling_ && index <= callingAt_) ++callingAt_;
}

void SceneTree::CallOn(SceneObject& object, void (Component::*hook)()) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) Call(*object.components_[i], hook);
}

void SceneTree::Destroy(Component& component) {
  // Keeps each component in destroyed_ once, so OnDestroy cannot run twice.
  if (component.IsDestroyed()) return;
  component.MarkDestroyed();
  component.RefreshRunning();
  destroyed_.push_back(&component);
  hasGarbage_ = true;
  InvalidateLayout();
}

void SceneTree::Destroy(SceneObject& object) {
  object.MarkDestroyed();
  for (const auto& component : object.components_) Destroy(*component);
  for (const auto& child : object.children_) Destroy(*child);
  hasGarbage_ = true;
  InvalidateLayout();
}

void SceneTree::ClearScene() {
  for (SceneObject* object : root_->Children()) {
    if (!object->keptAcrossScenes_) Destroy(*object);
  }
  // The old scene object stays under the root, marked, until FreeDestroyed.
  scene_ = &root_->AddChild("Scene");
}

void SceneTree::NoteRestyled(Component& component) {
  // Past a few, making the picture again is quicker than finding each in it.
  constexpr std::size_t kMostRestyled = 32;
  // One not yet in the tree makes the picture again when it joins.
  if (pictureChanged_ || !component.object_) return;
  // The 33rd note drops the list and asks for a whole new picture. A component noted twice counts
  // twice.
  if (restyled_.size() == kMostRestyled) {
    restyled_.clear();
    pictureChanged_ = true;
    return;
  }
  restyled_.push_back(&component);
}

void SceneTree::NotifyDestroyed() {
  // By index, since OnDestroy may destroy more, and those are appended and notified in this same
  // loop.
  for (std::size_t i = 0; i < destroyed_.size(); ++i) {
    Component& component = *destroyed_[i];
    if (component.created_) RunHook([&] { component.OnDestroy(); });
  }
  destroyed_.clear();
}

void SceneTree::FreeDestroyed() {
  if (!std::exchange(hasGarbage_, false)) return;
  const auto isDestroyed = [](const Component* component) { return component->IsDestroyed(); };
  // The pointers must go before FreeDestroyedBelow deletes what they point to, as the test reads
  // the component itself.
  for (auto* list : {&components_, &updating_, &lateUpdating_, &uncreated_, &unstarted_, &restyled_,
                     &restingUntilInput_, &restingUntilResize_}) {
    std::erase_if(*list, isDestroyed);
  }
  std::erase_if(alarms_, [&](const Alarm& alarm) { return isDestroyed(alarm.component); });
  for (TypeIndex& index : indexes_) {
    std::erase_if(index.matches, [&](const auto& match) { return isDestroyed(match.component); });
  }
  FreeDestroyedBelow(*root_);
}

void SceneTree::FreeDestroyedBelow(SceneObject& object) {
  const auto isDestroyed = [](const auto& owned) { return owned->IsDestroyed(); };
  std::erase_if(object.components_, isDestroyed);
  // Destroyed children go with all below them, so the walk continues only through survivors.
  std::erase_if(object.children_, isDestroyed);
  for (const auto& child : object.children_) FreeDestroyedBelow(*child);
}

std::span<const detail::Match> SceneTree::Matches(std::size_t typeSlot, detail::Cast cast) {
  if (typeSlot >= indexes_.size()) indexes_.resize(typeSlot + 1);
  TypeIndex& index = indexes_[typeSlot];
  if (index.scannedUpTo == lastSerial_) return index.matches;

  // With scannedUpTo at 40 and serials 38, 41, 45, the scan starts at 41. Serials are not reused,
  // so removals leave this mark valid.
  auto next = std::partition_point(components_.begin(), components_.end(), [&](const Component* c) {
    return c->serial_ <= index.scannedUpTo;
  });
  for (; next != components_.end(); ++next) {
    if (void* asType = cast(*next)) index.matches.push_back({*next, asType});
  }
  index.scannedUpTo = lastSerial_;
  return index.matches;
}

}  // namespace lanternfold
