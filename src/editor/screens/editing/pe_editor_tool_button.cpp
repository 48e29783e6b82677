/*
 * Passes a click on to the puzzle manager, and shows the outline by comparing the button's tool
 * with the manager's current one.
 */
#include "editor/screens/editing/pe_editor_tool_button.h"

#include "editor/screens/pe_puzzle_manager.h"
#include "engine/scene/scene.h"

namespace lanternfold {

void PE_EditorToolButton::SetOutlineActive() {
  outline->SetAlpha(Find<PE_PuzzleManager>()->currentTool == tool ? 1 : 0);
}

void PE_EditorToolButton::OnClick() { Find<PE_PuzzleManager>()->SetTool(tool); }

}  // namespace lanternfold
