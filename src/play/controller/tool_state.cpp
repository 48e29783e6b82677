/*
 * Decides which tool, number and option are in hand after each choice, and which tool held
 * modifier keys put in effect. Select either replaces the current tool or, in tool mode, flips a
 * switch that lies over it; the chosen number is changed along with the switches and must stay in
 * step with them. Note signs live in ContextOptions and so are shared by every ToolState, while
 * the note type and highlighter type belong to each one.
 */
#include "play/controller/tool_state.h"

#include <algorithm>
#include <array>

#include "engine/scene/run_state.h"
#include "support/debug_log.h"

namespace lanternfold {
namespace {

using NoteType = SettingsManager::DefaultNoteType;

const RunState kRunState{ContextOptions::cornerNotePositive, ContextOptions::centerNotePositive,
                         ContextOptions::paintAdd,           ContextOptions::stampIndex,
                         ContextOptions::stampColorIndex,    ContextOptions::lineCenter};

constexpr std::array kToolRing{Tool::FillCell, Tool::NoteCorner, Tool::NoteCenter,
                               Tool::Highlighter};
constexpr std::array kNoteTypeRing{NoteType::Corner, NoteType::Center, NoteType::Full};
// Indexed by the enumerator's value in SetNoteType, so the order here has to follow the enum's.
constexpr std::array kNoteTypeNames{"Corner", "Center", "Full"};
constexpr std::array kHighlighterRing{HighlighterType::Normal, HighlighterType::Stamp,
                                      HighlighterType::Line};

// A value that is not in the ring counts as its last one.
template <class T, std::size_t kSize>
T Around(const std::array<T, kSize>& ring, T from, int steps) {
  // The search stops one short of the end, so a value not found lands on the last place. Adding
  // kSize lets `steps` go down to -kSize: in the tool ring, one back from place 0 is (0 + 4 - 1) %
  // 4 = 3. With XTool current, the next tool is FillCell, as if from Highlighter.
  const auto place = std::find(ring.begin(), ring.end() - 1, from) - ring.begin();
  return ring[(place + kSize + steps) % kSize];
}

// Turning one switch on turns the others off; the pad learns of it through the chosen number.
void Flip(ToolState& tools, bool ToolState::*which, int numberWhileOn) {
  // Read before the switches are cleared, since `which` is one of them. Turning a switch off
  // leaves the other two alone and puts 1 back in hand.
  const bool on = !(tools.*which);
  if (on) tools.eraser = tools.xTool = tools.oneNineNote = false;
  tools.*which = on;
  tools.currentlySelectedNumber = on ? numberWhileOn : 1;
}

// In tool mode a digit tool needs a digit. Only the eraser stays on across a change of tool.
void LeaveSwitches(ToolState& tools, bool toolMode) {
  const int number = tools.currentlySelectedNumber;
  // A real digit in hand needs no change, and kNoNumber together with the eraser is the pair to
  // keep. What is left is the number of the X or 1/9 switch: going from X to corner notes in tool
  // mode turns X off and puts 1 in hand.
  if (number != kOneNineNote && (number != kNoNumber || tools.IsEraser())) return;
  tools.xTool = tools.oneNineNote = false;
  tools.currentlySelectedNumber = toolMode ? 1 : kNoNumber;
}

}  // namespace

bool IsToolMode() { return IsToolMode(SettingsManager::instance->controlMode); }

Tool ToolState::InEffect(Modifiers held) const {
  if (held.control) return held.shift ? Tool::Highlighter : Tool::NoteCenter;
  return held.shift ? Tool::NoteCorner : currentTool;
}

bool ToolState::IsDrawingLines(Tool inEffect) const {
  return inEffect == Tool::Highlighter && highlighterType == HighlighterType::Line;
}

int ToolState::Signed(int digit, Tool inEffect) {
  const bool negative = (inEffect == Tool::NoteCorner && !ContextOptions::cornerNotePositive) ||
                        (inEffect == Tool::NoteCenter && !ContextOptions::centerNotePositive);
  // With negative corner notes, 7 is entered as -7. kOneNineNote has no negative form and passes
  // unchanged.
  return negative && digit != kOneNineNote ? -digit : digit;
}

// Outside tool mode the eraser, X and 1/9 become the current tool like any other, and their
// switches are not touched. Multiple selection flips in every mode and leaves the current tool as
// it is.
void ToolState::Select(Tool tool, SettingsManager::ControlMode mode) {
  const bool toolMode = IsToolMode(mode);
  if (tool == Tool::MultipleSelection) {
    multipleSelection = !multipleSelection;
  } else if (toolMode && tool == Tool::Eraser) {
    Flip(*this, &ToolState::eraser, kNoNumber);
  } else if (toolMode && tool == Tool::XTool) {
    Flip(*this, &ToolState::xTool, kNoNumber);
  } else if (toolMode && tool == Tool::OneNineNote) {
    Flip(*this, &ToolState::oneNineNote, kOneNineNote);
  } else {
    // Must come before the assignment below, because IsEraser also looks at the tool being left.
    // The highlighter is no digit tool, so taking it up changes neither the switches nor the
    // number.
    if (IsDigitTool(tool)) LeaveSwitches(*this, toolMode);
    currentTool = tool;
  }
}

void ToolState::StepOption(Tool inEffect) {
  switch (inEffect) {
    case Tool::FillCell:
      SetNoteType(Around(kNoteTypeRing, currentNoteType, 1));
      break;
    case Tool::NoteCorner:
      ContextOptions::cornerNotePositive = !ContextOptions::cornerNotePositive;
      break;
    case Tool::NoteCenter:
      ContextOptions::centerNotePositive = !ContextOptions::centerNotePositive;
      break;
    case Tool::Highlighter:
      highlighterType = Around(kHighlighterRing, highlighterType, 1);
      break;
    default:
      break;
  }
}

void ToolState::SetNoteType(NoteType type) {
  currentNoteType = type;
  DebugLog("setting type: ", kNoteTypeNames[static_cast<int>(type)]);
}

// The ring starts from the tool taken up, not from one that held modifier keys stand in for.
Tool ToolState::NextInRing() const { return Around(kToolRing, currentTool, 1); }
Tool ToolState::PreviousInRing() const { return Around(kToolRing, currentTool, -1); }

}  // namespace lanternfold
