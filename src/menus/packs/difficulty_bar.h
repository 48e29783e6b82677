#pragma once

#include <array>

#include "engine/draw/drawable.h"

namespace lanternfold {

// How a pack's levels spread over the difficulties: ten bands from gentle green to deep red, each
// as wide as its share of the levels.
class DifficultyBar : public Drawable {
 public:
  using Weights = std::array<int, 10>;

  explicit DifficultyBar(const Weights& weights) : weights_(weights) {}

  const Weights& GetWeights() const { return weights_; }
  void Draw(Painter& painter) const override;

 private:
  const Weights weights_;
};

}  // namespace lanternfold
