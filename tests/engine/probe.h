/*
 * Records the hooks a component receives as text and lets a test run its own code inside them, so
 * the order of events across objects can be compared as one list.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace lanternfold {

using Trace = std::vector<std::string>;

// Writes its hooks into a trace as "<name> <hook>", and runs what a test attaches to them.
class Probe : public Component {
 public:
  Probe(Trace& trace, std::string name) : trace_(trace), name_(std::move(name)) {}

  void OnCreated() override { Note("created"); }
  void Start() override { Note("start"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationQuit() override { Note("quit"); }
  void OnPointerDown() override { Note("down"); }
  void OnPointerUp() override { Note("up"); }
  void OnClick() override { Note("click"); }
  void OnPointerEnter() override { Note("enter"); }
  void OnPointerExit() override { Note("exit"); }
  // Runs the attached code without an entry, as one per frame would drown the trace.
  void Update() override { Run("update"); }

  void Note(const std::string& hook) {
    trace_.push_back(name_ + " " + hook);
    Run(hook);
  }

  std::map<std::string, std::function<void()>> on;

 private:
  void Run(const std::string& hook) {
    // Asking first keeps the lookup from adding an empty function, which would throw when called.
    if (on.contains(hook)) on[hook]();
  }

  // Shared by reference, so several probes write into one sequence.
  Trace& trace_;
  std::string name_;
};

}  // namespace lanternfold
