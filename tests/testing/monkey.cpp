/*
 * Drives a running app with random input until enough events are sent. Play repeats Act, which
 * draws one weighted action; the input actions are built from ClickAt, Tap and MoveTo, which all
 * end in Send. Send records the event, posts it and then lets time run through Pass, so the scene
 * may change between two events of one action. Choices come from random_, so an added or reordered
 * draw changes what a seed plays.
 */
#include "testing/monkey.h"

#include <map>
#include <vector>

#include "engine/camera.h"
#include "engine/input/box_collider.h"
#include "engine/stage.h"
#include "engine/widgets/text_field.h"
#include "play/puzzle_manager.h"

namespace lanternfold {
namespace {

// Slow frames let fades end within a few events; quick ones let events land in the middle of them.
constexpr double kFrameLengths[] = {0.004, HeadlessApp::kFrameSeconds, 0.05, 0.1};
constexpr double kLongestWaitFrame = 0.1;
constexpr double kIdleSeconds[] = {1, 40, 4000};

constexpr Resolution kScreens[] = {kLaptop,    kTablet,   kPhone,    {844, 390}, {500, 500},
                                   {320, 200}, {40, 900}, {900, 40}, {1, 1}};
constexpr Key kModifiers[] = {Key::LeftShift, Key::LeftControl, Key::RightControl, Key::LeftAlt};
// Plain numbers and ones out of range (1e39 is too large for a float, 99999999999 for a 32-bit
// integer), with non-ASCII text, blanks, and pieces of paths and markup.
constexpr const char* kWords[] = {"0",   "1",    "7",   "45",    "-3",          "1.5", "1e39",
                                  "nan", "glow", " ",   "a b",   "..",          "../", "a/b",
                                  "é×🏮", "<b>",  ":,;", "W2KVQ", "99999999999", "\n\t"};

}  // namespace

void Monkey::Play(long events) {
  // Counts on from the events already sent. The last action is finished, so the total may pass the
  // goal, and actions that send nothing, such as Wait, bring it no nearer.
  const long end = tally_.events + events;
  while (tally_.events < end) {
    Act();
    ++tally_.actions;
    if (app_.GetStage().HasQuit()) Restart();
  }
}

void Monkey::Act() {
  struct Action {
    void (Monkey::*run)();
    int perThousand;
  };
  static constexpr Action kActions[] = {
      {&Monkey::ClickTarget, 440}, {&Monkey::ClickAnywhere, 50}, {&Monkey::HoldTarget, 15},
      {&Monkey::Drag, 90},         {&Monkey::Scroll, 40},        {&Monkey::PressKey, 160},
      {&Monkey::PressDigit, 100},  {&Monkey::Type, 30},          {&Monkey::Interrupt, 20},
      {&Monkey::Wait, 25},         {&Monkey::Resize, 10},        {&Monkey::Pause, 8},
      {&Monkey::Restart, 1},       {&Monkey::NearlyWin, 7},      {&Monkey::Paint, 4}};
  // The weights add up to 1000 and the draw runs from 0 to 999, so one action is always found. A
  // draw of 495 becomes 55, 5 and then -10, which picks HoldTarget. A changed weight needs a
  // matching change elsewhere in the table.
  int draw = random_.Range(0, 1000);
  for (const Action& action : kActions) {
    draw -= action.perThousand;
    if (draw < 0) return (this->*action.run)();
  }
}

void Monkey::ClickTarget() {
  const Vec2 target = Target();
  do ClickAt(target);
  while (OneIn(8));
}

void Monkey::ClickAnywhere() { ClickAt(PointIn(Camera::VisibleRect())); }

void Monkey::HoldTarget() {
  MoveTo(Target());
  Send(ButtonChanged{MouseButton::Primary, true});
  for (int i = 0; i < 3; ++i) Pass(0.4);
  Send(ButtonChanged{MouseButton::Primary, false});
}

// Now and then something else happens while the button is down.
void Monkey::Drag() {
  Vec2 at = Target();
  MoveTo(at);
  Send(ButtonChanged{MouseButton::Primary, true});
  for (int steps = random_.Range(1, 9); steps > 0; --steps) {
    at = OneIn(4) ? Target() : PointIn(Rect::Around(at, {2, 2}));
    MoveTo(at);
    // Act may start another drag or restart the app in the middle of this one. At most eight steps
    // with one chance in ten each keep such nesting rare.
    if (OneIn(10)) Act();
  }
  Send(ButtonChanged{MouseButton::Primary, false});
}

void Monkey::Scroll() {
  MoveTo(Target());
  Send(WheelTurned{static_cast<float>(random_.Range(-12, 9))});
}

void Monkey::PressKey() {
  Tap({.key = static_cast<Key>(random_.Range(0, static_cast<int>(Key::Other) + 1))});
}

void Monkey::PressDigit() {
  const int digit = random_.Range(0, 10);
  Tap({.key = Key::Digit0 + digit, .text = std::to_string(digit)});
}

void Monkey::Type() {
  const std::vector<TextField*> fields = FindAll<TextField>();
  if (!fields.empty()) ClickAt(random_.Pick(fields)->Object().WorldPosition().XY());
  if (OneIn(2)) Tap({.key = Key::A, .control = true});
  app_.platform.clipboard = random_.Pick(kWords);
  Tap(OneIn(4) ? KeyChanged{.key = Key::V, .control = true}
               : KeyChanged{.key = Key::Other, .text = random_.Pick(kWords)});
  if (OneIn(2)) Tap({.key = Key::Return});
}

// A second finger, a pointer that leaves, or another window in front.
void Monkey::Interrupt() {
  Send(TouchCountChanged{random_.Range(0, 3)});
  Send(PointerLeft{});
  // Ends with no finger down, whatever count was drawn, so that later actions start from the same
  // state.
  Send(TouchCountChanged{0});
  if (OneIn(2)) return;
  app_.GetStage().SetFocused(false);
  Pass(HeadlessApp::kFrameSeconds);
  app_.GetStage().SetFocused(true);
}

void Monkey::Wait() {
  if (OneIn(4)) Pass(random_.Pick(kIdleSeconds));
  for (int frames = random_.Range(1, 12); frames > 0; --frames) Pass(kLongestWaitFrame);
}

void Monkey::Resize() { app_.Resize(OneIn(2) ? kLaptop : random_.Pick(kScreens)); }

void Monkey::Pause() {
  app_.SetPaused(true);
  if (OneIn(2)) Pass(random_.Pick(kIdleSeconds));
  app_.SetPaused(false);
}

void Monkey::Restart() { app_.Restart(); }

// Fills in all but one cell and tries the last as a player would, whatever the tool may be.
void Monkey::NearlyWin() {
  const Handle<PuzzleManager> manager = Find<PuzzleManager>();
  if (!manager || manager->IsLevelWon() || manager->IsPaused()) return;
  std::vector<CellObject*> open = FindAll<CellObject>();
  std::erase_if(open, [](const CellObject* cell) { return cell->IsValueCorrect(); });
  if (open.empty()) return;
  random_.Shuffle(open);
  for (size_t i = 1; i < open.size(); ++i) open[i]->SetValue(open[i]->GetCell().value);

  const int digit = open.front()->GetCell().value;
  manager->ClearSelectedTiles();
  ClickAt(open.front()->Object().WorldPosition().XY());
  Tap({.key = Key::Digit0 + digit});
  // A win is not certain, as ClickAt may use the other button and Tap may add modifiers. The
  // manager is tested again because the events may have led out of the puzzle. Wins that come from
  // other actions are not counted.
  if (manager && manager->IsLevelWon()) ++tally_.wins;
}

void Monkey::Paint() { app_.Paint(); }

void Monkey::ClickAt(Vec2 world) {
  const MouseButton button = OneIn(15) ? MouseButton::Secondary : MouseButton::Primary;
  const bool withModifier = OneIn(12);
  const Key modifier = random_.Pick(kModifiers);
  MoveTo(world);
  if (withModifier) Send(KeyChanged{modifier, true});
  Send(ButtonChanged{button, true});
  Send(ButtonChanged{button, false});
  if (withModifier) Send(KeyChanged{modifier, false});
}

void Monkey::Tap(KeyChanged press) {
  press.down = true;
  // Can add a modifier but not take away one that the caller asked for. The keys are sent around
  // the press to match its flags: Control+V gives at least Control down, V down, V up and Control
  // up.
  press.shift |= OneIn(6);
  press.control |= OneIn(5);
  std::vector<Key> held;
  if (press.shift) held.push_back(Key::LeftShift);
  if (press.control) held.push_back(Key::LeftControl);
  if (OneIn(20)) held.push_back(Key::LeftAlt);

  for (const Key key : held) Send(KeyChanged{key, true});
  Send(press);
  Send(KeyChanged{press.key, false});
  for (const Key key : held) Send(KeyChanged{key, false});
}

void Monkey::MoveTo(Vec2 world) { Send(PointerMoved{Camera::WorldToScreen().Map(world)}); }

void Monkey::Send(const InputEvent& event) {
  // Noted before the post, while the scene that gets the event is still the current one.
  tally_.scenesUsed.insert(CurrentSceneName());
  if (Find<PuzzleManager>()) tally_.levelsPlayed.insert(LevelLaunch::current.levelName);
  ++tally_.events;
  app_.GetStage().Inputs().Post(event);
  Pass(random_.Pick(kFrameLengths));
}

void Monkey::Pass(double seconds) {
  // A copy, since the name that CurrentSceneName refers to changes with the scene.
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
  const std::string before = CurrentSceneName();
  app_.Skip(seconds);
  if (CurrentSceneName() != before) tally_.scenesEntered.insert(CurrentSceneName());
}

// A point of a collider on screen. Half of the time every name has the same chance, or the many
// cells of a board would crowd out its few buttons.
Vec2 Monkey::Target() {
  const Rect screen = Camera::VisibleRect();
  const bool byName = OneIn(2);
  std::map<std::string_view, std::vector<Rect>> groups;
  for (const BoxCollider* collider : FindAll<BoxCollider>()) {
    if (!collider->IsRunning()) continue;
    const Rect area = collider->Object().ToWorld().Map(collider->Bounds());
    const std::string_view name = collider->Object().Name();
    // An overlap is enough, so the point drawn later may lie off the screen. Without names all
    // areas share one group: of 81 cells named alike and one button, the button is then drawn once
    // in 82 times, but every second time by name.
    if (area.Overlaps(screen)) groups[byName ? name : ""].push_back(area);
  }
  if (groups.empty()) return PointIn(screen);
  const auto group = std::next(groups.begin(), random_.Range(0, static_cast<int>(groups.size())));
  return PointIn(random_.Pick(group->second));
}

Vec2 Monkey::PointIn(const Rect& area) {
  const Vec2 size = area.max - area.min;
  // The braces fix the order of the two draws, x before y, which the arguments of a function call
  // would leave open.
  return area.min + Vec2{size.x * random_.Value(), size.y * random_.Value()};
}

}  // namespace lanternfold
