/*
 * Checks the order in which the stage runs hooks, scene changes and routines, frame by frame.
 * Probes and routines write into the fixture's trace, and a test alternates between running frames
 * and comparing what was added. TakeTrace empties the trace as it reads it, so each comparison
 * covers only the steps since the last. Later tests cover resting components, alarms, single
 * services and failures, and the final one checks which addresses the platform opens.
 */
#include <gmock/gmock.h>

#include "engine/probe.h"
#include "engine/scene/service.h"
#include "engine/scene/time.h"
#include "engine/stage.h"
#include "testing/app_test.h"

namespace lanternfold {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SceneTest : public AppTest {
 protected:
  SceneTest() { Boot(); }

  Probe& AddProbe(const std::string& name, SceneObject& parent = SceneRoot()) {
    return parent.AddChild(name).Add<Probe>(trace_, name);
  }
  Trace TakeTrace() { return std::exchange(trace_, {}); }

  Trace trace_;
};

TEST_F(SceneTest, CreationWaitsForTheWholeTemplateAndStartForTheFrame) {
  // The created hooks wait until the whole template has run, so "wired" comes first and a hook can
  // rely on all its siblings and links being there.
  Instantiate([&](SceneObject& root) {
    // Added while the starts are being run: it is created on the spot, but its start comes after
    // that of "b".
    AddProbe("a", root).on["start"] = [&] { AddProbe("late"); };
    AddProbe("b", root);
    trace_.push_back("wired");
  });
  EXPECT_THAT(TakeTrace(), ElementsAre("wired", "a created", "b created"));

  Frames(2);
  EXPECT_THAT(TakeTrace(), ElementsAre("a start", "late created", "b start", "late start"));
}

TEST_F(SceneTest, ABroadcastSurvivesListenersThatComeAndGo) {
  Probe& first = AddProbe("first");
  // A handle turns empty once its component is destroyed, where a plain pointer would dangle.
  const Handle<Probe> second = &AddProbe("second");
  AddProbe("third");
  first.on["ping"] = [&] {
    first.Object().Destroy();
    second->Object().Destroy();
    AddProbe("new");
    // The destroyed two are no longer found, although their destroy hooks have yet to run; "third"
    // and "new" remain.
    EXPECT_EQ(FindAll<Probe>().size(), 2u);
  };
  Frames();
  TakeTrace();

  // "second" is gone before its turn and "new" arrived too late, so neither gets the ping. The
  // destroy entries follow in the next frame.
  Broadcast(&Probe::Note, std::string("ping"));
  EXPECT_FALSE(second);
  Frames();
  EXPECT_THAT(TakeTrace(), ElementsAre("first ping", "new created", "third ping", "new start",
                                       "first destroy", "second destroy"));
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsOwnHook) {
  AddProbe("bad").on["start"] = [] { throw std::runtime_error("broken"); };
  AddProbe("good");
  Frames();
  EXPECT_EQ(trace_.back(), "good start");
  // The exception is kept as a hook failure for the test to collect, and the frame goes on to the
  // next component.
  EXPECT_THAT(TakeHookFailures(), ElementsAre("broken"));
}

TEST_F(SceneTest, AFailedTemplateLeavesNothingRunning) {
  // Throws after a probe was added, so the half-built tree is dropped before any of its hooks has
  // run, destroy included.
  const auto build = [&](SceneObject& root) {
    AddProbe("half", root);
    throw std::runtime_error("broken");
  };
  EXPECT_THROW(Instantiate(build), std::runtime_error);
  Frames();
  EXPECT_THAT(trace_, IsEmpty());
}

TEST_F(SceneTest, ALoadComesAtTheFramesEndAndSparesWhatIsKept) {
  GetStage().AddScene("Next", [&](SceneObject& scene) { AddProbe("next", scene); });
  AddProbe("left");
  AddProbe("kept").Object().KeepAcrossScenes();
  Frames();
  TakeTrace();

  // An unknown name must leave the current scene as it is.
  RequestScene("Nowhere");
  Frames();
  EXPECT_THAT(trace_, IsEmpty());

  RequestScene("Next");
  Frames(2);
  QuitApplication();
  Frames(2);
  // The old scene is taken down before the new one is created. The kept probe has no destroy entry
  // and still gets its quit.
  EXPECT_THAT(TakeTrace(),
              ElementsAre("left destroy", "next created", "next start", "kept quit", "next quit"));
}

TEST_F(SceneTest, InactiveObjectsSleepUntilWoken) {
  SceneObject& parent = SceneRoot().AddChild().SetActive(false);
  Probe& probe = AddProbe("p", parent);
  Frames();
  // Sleeping objects are created like others, but are not started and cannot be found.
  EXPECT_EQ(Find<Probe>(), nullptr);
  EXPECT_THAT(trace_, ElementsAre("p created"));

  parent.SetActive(true);
  Frames();
  EXPECT_EQ(Find<Probe>(), &probe);
  EXPECT_EQ(trace_.back(), "p start");
}

TEST_F(SceneTest, AComponentAtRestIsPassedByUntilWokenAndUpdatesOnceAFrame) {
  Probe &a = AddProbe("a"), &b = AddProbe("b"), &c = AddProbe("c");
  std::map<std::string, std::function<void()>> then;
  for (auto [probe, name] : {std::pair{&a, "a"}, {&b, "b"}, {&c, "c"}}) {
    // The name is copied into the function, because the loop's own variables are gone by the time
    // an update runs.
    probe->on["update"] = [&, name = std::string(name)] {
      trace_.push_back(name + " update");
      if (then.contains(name)) then[name]();
    };
  }
  Frames();
  // Throws away the entries of the start and the first updates.
  TakeTrace();
  b.Rest();
  c.Rest();
  Frames(2);
  EXPECT_THAT(TakeTrace(), ElementsAre("a update", "a update"));

  // One woken by an earlier one updates in the same frame, one woken by a later one in the next.
  then["a"] = [&] { c.Wake(); };
  then["c"] = [&] { b.Wake(); };
  Frames();
  EXPECT_THAT(TakeTrace(), ElementsAre("a update", "c update"));
  Frames();
  EXPECT_THAT(TakeTrace(), ElementsAre("a update", "b update", "c update"));

  // Resting spares only the frame's hooks.
  then.clear();
  b.Rest();
  GetStage().Quit();
  EXPECT_THAT(TakeTrace(), ElementsAre("a quit", "b quit", "c quit"));
}

// Each waits for its own cause, and is woken before the updates of the frame that brings it.
TEST_F(SceneTest, ARestUntilInputOrResizeEndsInTheFrameThatBringsIt) {
  Probe &keys = AddProbe("keys"), &screen = AddProbe("screen");
  for (auto [probe, name] : {std::pair{&keys, "keys"}, {&screen, "screen"}}) {
    probe->on["update"] = [&, name = std::string(name)] { trace_.push_back(name + " update"); };
  }
  Frames();
  TakeTrace();
  keys.RestUntilInput();
  screen.RestUntilResize();
  Frames(2);
  EXPECT_THAT(TakeTrace(), IsEmpty());

  GetStage().Inputs().Post(PointerMoved{{1, 1}});
  Frames();
  GetStage().Resize({640, 480});
  Frames();
  // Waking ends the rest for good: "keys" updates again in the frame of the resize, though no new
  // input came.
  EXPECT_THAT(TakeTrace(), ElementsAre("keys update", "keys update", "screen update"));

  // The latest rest counts, and a destroyed component is never woken.
  keys.RestUntilInput();
  keys.Rest();
  screen.RestUntilResize();
  screen.Destroy();
  Frames();
  GetStage().Inputs().Post(PointerMoved{{2, 2}});
  GetStage().Resize({800, 480});
  Frames();
  EXPECT_THAT(TakeTrace(), ElementsAre("screen destroy"));
}

// An alarm wakes a component however it rests, before the updates of the first frame that
// reaches its time; a later alarm replaces an earlier one, and one reached is forgotten.
TEST_F(SceneTest, AnAlarmWakesARestBeforeTheUpdatesOfItsFrame) {
  Probe& sleeper = AddProbe("sleeper");
  sleeper.on["update"] = [&] { trace_.push_back("sleeper update"); };
  Frames();
  TakeTrace();

  const double now = Time::Now();
  sleeper.RestUntilInput();
  sleeper.WakeAt(now + 0.5);
  // Nine frames stop short of 9.5 and the tenth passes it; the half keeps the result clear of
  // rounding. This alarm is set second, so it replaces the one at 0.5 seconds.
  sleeper.WakeAt(now + 9.5 * kFrameSeconds);
  Frames(9);
  EXPECT_THAT(TakeTrace(), IsEmpty());
  Frames();
  EXPECT_THAT(TakeTrace(), ElementsAre("sleeper update"));

  // The woken component would go on updating. After this rest, a second goes by that includes the
  // replaced alarm's time.
  sleeper.Rest();
  Advance(1);
  EXPECT_THAT(TakeTrace(), IsEmpty()) << "the later alarm was replaced and the first one reached";
  sleeper.WakeAt(Time::Now() + 1);
  sleeper.Destroy();
  Advance(2);
  EXPECT_THAT(TakeTrace(), ElementsAre("sleeper destroy"));
}

TEST_F(SceneTest, OnlyTheFirstCopyOfAServiceLives) {
  struct Sole : Service<Sole> {};
  const Sole* const first = &SceneRoot().AddChild().Add<Sole>();
  // The new scene brings a second copy, which must give way while the first stays both registered
  // and the only one found.
  Open([](SceneObject& scene) { scene.AddChild().Add<Sole>(); });
  EXPECT_EQ(Sole::instance, first);
  EXPECT_THAT(FindAll<Sole>(), ElementsAre(first));
  Quit();
  // The pointer is cleared on quitting, so a later start can register a service of its own.
  EXPECT_EQ(Sole::instance, nullptr);
}

// The name is taken by value, as a routine lives on after the call that made it and needs its own
// copy.
Routine Step(Trace* trace, std::string name, float seconds) {
  trace->push_back(name + " begins");
  // With zero seconds it runs through without waiting.
  if (seconds > 0) co_await Wait::Seconds(seconds);
  trace->push_back(name + " ends");
}

Routine Sequence(Trace* trace) {
  co_await Step(trace, "quick", 0);
  co_await Step(trace, "slow", 1);
  trace->push_back("parent goes on");
  co_await Wait::EndOfFrame();
  trace->push_back("frame ends");
}

TEST_F(SceneTest, AParentRoutineGoesOnInTheFrameInWhichItsChildEnds) {
  SceneRoot().Add<Component>().StartRoutine(Sequence(&trace_));
  // Stays below the child's one second, so "slow" has begun and not ended.
  Advance(0.9);
  EXPECT_THAT(TakeTrace(), ElementsAre("quick begins", "quick ends", "slow begins"));
  // Brings the time to 1.1 seconds. The child's end, the parent's next step and the end of the
  // frame must all follow without another frame between them.
  Skip(0.2);
  EXPECT_THAT(TakeTrace(), ElementsAre("slow ends", "parent goes on", "frame ends"));
}

TEST_F(SceneTest, RoutinesEndWithTheirOwnerOrWhenStopped) {
  Component& destroyed = SceneRoot().AddChild().Add<Component>();
  Component& stopped = SceneRoot().AddChild().Add<Component>();
  destroyed.StartRoutine(Sequence(&trace_));
  stopped.StartRoutine(Sequence(&trace_));
  // Clears what both wrote before their first wait; from here on, silence is the proof that they
  // ended.
  TakeTrace();

  destroyed.Object().Destroy();
  // The component stays alive, unlike the other one, and only its routines end.
  stopped.StopAllRoutines();
  Advance(2);
  EXPECT_THAT(trace_, IsEmpty());
}

Routine EveryFrame(Trace* trace, std::string name) {
  for (int frame = 0; frame < 2; ++frame) {
    co_await Wait::ThisFrame();
    trace->push_back(name + " step");
  }
}

Routine AtTheEndOfTheFrame(Component* owner, Trace* trace) {
  co_await Wait::EndOfFrame();
  // By now the frame's routines have run, so "late" cannot take its first step before the next
  // frame.
  owner->StartRoutine(EveryFrame(trace, "late"));
}

// Started by an update, it takes its first step with the frame's routines; started once they
// have run, with the next frame's. Either way, one step a frame.
TEST_F(SceneTest, ARoutineThatWaitsForThisFrameGoesOnBeforeItsPictureIsMade) {
  Probe& probe = AddProbe("p");
  Frames();
  TakeTrace();
  probe.on["update"] = [&, started = false]() mutable {
    // Sets the flag and returns its old value, so the routines are started by the first update
    // alone.
    if (std::exchange(started, true)) return;
    probe.StartRoutine(EveryFrame(&trace_, "early"));
    probe.StartRoutine(AtTheEndOfTheFrame(&probe, &trace_));
  };
  Frames();
  EXPECT_THAT(TakeTrace(), ElementsAre("early step"));
  Frames();
  EXPECT_THAT(TakeTrace(), ElementsAre("early step", "late step"));
  // "early" has used up its two steps and "late" has one left, so the second of these frames adds
  // nothing.
  Frames(2);
  EXPECT_THAT(TakeTrace(), ElementsAre("late step"));
}

Routine Fail() {
  // Waits before failing, so the exception arises while the stage resumes the routine and not in
  // the call that started it.
  co_await Wait::FixedTick();
  throw std::runtime_error("child failed");
}

Routine AwaitFailure(Trace* trace) {
  // The child's exception comes out of this await, so the line after it is not reached.
  co_await Fail();
  trace->push_back("went on");
}

TEST_F(SceneTest, AChildsExceptionEndsItsParent) {
  SceneRoot().Add<Component>().StartRoutine(AwaitFailure(&trace_));
  Frames(4);
  EXPECT_THAT(trace_, IsEmpty());
  // One failure for the pair: the parent ends with the child's exception and does not report it a
  // second time.
  EXPECT_THAT(TakeHookFailures(), ElementsAre("child failed"));
}

TEST(PlatformTest, OnlyWebAddressesOpen) {
  HeadlessPlatform platform;
  // The accepted address shows that the scheme may be in capitals. The others fail by another
  // scheme, a missing host, a blank, or a dash before the scheme.
  for (const char* address : {"HTTPS://example.org/a?b", "file:///etc/passwd", "https://",
                              "http://a b", "-http://a", "javascript:alert(1)"}) {
    platform.OpenLink(address);
  }
  EXPECT_THAT(platform.openedLinks, ElementsAre("HTTPS://example.org/a?b"));
}

}  // namespace
}  // namespace lanternfold
