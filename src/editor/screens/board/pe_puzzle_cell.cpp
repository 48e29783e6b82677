/*
 * Assembles a board cell from a plate, an outline, a parity shape, a type mark and a digit, and
 * then changes those parts in place. The plate's colour takes two steps: SetCellType stores a base
 * colour, and SetColor mixes a tint into it and washes the result over the theme. Presses go out
 * through `onPressed`.
 */
#include "editor/screens/board/pe_puzzle_cell.h"

#include <algorithm>

#include "board/board_art.h"
#include "board/board_geometry.h"
#include "board/cells/cell_plate.h"
#include "engine/input/box_collider.h"
#include "services/theme/theme_manager.h"

namespace lanternfold {
namespace {

constexpr float kDigitSize = 0.62f;
constexpr float kParitySide = 0.72f;
constexpr float kTypeMarkSide = 0.22f;
constexpr Vec3 kTypeMarkPlace{0.29f, 0.3f};

struct TypeLook {
  Color baseColor;
  const char* mark;
};

// In the order of CellType.
constexpr TypeLook kTypeLooks[] = {
    {kWhite, nullptr}, {{0, 1, 0}, "icons/cell_given"}, {{1, 0, 0}, "icons/cell_empty"}};

// `color` is taken as a pigment thinned with white, and the pigment laid over the theme's cell. So
// white is the plain cell in every theme, and the digits stay legible.
Color Wash(Color color, const Theme& theme) {
  constexpr float kStrength = 0.4f;
  constexpr float kInkShare = 0.3f;  // Calms a pure pigment, and lifts a deep one off a dark cell.
  // Cover is the share of the colour that is not white: (0.5, 1, 0.5) has 0.5, and is laid on with
  // an alpha of 0.5 * 0.4 = 0.2.
  const float cover = 1 - std::min({color.r, color.g, color.b});
  // White has no cover, and would divide by zero below.
  if (cover <= 0) return theme.cellBackground;
  Color pigment = Lerp(kWhite, color, 1 / cover);
  pigment = Lerp(pigment, theme.givenText, kInkShare);
  return pigment.WithAlpha(cover * kStrength).Over(theme.cellBackground);
}

}  // namespace

PE_PuzzleCell& PE_PuzzleCell::Build(SceneObject& root, GridPosition position) {
  const Theme& theme = CurrentTheme();
  root.SetPosition(ToVec3(CellCentre(position))).Add<BoxCollider>();
  // The setters use the part pointers filled in below without testing them, so a cell has to come
  // from Build.
  auto& cell = root.Add<PE_PuzzleCell>();
  cell.pos = position;
  cell.sr_ = &root.Add<SpriteRenderer>(Sprite::Plate(), theme.cellBackground, BoardOrder::kCell);
  CellOutlinePrefab(root.AddChild("Outline"));
  cell.topSR = &AddShape(root.AddChild("Parity"), {}, kParitySide,
                         theme.lineHighlightOverlay * Color{1, 1, 1, 0.6f}, BoardOrder::kCellShape);
  cell.typeMark_ = &AddShape(root.AddChild("Type").SetPosition(kTypeMarkPlace), {}, kTypeMarkSide,
                             theme.noteText, BoardOrder::kDigit);
  cell.text = &root.AddChild("Digit").Add<Text>(
      "", TextStyle{.size = kDigitSize, .weight = FontWeight::Medium, .wraps = false},
      theme.givenText, BoardOrder::kDigit);
  return cell;
}

void PE_PuzzleCell::SetNumber(int n) { text->SetText(n == 0 ? "" : std::to_string(n)); }

void PE_PuzzleCell::SetCellType(PE_PuzzleGrid::CellType type) {
  // The type's value is the index, so a new CellType needs its own entry in the table.
  const TypeLook& look = kTypeLooks[static_cast<int>(type)];
  baseColor_ = look.baseColor;
  // The empty sprite takes away the mark of the type before.
  typeMark_->SetSprite(look.mark ? Sprite::Named(look.mark) : Sprite{});
}

void PE_PuzzleCell::SetColor(Color tint) {
  // A Given cell outside any cage has a green base and a white tint, which gives (0.5, 1, 0.5).
  color_ = Lerp(baseColor_, tint, 0.5f);
  sr_->SetColor(Wash(color_, CurrentTheme()));
}

void PE_PuzzleCell::SetEvenCell() { topSR->SetSprite(Sprite::Plate(0.06f)); }
void PE_PuzzleCell::SetOddCell() { topSR->SetSprite(Sprite::Disc()); }
void PE_PuzzleCell::SetEmptyTopSprite() { topSR->SetSprite({}); }

void PE_PuzzleCell::OnPointerDown() {
  // Build leaves `onPressed` empty, and calling an empty std::function throws.
  if (onPressed) onPressed(*this);
}

}  // namespace lanternfold
