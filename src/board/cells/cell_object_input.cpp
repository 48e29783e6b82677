// How a cell answers the pointer.

#include "board/cells/cell_object.h"
#include "board/cells/cell_object_border_collider.h"
#include "board/cells/pointer_rules.h"
#include "engine/input/box_collider.h"
#include "engine/scene/run_state.h"

namespace lanternfold {
namespace {

// A tap on the only selected cell deselects it when it is shorter than this, in seconds.
constexpr double kDeselectWindow = 0.2;

PointerRules cellPointer;
const RunState kRunState{cellPointer};

}  // namespace

void CellObject::OnPointerDown() {
  if (!cellPointer.TakePress(*manager)) return;
  // This has to be read before OnCellPressed, which may change the selection.
  const bool isOnlySelection = manager->IsCellSelected(*this) && manager->GetNumSelected() == 1;
  selectTime_ = isOnlySelection ? Time::Now() : -1;
  manager->OnCellPressed(*this);
}

void CellObject::OnPointerEnter() {
  if (cellPointer.TakesDrag(*manager)) manager->OnCellPressed(*this);
}

void CellObject::OnPointerOver() {
  const bool clears = Input::WasPressed(MouseButton::Secondary);
  const bool releases = Input::WasReleased(MouseButton::Primary);
  if (!(clears || releases) || !IsInPlay(*manager)) return;

  // A given keeps its digit, but one still covered by fog takes the same path as any other cell.
  if (clears && (!cell.isGiven || IsCoveredByFog())) manager->OnCellCleared(*this);
  // A press at 12.00 s released at 12.15 s gives 0.15 and deselects. The mark of -1 gives 13.15,
  // far outside the window, so a press that has just selected the cell never undoes itself on
  // release.
  const double held = Time::Now() - selectTime_;
  if (releases && held > 0 && held < kDeselectWindow) manager->DeselectCell(*this);
}

void CellObject::SetColliderSize(float side) {
  views.boxCollider->SetArea(Rect::Around({}, {side, side}));
}

// Only the address is kept; AddTo creates the collider on a child object of this cell.
void CellObject::AddBorderCollider(CellObjectBorderCollider& borderCollider) {
  borderColliders_.push_back(&borderCollider);
}

void CellObject::UpdateBorderColliders(Tool tool, HighlighterType highlighterType,
                                       bool lineCenter) {
  for (CellObjectBorderCollider* border : borderColliders_) {
    border->UpdateCollider(tool, highlighterType, lineCenter);
  }
}

}  // namespace lanternfold
