#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "engine/input/input_event.h"
#include "support/random.h"
#include "testing/headless_app.h"

namespace lanternfold {

// A player without a plan: it clicks, drags, scrolls, types, resizes, pauses and restarts a
// launched app at random. A seed repeats its choices, except where the app works by the wall clock
// (the editor's generator and analyser).
class Monkey {
 public:
  struct Tally {
    long actions = 0;
    long events = 0;  // Pointer moves, presses, releases and wheel turns.
    long wins = 0;
    std::set<std::string> scenesUsed;     // Those that received an event.
    std::set<std::string> scenesEntered;  // Those that the monkey's own input led to.
    std::set<std::string> levelsPlayed;
  };

  Monkey(HeadlessApp& app, std::uint64_t seed) : app_(app), random_(seed) {}

  // Acts until it has sent this many more events.
  void Play(long events);

  const Tally& GetTally() const { return tally_; }

 private:
  void Act();

  void ClickTarget();
  void ClickAnywhere();
  void HoldTarget();
  void Drag();
  void Scroll();
  void PressKey();
  void PressDigit();
  void Type();
  void Interrupt();
  void Wait();
  void Resize();
  void Pause();
  void Restart();
  void NearlyWin();
  void Paint();

  void ClickAt(Vec2 world);
  void Tap(KeyChanged press);
  void MoveTo(Vec2 world);
  void Send(const InputEvent& event);
  void Pass(double seconds);

  Vec2 Target();
  Vec2 PointIn(const Rect& area);
  bool OneIn(int count) { return random_.Range(0, count) == 0; }

  HeadlessApp& app_;
  Random random_;
  Tally tally_;
};

}  // namespace lanternfold
