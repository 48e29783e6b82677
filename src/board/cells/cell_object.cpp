// A cell's digit, stamp, fog and history. Its notes, colours and input have files of their own.

#include "board/cells/cell_object.h"

#include <algorithm>

#include "board/board_geometry.h"
#include "board/cells/cell_cage_object.h"
#include "board/cells/cell_object_border_collider.h"
#include "board/cells/cell_plate.h"
#include "board/cells/cell_stamp.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "services/settings_manager.h"
#include "services/theme/theme_manager.h"
#include "support/debug_log.h"

namespace lanternfold {
namespace {

// A slate mist, which shows on dark cells as well as on light ones.
constexpr Color kFogShade = Color::Hex(0x65769C, 0.33f);

void EnlargeNotes(Text& notes) {
  TextStyle style = notes.Style();
  style.lineSpacing = 0;
  style.margins = Insets::Sides(0.08f, 0.02f);
  style.size = 0.3f;
  notes.SetStyle(style);
}

}  // namespace

void CellObject::Initialize(const Cell& c) {
  cell = c;
  // Must precede the call to Rules(), which passes this digit on.
  highestDigit_ = puzzle ? puzzle->GetHighestDigit() : kMaxDigit;
  styleColor_ = StyleColor();
  Own().ResetNotation(Rules());
  if (SettingsManager::instance->notesSize == SettingsManager::NotesSize::Large) {
    EnlargeNotes(*views.notesText);
    EnlargeNotes(*views.secondaryNotesText);
  }
  CellObjectBorderCollider::AddTo(*this);
  // A given that starts under fog begins at 0, like a cell that is no given, so its digit stays
  // unseen. If the play state already shows the given's digit, SetValue returns at once and leaves
  // the drawing to Start.
  SetValue(cell.isGiven && !puzzle->IsStartingFog(cell.position) ? cell.value : 0);
}

void CellObject::Start() {
  // Sets the goal colour directly, so the cell does not ease in from its initial white.
  views.selectionHighlightSR->SetColor(GetGoalColor());
  easing_ = Easing::Settled;
  UpdateVisuals();
}

// Needs cell.position, so Initialize comes first. The cell keeps a pointer to `ownCage`, which
// must outlive it, while the piece takes a copy. cageSum stays at -1, so the piece gets its number
// from the puzzle.
void CellObject::SetupCageObject(const Cage& ownCage) {
  cage = &ownCage;
  cagePiece_ = &Instantiate<CellCageObject>(CageObjPrefab, Object());
  cagePiece_->cage = ownCage;
  cagePiece_->cellPos = cell.position;
  cagePiece_->puzzle = puzzle;
}

void CellObject::OnThemeChanged(const Theme& theme) {
  styleColor_ = StyleColor();
  if (cagePiece_) cagePiece_->SetColor(CageOutlineColor(theme));
  UpdateVisuals();
}

void CellObject::UpdateVisuals() {
  // A given under starting fog has to be found by the player, so it takes the given's weight once
  // the digit is right. With solution 7, an entered 4 is drawn in Regular and 7 in Medium.
  const bool isInGivenInk = cell.isGiven && (!isFog_ || IsValueCorrect());
  Text& digit = *views.valueText;
  digit.SetText(Own().value == 0 ? "" : std::to_string(Own().value));
  digit.Set(&TextStyle::weight, isInGivenInk ? FontWeight::Medium : FontWeight::Regular);

  UpdateNoteTexts();
  UpdateStamp();
  UpdateHighlightColors();
}

// Built anew on each call, so a changed setting counts from the next action on.
CellRules CellObject::Rules() const {
  const SettingsManager& settings = *SettingsManager::instance;
  return {.isGiven = cell.isGiven,
          .solution = cell.value,
          .isSingleNotation =
              settings.doubleNoteNotation == SettingsManager::DoubleNoteNotation::Single,
          .preferredNotation = settings.defaultNoteType == SettingsManager::DefaultNoteType::Corner
                                   ? NotesNotation::NotesCorner
                                   : NotesNotation::NotesCenter,
          .highestDigit = highestDigit_};
}

void CellObject::SetValue(int n, bool overrideValue) {
  if (ShowsGiven() && !overrideValue) return;
  // The host is told while the old digit is still stored, so its handler cannot read the new one
  // here. Clear tells it after the change.
  if (n != Own().value) manager->OnCellValueChanged();
  Own().SetValue(n);
  UpdateVisuals();
}

void CellObject::SetStamp(int stampIndex, bool toggle, int stampColorIndex) {
  if (stampIndex < 0 || stampIndex > kStampCount) return;
  Own().SetStamp(stampIndex, toggle,
                 stampColorIndex < 0 ? manager->ChosenStampColorIndex() : stampColorIndex);
  UpdateVisuals();
}

// Passing false sets stamp 0 and so takes off whatever stamp is there, not just the X.
void CellObject::SetBackgroundX(bool x) { SetStamp(x ? kXStamp : 0, false, Own().stampColorIndex); }

bool CellObject::IsBackgroundX() const { return Own().stampIndex == kXStamp; }

// Under "empty cells only" the notes that hide a stamp are those of the primary list: every note
// under single notation, the corner notes under double.
bool CellObject::CanShowStamp() const {
  using DisplayX = SettingsManager::DisplayX;
  const DisplayX display = SettingsManager::instance->displayX;
  if (display == DisplayX::Always) return true;
  // Short of Always, a digit hides the stamp. With notes but no digit, NotedCells still shows it.
  return Own().value <= 0 && (display == DisplayX::NotedCells || Own().notes.empty());
}

void CellObject::UpdateStamp() {
  // Hiding makes the stamp transparent and leaves its index stored, so it comes back once the
  // digit or notes in its way are gone.
  const bool isHidden = Own().stampIndex == 0 || !CanShowStamp();
  CellStamp& stamp = *views.stampSR;
  stamp.SetSprite(StampSprite(Own().stampIndex));
  stamp.SetColor(isHidden ? kClear : StampColor(Own().stampColorIndex));
  stamp.SetGround(CurrentTheme().cellBackground);
  stamp.SetSortingOrder(!isHidden && IsCoveredByFog() ? BoardOrder::kMark : BoardOrder::kCellShape);
}

void CellObject::Clear() {
  const int shown = Own().value;
  if (!Own().Clear(Rules())) return;
  // Clearing may remove just notes or colour marks, and then the host hears of no digit change.
  if (Own().value != shown) manager->OnCellValueChanged();
  UpdateVisuals();
  manager->UpdateHighlights();
  manager->UpdateNumberButtons();
}

bool CellObject::Delete(Tool tool) {
  DebugLog("deleting");
  const std::optional<bool> removed = RemoveLayer(tool);
  // Tests whether there is a result, not whether it is true. An empty one means the tool writes
  // nothing, so no redraw follows; a false one still redraws.
  if (!removed) return false;
  UpdateVisuals();
  manager->UpdateHighlights();
  return *removed;
}

std::optional<bool> CellObject::RemoveLayer(Tool tool) {
  // The exchange empties the list and reports whether it held notes.
  const auto removePrimaryNotes = [&] {
    Own().ResetNotation(Rules());
    return !std::exchange(Own().notes, {}).empty();
  };
  bool wasThere = false;
  switch (tool) {
    case Tool::FillCell:
      wasThere = Own().value != 0;
      SetValue(0);
      return wasThere;
    case Tool::NoteCorner:
      // While the primary list is shown in the centre there are no corner notes, and the short
      // circuit keeps the list from being emptied by the wrong tool.
      return !ShowsPrimaryListInCenter() && removePrimaryNotes();
    case Tool::NoteCenter:
      if (ShowsPrimaryListInCenter()) return removePrimaryNotes();
      return !std::exchange(Own().secondaryNotes, {}).empty();
    case Tool::Highlighter:
      // Read before SetHighlight(0), which removes the marks.
      wasThere = !Own().highlights.empty();
      SetHighlight(0);
      return wasThere;
    case Tool::XTool:
      wasThere = Own().stampIndex != 0;
      SetStamp(0, true);
      return wasThere;
    default:
      return std::nullopt;
  }
}

void CellObject::SetFog(bool isFog) {
  // isFog_ records that the cell starts in fog and is left alone by UpdateFog; isCurrentFog_
  // follows what is shown.
  isFog_ = isCurrentFog_ = isFog;
  EaseColors();
}

bool CellObject::IsCoveredByFog() const {
  // Fog lifts when the cell's own digit is right or a neighbour that is no given has its right
  // digit. Givens are left out, since their printed digits would otherwise clear the fog around
  // them without any play.
  return isFog_ && !IsValueCorrect() &&
         std::ranges::none_of(neighbors_, [](const CellObject* neighbor) {
           return !neighbor->IsGiven() && neighbor->IsValueCorrect();
         });
}

void CellObject::UpdateFog() {
  EaseColors();
  const bool isCovered = IsCoveredByFog();
  // Stores the new state and compares it with the old in one step, so the full redraw below runs
  // just when the cover changes.
  const bool hasChanged = std::exchange(isCurrentFog_, isCovered) != isCovered;
  // Before any redraw, which chooses the inks for what is drawn under them.
  views.fogSR->SetColor(isCovered ? kFogShade : kClear);
  if (hasChanged) UpdateVisuals();

  // A covered cell's plate, selection and outline move together to their fogged layers, and back
  // once it is uncovered.
  views.sr->SetSortingOrder(isCovered ? BoardOrder::kFoggedCell : BoardOrder::kCell);
  views.selectionHighlightSR->SetSortingOrder(isCovered ? BoardOrder::kFoggedSelection
                                                        : BoardOrder::kSelection);
  views.outlineSR->SetSortingOrder(isCovered ? BoardOrder::kFoggedGridLine : BoardOrder::kGridLine);
}

void CellObject::Load(const CellEntries& entries) {
  // The digit goes in last, which tells the host whether it changed.
  const int shown = Own().value;
  Own() = entries;
  // Puts the old digit back so that SetValue can see the difference. Going from 4 to 7, the copy
  // above has already stored 7; without this line SetValue would compare 7 with 7 and not tell the
  // host.
  Own().value = shown;
  // The colours go back one by one, as a save restores them, so the last given is the highest.
  Own().highlightIndex = entries.highlights.empty() ? 0 : entries.highlights.back();
  // The override is needed because a given that shows its digit would otherwise refuse the change.
  SetValue(entries.value, true);
}

}  // namespace lanternfold
