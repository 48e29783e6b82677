/*
 * Checks how the level list scrolls by drag, wheel and keys, and where it comes to rest. Input is
 * posted to the stage and time is stepped by hand, so the same gesture can be replayed at several
 * frame rates. The tests then compare Offset, which grows as the list moves up.
 */
#include "engine/camera.h"
#include "menus/levels/level_list_test.h"

namespace lanternfold {
namespace {

class ScrollingTest : public LevelListTest {
 protected:
  void SetUp() override { Boot(); }

  void OpenListOf(int cards) {
    AddPack(std::vector<LevelInfo>(cards));
    OpenList();
  }

  void Post(InputEvent event) { GetStage().Inputs().Post(std::move(event)); }

  void Run(double seconds, int framesPerSecond) {
    // Counts whole frames, so rounding errors in the time can't add or drop one.
    for (long frame = std::lround(seconds * framesPerSecond); frame > 0; --frame) {
      Skip(1.0 / framesPerSecond);
    }
  }

  // Drags upwards at a steady speed for a sixth of a second, and lets go while still moving.
  void Flick(float unitsPerSecond, int framesPerSecond) {
    constexpr Vec2 kFrom{0, -4};
    MovePointer(kFrom);
    PointerDown();
    const int frames = framesPerSecond / 6;
    for (int frame = 1; frame <= frames; ++frame) {
      // Worked out from the start rather than summed up, so the way is the same at each rate: at
      // speed 12 it ends at 12 / 6 = 2 units.
      const float moved = unitsPerSecond * static_cast<float>(frame) / framesPerSecond;
      Post(PointerMoved{Camera::WorldToScreen().Map(kFrom + Vec2{0, moved})});
      // Let go in the same frame as the last move, so the list has no time to come to rest.
      if (frame == frames) Post(ButtonChanged{MouseButton::Primary, false});
      Skip(1.0 / framesPerSecond);
    }
  }
};

TEST_F(ScrollingTest, GoesEquallyFarAtEveryFrameRate) {
  // A speed v carries the list v / 60 / (1 - 0.94) units on.
  constexpr float kWayPerSpeed = 1 / 3.6f;
  OpenListOf(60);
  for (int rate : {30, 60, 144}) {
    SCOPED_TRACE(rate);
    OpenList();
    Flick(12, rate);
    Run(3, rate);
    // The drag itself covers 2 units, and a release speed of 7.2 carries the list 7.2 / 3.6 = 2
    // further, to 4.
    EXPECT_NEAR(Offset(), 2 + 5 * 1.2f * 1.2f * kWayPerSpeed, 0.02);

    OpenList();
    Post(WheelTurned{-1});
    Run(3, rate);
    EXPECT_NEAR(Offset(), 500.0f / 60 * kWayPerSpeed, 0.02);

    OpenList();
    Post(KeyChanged{Key::Down, true});
    Run(1, rate);
    Post(KeyChanged{Key::Down, false});
    Run(3, rate);
    EXPECT_NEAR(Offset(), 2.5f + 10 + 15 * kWayPerSpeed, 0.02);
  }
}

TEST_F(ScrollingTest, TheHardestFlingIsCapped) {
  OpenListOf(60);
  Flick(40, 60);
  const float released = Offset();
  Advance(3);
  // Measured from the release, so the way of the drag, 40 / 6 units, stays out of it.
  EXPECT_NEAR(Offset() - released, 50 / 3.6f, 0.02);
}

TEST_F(ScrollingTest, ADragThatRestsLeavesTheListWhereItIs) {
  OpenListOf(20);
  MovePointer({0, -3});
  PointerDown();
  MovePointer({0, -1});
  // The rest before the release uses up the speed, so the offset stays at the 2 units dragged.
  Advance(0.2);
  PointerUp();
  Settle();
  EXPECT_NEAR(Offset(), 2, 0.01);
  EXPECT_TRUE(OpenCards().empty());
}

TEST_F(ScrollingTest, APressOnACardStopsAFlingAndOneBesideTheListDragsNothing) {
  OpenListOf(40);
  Flick(20, 60);
  Advance(0.1);
  PointerDown();
  const float caught = Offset();
  Advance(0.5);
  PointerUp();
  Drag({{8, -3}, {8, 0}});
  Settle();
  EXPECT_EQ(Offset(), caught);
}

TEST_F(ScrollingTest, StopsAtBothEnds) {
  OpenListOf(10);
  // Ten cards end at 3 and seven don't scroll at all, so the view holds seven closed cards of one
  // unit.
  for (const auto& [key, end] : {std::pair{Key::PageDown, 3}, {Key::PageUp, 0}}) {
    KeyDown(key);
    Settle();
    KeyUp(key);
    EXPECT_FLOAT_EQ(Offset(), end);
  }
}

TEST_F(ScrollingTest, AListThatFitsNeverMoves) {
  OpenListOf(7);
  Flick(20, 60);
  Wheel(-3);
  Advance(0.1);
  EXPECT_EQ(Offset(), 0);
}

}  // namespace
}  // namespace lanternfold
