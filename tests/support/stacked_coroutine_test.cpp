#include "support/stacked_coroutine.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace lanternfold {
namespace {

using ::testing::ElementsAre;

// The smallest kind: it waits for nothing but the next resume.
class [[nodiscard]] Step {
 public:
  struct Thread {
    std::vector<std::coroutine_handle<>> stack;
  };
  using Stacked = StackedCoroutine<Thread>;
  struct promise_type;

  struct Later {};

  struct promise_type : Stacked::Promise {
    Step get_return_object() {
      return Step(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always await_transform(Later) { return {}; }
    Stacked::ChildAwaiter await_transform(Step&& child) { return {*thread, child.coroutine_}; }
  };

  // Runs to the end, and counts the times that the thread gave the time back.
  int Run() {
    Thread thread;
    int pauses = 0;
    coroutine_.Begin(thread);
    while (!thread.stack.empty()) {
      ++pauses;
      while (!thread.stack.empty() && Stacked::ResumeInnermost(thread)) {
      }
    }
    coroutine_.RethrowFailure();
    return pauses;
  }

  // Runs up to the first wait and keeps the thread, so that the step can be dropped halfway.
  void Begin(Thread& thread) { coroutine_.Begin(thread); }

 private:
  explicit Step(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

  Stacked coroutine_;
};

// Notes when the frame that holds it is freed.
struct Witness {
  std::vector<std::string>* log;
  std::string name;
  ~Witness() { log->push_back(name + " freed"); }
};

Step Quick(std::vector<std::string>& log) {
  log.push_back("quick");
  co_return;
}

Step Slow(std::vector<std::string>& log) {
  const Witness witness{&log, "slow"};
  co_await Step::Later{};
  log.push_back("slow goes on");
}

Step Outer(std::vector<std::string>& log) {
  const Witness witness{&log, "outer"};
  co_await Quick(log);
  log.push_back("outer after quick");
  co_await Slow(log);
  log.push_back("outer ends");
}

TEST(StackedCoroutine, AChildThatEndsAtOnceLetsItsParentGoOnWithoutAPause) {
  std::vector<std::string> log;
  EXPECT_EQ(Outer(log).Run(), 1);
  EXPECT_THAT(log, ElementsAre("quick", "outer after quick", "slow goes on", "slow freed",
                               "outer ends", "outer freed"));
}

TEST(StackedCoroutine, DroppingTheOutermostHalfwayFreesEveryFrameOnce) {
  std::vector<std::string> log;
  Step::Thread thread;
  {
    Step outer = Outer(log);
    outer.Begin(thread);
    EXPECT_EQ(thread.stack.size(), 2u);
  }
  EXPECT_THAT(log, ElementsAre("quick", "outer after quick", "slow freed", "outer freed"));
}

}  // namespace
}  // namespace lanternfold
