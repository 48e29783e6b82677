// The tool in hand, with the modifier keys and the control mode given: no scene, no keyboard,
// no settings.

#include "play/controller/tool_state.h"

#include <gtest/gtest.h>

#include <utility>

namespace lanternfold {
namespace {

TEST(ToolStateTest, HeldKeysStandInForATool) {
  struct Case {
    Modifiers held;
    Tool expected;
  };
  const Case cases[] = {
      {{}, Tool::XTool},
      {{.shift = true}, Tool::NoteCorner},
      {{.control = true}, Tool::NoteCenter},
      {{.control = true, .shift = true}, Tool::Highlighter},
  };
  ToolState tools;
  tools.currentTool = Tool::XTool;
  for (const Case& c : cases) {
    EXPECT_EQ(tools.InEffect(c.held), c.expected)
        << "control " << c.held.control << ", shift " << c.held.shift;
  }
}

TEST(ToolStateTest, TheToolInEffectDecidesTheSignAndTheOption) {
  const bool cornerWas = std::exchange(ContextOptions::cornerNotePositive, false);
  ToolState tools;
  EXPECT_EQ(ToolState::Signed(3, Tool::NoteCorner), -3);
  EXPECT_EQ(ToolState::Signed(kOneNineNote, Tool::NoteCorner), kOneNineNote);
  EXPECT_EQ(ToolState::Signed(3, Tool::NoteCenter), 3);
  EXPECT_EQ(ToolState::Signed(3, Tool::FillCell), 3);

  // Stepped with the corner notes in effect, the sign flips and the note type stays.
  tools.StepOption(Tool::NoteCorner);
  EXPECT_TRUE(ContextOptions::cornerNotePositive);
  EXPECT_EQ(tools.currentNoteType, SettingsManager::DefaultNoteType::Corner);
  tools.StepOption(Tool::Highlighter);
  EXPECT_EQ(tools.highlighterType, HighlighterType::Stamp);
  EXPECT_FALSE(tools.IsDrawingLines(Tool::Highlighter));
  tools.StepOption(Tool::Highlighter);
  EXPECT_TRUE(tools.IsDrawingLines(Tool::Highlighter));
  EXPECT_FALSE(tools.IsDrawingLines(Tool::FillCell)) << "the lines need the highlighter in effect";
  ContextOptions::cornerNotePositive = cornerWas;
}

TEST(ToolStateTest, TheControlModeDecidesWhetherAToolIsASwitch) {
  using Mode = SettingsManager::ControlMode;
  // In tool mode the eraser, the X and the 1/9 tool are switches over the tool in hand, at most
  // one on; in selection mode each is the tool in hand.
  ToolState tools;
  tools.currentTool = Tool::NoteCorner;
  tools.Select(Tool::XTool, Mode::ToolMode);
  tools.Select(Tool::Eraser, Mode::ToolMode);
  EXPECT_EQ(tools.currentTool, Tool::NoteCorner);
  EXPECT_TRUE(tools.eraser);
  EXPECT_FALSE(tools.xTool) << "one switch on turns the others off";
  EXPECT_EQ(tools.currentlySelectedNumber, kNoNumber);

  tools = {};
  tools.Select(Tool::OneNineNote, Mode::ToolMode);
  EXPECT_EQ(tools.currentlySelectedNumber, kOneNineNote);
  tools.Select(Tool::FillCell, Mode::ToolMode);
  EXPECT_FALSE(tools.oneNineNote) << "a digit tool needs a digit";
  EXPECT_EQ(tools.currentlySelectedNumber, 1);

  for (const Mode mode : {Mode::SelectionMode, Mode::Classic}) {
    tools = {};
    tools.Select(Tool::XTool, mode);
    EXPECT_EQ(tools.currentTool, Tool::XTool);
    EXPECT_FALSE(tools.xTool);
    tools.currentlySelectedNumber = kOneNineNote;
    tools.Select(Tool::NoteCenter, mode);
    EXPECT_EQ(tools.currentlySelectedNumber, kNoNumber) << "no digit is chosen in selection mode";
  }
}

}  // namespace
}  // namespace lanternfold
