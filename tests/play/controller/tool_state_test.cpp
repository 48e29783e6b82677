// The tool in hand, with the modifier keys given as they are held: no scene, no keyboard.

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

}  // namespace
}  // namespace lanternfold
