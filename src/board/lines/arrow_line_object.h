#pragma once

#include "board/lines/line_view.h"
#include "services/theme/theme.h"

namespace lanternfold {

// An arrow: a ring or a pill on its first cells, a shaft, and a head in its last cell.
class ArrowLineObject : public LineView, public ThemeListener {
 public:
  bool isPillArrow = false;
  int pillSize = 2;  // In cells.

  void Initialize(const Line& l) override;
  void OnThemeChanged(const Theme& theme) override;

 private:
  std::vector<Vec2> Shaft(std::vector<Vec2> centres) const;
  LineMark Bulb() const;
  int BulbLength() const;
};

void ArrowLineObjectPrefab(SceneObject& root);

}  // namespace lanternfold
