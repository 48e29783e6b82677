/*
 * Samples moves at chosen times to pin their curves, pauses and chaining. A Transition is read on
 * demand from the clock, while a TransitionManager plays its moves in turn and calls back at the
 * end.
 */
#include "services/motion/transition_manager.h"
#include "testing/app_test.h"

namespace lanternfold {
namespace {

using TransitionTest = AppTest;

constexpr Vec4 kTen{10};

TEST_F(TransitionTest, EachCurveHasItsMidpoint) {
  Boot();
  // Each move lasts 2 s after a delay of 1 s. The eased values fit a quarter sine: 10 * (1 - cos
  // 45°) is 2.929 and 10 * sin 45° is 7.071.
  const std::pair<Transition, float> cases[] = {
      {Transition({}, kTen, 2, 1), 10},       {TR_Linear({}, kTen, 2, 1), 5},
      {TR_Smooth({}, kTen, 2, 1), 5},         {TR_EaseIn({}, kTen, 2, 1, 1), 2.929f},
      {TR_EaseIn({}, kTen, 2, 1, 2), 0.761f}, {TR_EaseOut({}, kTen, 2, 1, 1), 7.071f},
      {TR_EaseOut({}, kTen, 2, 1, 2), 8.960f}};
  Skip(0.9);
  for (const auto& [move, midpoint] : cases) EXPECT_EQ(move.GetVector().x, 0);
  Skip(1.1);
  for (const auto& [move, midpoint] : cases) EXPECT_NEAR(move.GetVector().x, midpoint, 1e-3);
  Skip(1.1);
  for (const auto& [move, midpoint] : cases) EXPECT_EQ(move.GetVector().x, 10);

  // Without a duration the move is at its end at once.
  EXPECT_EQ(TR_Smooth({}, kTen, 0).GetVector(), kTen);
}

TEST_F(TransitionTest, APauseShiftsTheTimeLine) {
  Boot();
  Transition move = TR_Linear({}, kTen, 1);
  Skip(0.4);
  move.Unpause();
  move.Pause();
  EXPECT_THROW(move.Pause(), std::logic_error);
  Skip(5);
  // The 5 s spent paused do not count: 0.4 s have run, so 0.6 s remain.
  EXPECT_NEAR(move.GetTimeLeft(), 0.6, 1e-4);
  move.Unpause();
  Skip(0.1);
  EXPECT_NEAR(move.GetVector().x, 5, 1e-3);
  EXPECT_FALSE(move.IsFinished());
}

TEST_F(TransitionTest, AManagerChainsMovesAndReportsTheEndOnce) {
  Boot();
  auto& queue = TransitionManager::CreateTransitionManager(SceneRoot());
  int ends = 0;
  queue.AddTransition(TR_Linear({}, kTen, 1));
  queue.AddTransition(TR_Linear(kTen, {}, 0.5f));
  queue.AddOnFinish([&] { ++ends; });
  // The second move is halfway back from 10 to 0.
  Advance(1.25);
  EXPECT_NEAR(queue.GetVector().x, 5, 1e-3);
  EXPECT_EQ(ends, 0);
  Advance(1);
  EXPECT_EQ(ends, 1);

  queue.AddTransition(TR_Linear({}, kTen, 1));
  queue.AddOnFinish([&] { ++ends; });
  Advance(0.3);
  // Clearing at 0.3 s freezes the value at 3 and drops the callback.
  queue.Clear();
  Advance(1);
  EXPECT_NEAR(queue.GetVector().x, 3, 1e-3);
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace lanternfold
