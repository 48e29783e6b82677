/*
 * Settles the columns, then the cell width, then the rows, as each depends on the one before. It
 * may then resize its own object before it places the children.
 */
#include "engine/layout/grid_layout.h"

namespace lanternfold {

void GridLayout::Arrange() {
  const std::vector<SceneObject*> children = ArrangedChildren(Object());
  const int count = static_cast<int>(children.size());
  const Vec2 gap = options.spacing;
  const float width = Object().Box().Inset(options.padding).Width();

  Vec2 cell = options.cellSize;
  int columns = options.columns;
  if (columns <= 0) {
    // The last column has no gap after it, hence the extra gap: width 320, cells of 100 and gaps
    // of 10 give 330 / 110 = 3.
    const float fitting = cell.x + gap.x > 0 ? (width + gap.x) / (cell.x + gap.x) : 1;
    // At least one column, even without children, because the code below divides by the number.
    columns = static_cast<int>(std::clamp(fitting, 1.0f, std::max(1.0f, 1.0f * count)));
  }
  if (options.widensCells) cell.x = std::max(0.0f, (width + gap.x) / columns - gap.x);

  const Vec2 step = cell + gap;
  // Rounds up: 7 children in 3 columns need 3 rows.
  const int rows = (count + columns - 1) / columns;
  if (options.fitsContent) {
    const float height = std::max(0.0f, rows * step.y - gap.y);
    Object().SetHeight(height + options.padding.top + options.padding.bottom);
  }

  // Read only now, since fitting the content may have changed the box.
  const Rect area = Object().Box().Inset(options.padding);
  const Vec2 first{area.Centre().x - (columns - 1) * step.x / 2, area.max.y - cell.y / 2};
  for (int i = 0; i < count; ++i) {
    const int row = i / columns, column = i % columns;
    children[i]->SetSize(cell).SetPosition(
        {first.x + column * step.x, first.y - row * step.y, children[i]->Position().z});
  }
}

}  // namespace lanternfold
