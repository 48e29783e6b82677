#include "menus/packs/difficulty_bar.h"

#include <numeric>

namespace lanternfold {
namespace {

constexpr Color kBandColors[] = {Color::Hex(0x6FC2A0), Color::Hex(0x8FCB85), Color::Hex(0xB7D06E),
                                 Color::Hex(0xE2D25E), Color::Hex(0xF5C04F), Color::Hex(0xF3A04A),
                                 Color::Hex(0xEC8049), Color::Hex(0xDD5F50), Color::Hex(0xC24A66),
                                 Color::Hex(0x95467F)};

}  // namespace

// Each band is a pill from the left end, painted over the longer ones, so the bar's ends are round.
void DifficultyBar::Draw(Painter& painter) const {
  const Rect box = Object().Box();
  const int total = std::accumulate(weights_.begin(), weights_.end(), 0);
  int reach = total;
  for (std::size_t band = weights_.size(); band-- > 0; reach -= weights_[band]) {
    if (weights_[band] == 0) continue;
    const float share = static_cast<float>(reach) / static_cast<float>(total);
    painter.FillRect({box.min, box.At({share, 1})}, kBandColors[band], box.Height() / 2);
  }
}

}  // namespace lanternfold
