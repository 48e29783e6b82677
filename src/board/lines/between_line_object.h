#pragma once

#include "board/lines/line_view.h"

namespace lanternfold {

// A thin line with a mark on both ends: a between line, a lockout line or a parity bridge.
class BetweenLineObject : public LineView {
 public:
  void Initialize(const Line& l) override;

 private:
  bool IsBridge() const;
  void AddEndMark(Vec2 centre, Vec2 next);
  float PullOfEnd(GridPosition end, GridPosition next) const;
};

void BetweenLineObjectPrefab(SceneObject& root);

}  // namespace lanternfold
