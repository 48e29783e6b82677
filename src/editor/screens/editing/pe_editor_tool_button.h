#pragma once

#include "editor/screens/editing/pe_tool.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/widgets/button.h"

namespace lanternfold {

// Chooses one of the editor's tools, and shows its outline while that is the current one.
class PE_EditorToolButton : public Button {
 public:
  explicit PE_EditorToolButton(PE_Tool ownTool) : tool(ownTool) {}

  void SetOutlineActive();

  void Start() override { SetOutlineActive(); }
  void OnClick() override;

  const PE_Tool tool;
  SpriteRenderer* outline = nullptr;
};

}  // namespace lanternfold
