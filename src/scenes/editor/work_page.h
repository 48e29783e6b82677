#pragma once

#include <functional>
#include <string>

#include "editor/screens/pe_puzzle_manager.h"
#include "services/ui/form_kit.h"

namespace lanternfold {

// The frame of the editor edition's working screens: a heading with the way back, over a panel of
// controls. A board, when there is one, stands beside the panel on a wide screen and above it on a
// narrow one.
class WorkPage {
 public:
  struct Measures {
    float largestBoard = 0;  // No board when 0.
    float narrowestPanel = 290;
    float widestPanel = 360;
  };

  static constexpr float kFullBoard = 540;
  static constexpr Insets kCardPadding = Insets::All(10);
  static constexpr TextStyle kSmallParagraph{.size = 11,
                                             .horizontal = HorizontalAlign::Left,
                                             .vertical = VerticalAlign::Top,
                                             .lineSpacing = 0.1f};

  WorkPage(SceneObject& scene, const std::string& title, Measures measures);

  // The next three add to the panel, from its top down. Only the body, a column, scrolls.
  ScrollView& AddBody();
  SceneObject& AddButtonRow();
  Text& AddGuidance();  // For a sentence on what to do next.

  // The editor on the page's board.
  PE_PuzzleManager& AddBoard();

  // A button that shares its row's width with the others.
  static Button& AddAction(SceneObject& row, std::string label, std::function<void()> action,
                           ui::ButtonKind kind = ui::ButtonKind::Plain);
  // A card under a small heading.
  static SceneObject& AddSection(SceneObject& parent, std::string heading);
  // A card for the figures of the open level, with a way into the editor.
  static Text& AddLevelReport(SceneObject& parent);
  // A line or two of explanation.
  static Text& AddNote(SceneObject& parent, std::string text);

 private:
  SceneObject* board_;
  SceneObject* panel_;
};

}  // namespace lanternfold
