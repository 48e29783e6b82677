// A cell's colours: its own by the puzzle's rules, the player's marks, and the selection over them.

#include <algorithm>

#include "board/cells/cell_object.h"
#include "board/cells/cell_plate.h"
#include "board/cells/rule_color.h"
#include "engine/scene/time.h"
#include "services/frame_manager.h"
#include "services/theme/theme_manager.h"
#include "support/lists.h"
#include "support/numbers.h"
#include "support/text.h"

namespace lanternfold {
namespace {

// A named colour is the cell background blended this far towards a tint.
struct NamedTint {
  std::string_view name;
  Color tint;
  float share;
};

constexpr NamedTint kNamedTints[] = {
    {"lightGreen", Color::Bytes(90, 224, 32, 0.5f), 0.25f},
    {"young_tableaux", Color::Bytes(150, 150, 150), 0.25f},
    {"extraRegion", Color::Bytes(150, 150, 150), 0.25f},
    {"wormConnection", Color::Bytes(165, 165, 165), 0.25f},
    {"lightBlue", Color::Bytes(161, 200, 255), 0.5f},
    {"lightRed", Color::Bytes(255, 161, 161), 0.5f},
    {"trioOrange", Color::Bytes(254, 223, 106), 1},
    {"trioBlue", Color::Bytes(186, 186, 226), 1},
};

constexpr Color kValentinesFortress = Color::Bytes(225, 193, 244);

constexpr float kCloneShares[] = {0.1f, 0.2f, 0.15f};

constexpr float kEasingPerSecond = 7;
constexpr float kFullFramerateSeconds = 0.1f;

std::vector<Color> ColorsOfMarks(const std::vector<int>& indices) {
  if (indices.empty()) return {};
  const std::vector<Color> palette = ThemeManager::GetHighlightColors();
  std::vector<Color> colors;
  for (const int index : indices) {
    if (index <= std::ssize(palette)) colors.push_back(palette[index - 1]);
  }
  return colors;
}

// On a cell of such a colour the mistake's own colour would go unnoticed.
bool IsLikeAMistake(Color color, const Theme& theme) {
  constexpr float kLeastVisibleDistance = 0.3f;
  return (color.ToVec4() - theme.errorColor.ToVec4()).Length() < kLeastVisibleDistance;
}

}  // namespace

Color CellObject::GetColorFromString(std::string_view color, const PuzzleGrid* puzzle) {
  const Theme& theme = CurrentTheme();
  const bool isWalled = color == "fortressCell" || color == "moatCell";
  if (isWalled && puzzle && puzzle->HasTag("valentines_2024")) return kValentinesFortress;
  if (isWalled || color == "slotMachine") {
    return theme.cellBackground * 0.6f + theme.lineHighlightOverlay * Color{1, 1, 1, 0.4f};
  }
  const auto named = std::ranges::find(kNamedTints, color, &NamedTint::name);
  if (named == std::end(kNamedTints)) return theme.cellBackground;
  return Lerp(theme.cellBackground, named->tint, named->share);
}

Color CellObject::GetColorFromCloneIndex(int cloneIndex) {
  const Color plain = CurrentTheme().cellBackground;
  if (cloneIndex < 1 || cloneIndex > std::ssize(kCloneShares)) return plain;
  // A dark cell has no room to get visibly darker.
  const Color tint = (plain.IsDark() ? kWhite : kBlack).WithAlpha(0.5f);
  return Lerp(plain, tint, kCloneShares[cloneIndex - 1]);
}

Color CellObject::StyleColor() const {
  const std::string_view byRule = RuleColorName(*puzzle, cell);
  if (!byRule.empty()) return GetColorFromString(byRule, puzzle);
  const int cloneIndex = puzzle->GetCloneIndexAtPosition(cell.position);
  return cloneIndex > 0 ? GetColorFromCloneIndex(cloneIndex)
                        : GetColorFromString(cell.cellInfo, puzzle);
}

Color CellObject::GetCellColor() const {
  return IsCoveredByFog() ? CurrentTheme().cellBackground : styleColor_;
}

bool CellObject::HasOwnColor() const {
  return !GetCellColor().IsCloseTo(CurrentTheme().cellBackground);
}

Color CellObject::GetGoalColor() const {
  if (backgroundColor_ == CurrentTheme().errorColor) {
    return Lerp(GetCellColor(), backgroundColor_, manager->IsCellSelected(*this) ? 1 : 0.85f);
  }
  return backgroundColor_.a < 0.01f && HasOwnColor() ? GetCellColor() : backgroundColor_;
}

void CellObject::Update() {
  const Theme& theme = CurrentTheme();
  CellPlate& selection = *views.selectionHighlightSR;
  if (errorState_ && HasOwnColor() && IsLikeAMistake(GetCellColor(), theme)) {
    selection.SetRim(theme.negativeNoteText);
  } else if (selection.IsInset() && backgroundColor_ == theme.cellMainHighlight) {
    selection.SetRim(Lerp(backgroundColor_, theme.givenText, 0.55f));
  } else {
    selection.SetRim(kClear);
  }

  const Color goal = GetGoalColor();
  if (selection.GetColor() == goal) return;
  selection.SetColor(Color::From(MoveTowards(selection.GetColor().ToVec4(), goal.ToVec4(),
                                             kEasingPerSecond * Time::DeltaTime())));
  FrameManager::RequestFullFramerate(kFullFramerateSeconds);
}

void CellObject::SetError(bool isError) {
  errorState_ = isError;
  UpdateHighlightColors();
}

void CellObject::SetHighlight(int index, bool overrideAdd) {
  const int paletteSize = static_cast<int>(ThemeManager::GetHighlightColors().size());
  if (index < -paletteSize || index > paletteSize) return;

  if (index == 0 || !(overrideAdd || manager->IsPaintAdded())) highlightIndices_.clear();
  highlightIndex_ = index;
  if (index < 0) std::erase(highlightIndices_, -index);
  if (index > 0) AddUnique(highlightIndices_, index);
  std::ranges::sort(highlightIndices_);
  UpdateHighlightColors();
}

void CellObject::SetHighlight(std::string_view indicesString) {
  for (const std::string_view part : Split(indicesString, ';')) {
    if (const std::optional<int> index = ParseInt(part)) SetHighlight(*index, true);
  }
}

bool CellObject::ContainsHighlight(Color c) const {
  return ListContains(ColorsOfMarks(highlightIndices_), c);
}

std::string CellObject::GetHighlightIndices() const {
  if (highlightIndices_.empty()) return "0";
  return Join(highlightIndices_, ";", [](int index) { return std::to_string(index); });
}

void CellObject::UpdateHighlightColors() {
  std::vector<Color> marks;
  if (!errorState_) marks = ColorsOfMarks(highlightIndices_);
  views.selectionHighlightSR->SetInset(errorState_ || !marks.empty() || HasOwnColor());
  if (marks.empty()) marks = {errorState_ ? CurrentTheme().errorColor : GetCellColor()};
  views.sr->SetParts(std::move(marks));
}

}  // namespace lanternfold
