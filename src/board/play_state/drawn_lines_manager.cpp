#include "board/play_state/drawn_lines_manager.h"

#include <algorithm>

#include "board/lines/line_object.h"
#include "engine/scene/scene.h"

namespace lanternfold {
void DrawnLinesManager::Draw(const std::vector<Line>& lines) {
  // Later views are drawn over earlier ones, so every view after a change is made again.
  const std::size_t kept = static_cast<std::size_t>(
      std::ranges::mismatch(drawn_, lines, &Line::IsSame).in1 - drawn_.begin());
  for (std::size_t place = kept; place < views_.size(); ++place) views_[place]->Object().Destroy();
  views_.resize(kept);
  for (std::size_t place = kept; place < lines.size(); ++place) {
    views_.push_back(&MakeView(lines[place]));
  }
  drawn_ = lines;
}

LineObject& DrawnLinesManager::MakeView(const Line& line) const {
  auto& view = Instantiate<LineObject>(LineObjectPrefab, board_);
  view.puzzle = &puzzle_;  // Drawn lines stop short where a basic line ends.
  view.Initialize(line);
  return view;
}

}  // namespace lanternfold
