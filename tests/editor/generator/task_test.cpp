/*
 * Drives a Task one Resume at a time and checks which Pause comes out and how far the coroutines
 * have run. Resume enters the innermost unfinished stage; when a child ends, its parent goes on
 * within the same call, and nullopt marks the end of the outermost stage. The log and the flag are
 * held by reference, so they have to outlive the task.
 */
#include "editor/generator/task.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace lanternfold::generator {
namespace {

using ::testing::ElementsAre;
using ::testing::Optional;

Task Child(std::vector<std::string>& log) {
  log.push_back("child starts");
  co_await Pause::FixedTick;
  log.push_back("child ends");
}

Task Parent(std::vector<std::string>& log) {
  log.push_back("parent starts");
  co_await Child(log);
  log.push_back("parent goes on");
  co_await Pause::EndOfFrame;
  log.push_back("parent ends");
}

TEST(Task, ResumesTheInnermostStageAndItsParentAsSoonAsItEnds) {
  std::vector<std::string> log;
  Task task = Parent(log);
  EXPECT_TRUE(log.empty());

  EXPECT_THAT(task.Resume(), Optional(Pause::FixedTick));
  EXPECT_THAT(log, ElementsAre("parent starts", "child starts"));
  EXPECT_THAT(task.Resume(), Optional(Pause::EndOfFrame));
  EXPECT_THAT(log, ElementsAre("parent starts", "child starts", "child ends", "parent goes on"));
  EXPECT_EQ(task.Resume(), std::nullopt);
  EXPECT_EQ(log.back(), "parent ends");
}

Task Failing() {
  co_await Pause::EndOfFrame;
  throw std::runtime_error("no grid");
}

Task AwaitingFailing(bool& wentOn) {
  co_await Failing();
  wentOn = true;
}

TEST(Task, AFailureEndsEveryStageAboveIt) {
  bool wentOn = false;
  Task task = AwaitingFailing(wentOn);
  EXPECT_THAT(task.Resume(), Optional(Pause::EndOfFrame));
  EXPECT_THROW(static_cast<void>(task.Resume()), std::runtime_error);
  EXPECT_FALSE(wentOn);

  // RunToEnd passes the EndOfFrame pause by itself, so one call reaches the throw and the
  // exception still comes out to the caller.
  EXPECT_THROW(AwaitingFailing(wentOn).RunToEnd(), std::runtime_error);
  EXPECT_FALSE(wentOn);
}

}  // namespace
}  // namespace lanternfold::generator
