/*
 * Takes one level with tag-like text in its name from the editor through generating, analysing,
 * playing and saving, and checks every screen on the way. The steps form a chain: each needs the
 * files or the scene left by the one before.
 */
#include "editor/screens/pe_puzzle_generator.h"
#include "editor/workspace/project.h"
#include "engine/scene/scene.h"
#include "engine/text/rich_text.h"
#include "testing/editor_test.h"

namespace lanternfold {
namespace {

// Neither tag is closed. Read as markup, the name would show as "xbold tilted", with its end in
// italics.
constexpr char kName[] = "x<b>bold <i>tilted";

class LevelNamesTest : public EditorTest {
 protected:
  // The name is on screen as it was typed, and no text is mangled or tilted by it.
  void ExpectShownAsTyped(std::string_view where) {
    EXPECT_TRUE(Shows(kName)) << where;
    EXPECT_FALSE(Shows("xbold")) << where;
    for (const Text* text : FindAll<Text>()) {
      // Text that does not read tags can hold the name as it is, so only the rest is parsed.
      if (!text->Style().readsTags) continue;
      for (const TextSpan& span : ParseRichText(text->GetText())) {
        EXPECT_FALSE(span.style.italic) << where << ": " << span.text;
      }
    }
  }
};

TEST_F(LevelNamesTest, ANameIsShownAsTypedOnEveryScreen) {
  Go("Edit Level");
  Fill(*Editor().levelNameField, kName);
  Tap("4", {{1, 1}});
  ClickText("Save");
  ExpectShownAsTyped("editor");

  Go("Generate");
  ClickText("Start");
  const auto& generator = *Find<PE_PuzzleGenerator>();
  // The later steps need one finished puzzle, the one listed with _00001.
  ASSERT_TRUE(AdvanceUntil([&] { return generator.Info().numGenerated >= 1; }, 60));
  ExpectShownAsTyped("generator");
  Screenshot("generator-tagged-name");

  Go("Analyze");
  ExpectShownAsTyped("analyser");
  ClickText("Analyze");
  ASSERT_TRUE(AdvanceUntil([&] { return Shows("Analysis Found"); }));
  ExpectShownAsTyped("analysed");
  Screenshot("analyser-tagged-name");

  Go("Play");
  ExpectShownAsTyped("generated list");
  Go(std::string(kName) + "_00001");
  ExpectShownAsTyped("card");
  Go("Play");
  ASSERT_EQ(CurrentSceneName(), "Puzzle");
  ExpectShownAsTyped("puzzle");
  ScreenshotEveryWay("puzzle-tagged-name", [this] { Open("Puzzle"); });
  Press(Key::F);
  Advance(3);
  ExpectShownAsTyped("won");

  Go("Continue");
  ExpectShownAsTyped("list after the win");
  // The folder must exist for this dereference, which the generating above ensures. The copy is
  // saved without the number.
  Project::Current().CopyIntoSavedPuzzles(
      *Project::Current().GeneratedFolderOf(kName) + '/' + kName + "_00001.txt", kName);
  Open("EditorMainMenu");
  Go("Saved Puzzles");
  ExpectShownAsTyped("saved list");
  Go(kName);
  ExpectShownAsTyped("saved card");
}

}  // namespace
}  // namespace lanternfold
