// A cell's colours: its own by the puzzle's rules, the player's marks, and the selection over them.

#include <algorithm>
#include <numeric>
#include <utility>

#include "board/cells/cell_cage_object.h"
#include "board/cells/cell_object.h"
#include "board/cells/cell_plate.h"
#include "board/cells/rule_color.h"
#include "board/ink_contrast.h"
#include "board/lines/marked_line.h"
#include "engine/scene/routine.h"
#include "engine/scene/time.h"
#include "engine/text/text.h"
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

// The cell's texts keep this close to its middle: the notes, and a cage's sum in the corner. Lines
// are looked for under a grid of points across that square.
constexpr float kTextReach = 0.47f;
constexpr int kTextSamples = 11;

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

// One translucent colour that shows as `over` laid on `under` does.
Color Stacked(Color under, Color over) {
  const float alpha = 1 - (1 - under.a) * (1 - over.a);
  if (alpha <= 0) return kClear;
  const Color mixed = under * (under.a * (1 - over.a)) + over * over.a;
  return (mixed * (1 / alpha)).WithAlpha(alpha);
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

void CellObject::EaseColors() {
  if (easing_ != Easing::Settled) return;
  easing_ = Easing::Moving;
  StartRoutine(Ease());
}

Routine CellObject::Ease() {
  for (bool moves = true; moves;) {
    // All that a frame's hooks change is in by then, and the colour takes one step a frame.
    co_await Wait::ThisFrame();
    // Should the step fail, the next change starts again.
    easing_ = Easing::Settled;
    moves = StepTowardsGoal();
    if (moves) easing_ = Easing::Moving;
  }
}

bool CellObject::StepTowardsGoal() {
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
  if (std::vector<Color> coats = CoatsOfLinesUnder(); goal != inkGoal_ || coats != coats_) {
    coats_ = std::move(coats);
    views.sr->SetCoats(coats_);
    selection.SetCoats(coats_);
    selection.SetGrounds(views.sr->DrawnColors());
    inkGoal_ = goal;
    UpdateInks();
  }
  if (selection.GetColor() == goal) return false;
  selection.SetColor(Color::From(MoveTowards(selection.GetColor().ToVec4(), goal.ToVec4(),
                                             kEasingPerSecond * Time::DeltaTime())));
  FrameManager::RequestFullFramerate(kFullFramerateSeconds);
  return true;
}

// The goal may move while this colour stays, as it follows the selection in the mistake's colour:
// a repaint that finds the cell off its goal sets it going again.
void CellObject::SetBackgroundColor(Color c) {
  const bool changed = std::exchange(backgroundColor_, c) != c;
  if (changed || views.selectionHighlightSR->GetColor() != GetGoalColor()) EaseColors();
}

void CellObject::SetError(bool isError) {
  errorState_ = isError;
  UpdateHighlightColors();
}

void CellObject::SetHighlight(int index, bool overrideAdd) {
  const int paletteSize = static_cast<int>(ThemeManager::GetHighlightColors().size());
  if (index < -paletteSize || index > paletteSize) return;

  Own().SetHighlight(index, overrideAdd || manager->IsPaintAdded());
  UpdateHighlightColors();
}

void CellObject::SetHighlight(std::string_view indicesString) {
  for (const std::string_view part : Split(indicesString, ';')) {
    if (const std::optional<int> index = ParseInt(part)) SetHighlight(*index, true);
  }
}

bool CellObject::ContainsHighlight(Color c) const {
  return ListContains(ColorsOfMarks(Own().highlights), c);
}

std::string CellObject::GetHighlightIndices() const {
  if (Own().highlights.empty()) return "0";
  return Join(Own().highlights, ";", [](int index) { return std::to_string(index); });
}

void CellObject::UpdateHighlightColors() {
  EaseColors();
  // The fog around a cell follows its digit, which has just been shown.
  const bool liftsFog = !cell.isGiven && IsValueCorrect();
  if (std::exchange(liftsFog_, liftsFog) != liftsFog) {
    for (CellObject* neighbor : neighbors_) {
      if (neighbor->isFog_) neighbor->EaseColors();
    }
  }
  std::vector<Color> marks;
  if (!errorState_) marks = ColorsOfMarks(Own().highlights);
  views.selectionHighlightSR->SetInset(errorState_ || !marks.empty() || HasOwnColor());
  if (marks.empty()) marks = {errorState_ ? CurrentTheme().errorColor : GetCellColor()};
  views.sr->SetParts(std::move(marks));
  views.selectionHighlightSR->SetGrounds(views.sr->DrawnColors());
  inkGoal_ = GetGoalColor();
  UpdateInks();
}

void CellObject::AddLineUnder(MarkedLine& line) {
  EaseColors();
  line.AddCellOver(*this);
  linesUnder_.emplace_back(&line);
  coatStacks_.reset();
}

void CellObject::FindCoatStacks() {
  std::erase_if(linesUnder_, [](const Handle<MarkedLine>& line) { return !line.Get(); });
  struct Under {
    std::size_t index;
    const MarkedLine* line;
    Affine fromBoard;
  };
  std::vector<Under> lines;
  for (std::size_t index = 0; index < linesUnder_.size(); ++index) {
    const MarkedLine* line = linesUnder_[index].Get();
    if (const std::optional<Affine> fromBoard = line->Object().ToParent().Inverse()) {
      lines.push_back({index, line, *fromBoard});
    }
  }
  std::ranges::stable_sort(lines, {},
                           [](const Under& under) { return under.line->SortingOrder(); });

  coatStacks_.emplace();
  const Affine toBoard = Object().ToParent();
  std::vector<std::size_t> stack;
  for (int row = 0; row < kTextSamples; ++row) {
    for (int column = 0; column < kTextSamples; ++column) {
      const Vec2 share = Vec2{float(column), float(row)} / float(kTextSamples - 1);
      const Vec2 onBoard = toBoard.Map((share * 2 - Vec2{1, 1}) * kTextReach);
      stack.clear();
      for (const Under& under : lines) {
        if (under.line->Covers(under.fromBoard.Map(onBoard))) stack.push_back(under.index);
      }
      if (!stack.empty()) AddUnique(*coatStacks_, stack);
    }
  }
}

std::vector<Color> CellObject::CoatsOfLinesUnder() {
  if (!coatStacks_ || std::ranges::any_of(linesUnder_, [](const Handle<MarkedLine>& line) {
        return !line.Get();
      })) {
    FindCoatStacks();
  }
  std::vector<Color> coats;
  for (const std::vector<std::size_t>& stack : *coatStacks_) {
    Color coat = kClear;
    for (const std::size_t line : stack) {
      if (linesUnder_[line]->IsVisible()) coat = Stacked(coat, linesUnder_[line]->DrawnColor());
    }
    coats.push_back(coat);
  }
  return coats;
}

// A text may stand on any part of the cell's face, on the selection over it, and on the lines over
// both.
std::vector<Color> CellObject::TextGrounds() const {
  const Theme& theme = CurrentTheme();
  std::vector<Color> grounds = views.sr->DrawnColors();
  // The inks follow the colour that the selection eases to, not every step on its way.
  const Color selection = ReadableVeil(inkGoal_, grounds, theme, coats_);
  const std::size_t parts = grounds.size();
  for (std::size_t part = 0; part < parts; ++part) grounds.push_back(selection.Over(grounds[part]));

  // A covered cell is painted over its lines.
  if (const Color fog = views.fogSR->GetColor(); fog.a > 0) {
    for (Color& ground : grounds) ground = fog.Over(ground);
    return grounds;
  }
  const std::size_t uncoated = grounds.size();
  for (std::size_t i = 0; i < uncoated; ++i) {
    for (const Color coat : coats_) grounds.push_back(coat.Over(grounds[i]));
  }
  return grounds;
}

void CellObject::UpdateInks() {
  const Theme& theme = CurrentTheme();
  // Under fog, a given that has not been found yet must look like any other cell.
  const bool isInGivenInk = cell.isGiven && (!isFog_ || IsValueCorrect());
  // Most changes to a cell leave what lies under its texts as it was.
  InkedFor inkedFor{TextGrounds(),
                    {theme.givenText, theme.userText, theme.noteText, theme.negativeNoteText},
                    isInGivenInk,
                    cagePiece_};
  if (inkedFor == inkedFor_) return;
  inkedFor_ = std::move(inkedFor);
  const std::vector<Color>& grounds = inkedFor_.grounds;
  views.valueText->SetColor(
      ReadableInk(isInGivenInk ? theme.givenText : theme.userText, grounds, theme));
  const Color note = ReadableInk(theme.noteText, grounds, theme);
  views.notesText->SetColor(note);
  views.secondaryNotesText->SetColor(note);
  if (cagePiece_) cagePiece_->text->SetColor(ReadableInk(theme.givenText, grounds, theme));
  // Struck-out notes are coloured in the notes' own text.
  const Color negative = ReadableInk(theme.negativeNoteText, grounds, theme);
  if (std::exchange(negativeInk_, negative) != negative) UpdateNoteTexts();
}

}  // namespace lanternfold
