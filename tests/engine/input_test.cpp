/*
 * Feeds pointer and key events into the stage and checks which object receives them, and in what
 * order. Each target is a collider with a Probe beside it, and all probes write into one trace, so
 * a test reads the events of several objects as a single sequence. Frames must pass after a change
 * before its effect on the pointer can be seen.
 */
#include <gmock/gmock.h>

#include "engine/input/box_collider.h"
#include "engine/probe.h"
#include "engine/stage.h"
#include "testing/app_test.h"

namespace lanternfold {
namespace {

using ::testing::ElementsAre;

class InputTest : public AppTest {
 protected:
  InputTest() { Boot(); }

  SceneObject& AddTarget(const std::string& name, Vec3 position, int order = 0) {
    SceneObject& object = SceneRoot().AddChild(name).SetPosition(position);
    object.Add<BoxCollider>().SetSortingOrder(order);
    object.Add<Probe>(trace_, name);
    Frames();
    // Drops the created and start entries, so a test's trace holds only what the pointer causes.
    trace_.clear();
    return object;
  }

  // Gives an empty name when nothing lies under the pointer.
  std::string NameUnderPointer() {
    Frames(2);
    return Input::HoveredObject() ? Input::HoveredObject()->Name() : "";
  }

  Trace trace_;
};

TEST_F(InputTest, TheTopmostColliderIsHitByOrderThenDepthThenAge) {
  // All four lie under the pointer. This one is the farthest, yet its order 1 comes before depth;
  // then a smaller z wins, and at equal depth the one added last. Each step below takes the
  // current winner out in another way.
  SceneObject& ordered = AddTarget("ordered", {0, 0, 9}, 1);
  SceneObject& near = AddTarget("near", {0, 0, -1});
  AddTarget("older", {});
  SceneObject& newer = AddTarget("newer", {});
  MovePointer({});

  EXPECT_EQ(NameUnderPointer(), "ordered");
  ordered.SetScale(0);
  EXPECT_EQ(NameUnderPointer(), "near");
  near.Get<BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(NameUnderPointer(), "newer");
  SceneObject& window = SceneRoot().AddChild().SetPosition({0.8f, 0}).SetClipsToBox(true);
  newer.SetPosition({-0.8f, 0}).SetParent(window);
  EXPECT_EQ(NameUnderPointer(), "older");
}

Routine HideAtTheFramesEnd(SceneObject* object) {
  co_await Wait::EndOfFrame();
  object->SetActive(false);
}

// The picture of that frame still holds the hidden collider; the next frame must not go by it.
TEST_F(InputTest, ARestingPointerFindsWhatIsUnderItInTheFrameAfterAChange) {
  AddTarget("below", {0, 0, 1});
  SceneObject& above = AddTarget("above", {});
  MovePointer({});
  Frames(3);
  trace_.clear();

  above.Get<Probe>()->StartRoutine(HideAtTheFramesEnd(&above));
  Frames(2);
  // The hidden target gets no exit, and the pointer enters the lower one without having moved.
  EXPECT_THAT(trace_, ElementsAre("below enter"));
}

TEST_F(InputTest, ADragEntersOthersAndIsNoClick) {
  AddTarget("a", {0, 0});
  AddTarget("b", {2, 0});
  Drag({{0, 0}, {2, 0}});
  Click({2, 0});
  // The release goes to the pressed target although the pointer has left it, and neither gets a
  // click. The later click finds "b" already entered, and its click comes before its up.
  EXPECT_THAT(trace_, ElementsAre("a enter", "a down", "a exit", "b enter", "a up", "b down",
                                  "b click", "b up"));
}

TEST_F(InputTest, ATargetMayDestroyItselfInItsPress) {
  SceneObject& target = AddTarget("a", {});
  target.Get<Probe>()->on["down"] = [&] { target.Destroy(); };
  Click(Vec2{});
  // Once destroyed, the target gets neither the click nor the up of the same press.
  EXPECT_THAT(trace_, ElementsAre("a enter", "a down", "a destroy"));
}

TEST_F(InputTest, ABurstOfKeysKeepsItsOrderAndItsModifiers) {
  Trace typed;
  SceneRoot().Add<Probe>(trace_, "reader").on["update"] = [&] {
    for (int digit = 1; digit <= 9; ++digit) {
      // Keys are polled once a frame, so events that share a frame could hide each other or their
      // modifier; the burst has to be spread out.
      if (!Input::WasPressed(Key::Digit0 + digit)) continue;
      typed.push_back((Input::IsShiftHeld() ? "shift " : "") + std::to_string(digit));
    }
  };
  // All seven events are posted before a single frame runs. Shift must count for the 1 alone, and
  // the last event, for a 3 already held down, adds no entry.
  for (const KeyChanged& change : std::vector<KeyChanged>{{Key::Digit3, true},
                                                          {Key::Digit3, false},
                                                          {Key::LeftShift, true},
                                                          {Key::Digit1, true},
                                                          {Key::LeftShift, false},
                                                          {Key::Digit3, true},
                                                          {Key::Digit3, true, "3", true}}) {
    GetStage().Inputs().Post(change);
  }
  // The 1 and the second 3 get no release of their own, so losing the focus has to release them.
  // The loop then runs until the waiting events are used up.
  GetStage().SetFocused(false);
  while (GetStage().IsBusy()) Frames();

  EXPECT_THAT(typed, ElementsAre("3", "shift 1", "3"));
  EXPECT_FALSE(Input::IsAnyKeyHeld());
}

}  // namespace
}  // namespace lanternfold
