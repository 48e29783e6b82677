#pragma once

#include <string>
#include <vector>

#include "model/puzzle/game_id.h"
#include "services/fitting/aspect_follower.h"

namespace lanternfold {

// Whoever knows the puzzle being played.
class PuzzleStyleSource {
 public:
  // The puzzle's style text; empty without a puzzle.
  virtual std::string PlayedStyle() const = 0;

 protected:
  ~PuzzleStyleSource() = default;
};

// One hand-made placement, on the fitted object or below it.
struct ContentFitterProfile : Component {
  enum class PuzzleStyle { Standard, SidePanel };
  enum class PivotPoint { Center, TopLeft, TopRight, BottomLeft, BottomRight };

  // Default serves every edition. Aster also serves any sandwich puzzle, and Hazel any killer.
  GameID gameOverride = GameID::Default;
  PuzzleStyle puzzleStyle = PuzzleStyle::Standard;
  PivotPoint pivot = PivotPoint::Center;
  float aspectRatio = 1;
  Vec3 position;  // From the pivot.
  Vec2 scale{1, 1};
};

// Places its object by the profile made for this screen shape, or by a blend of the two nearest.
class ContentFitter : public AspectFollower {
 public:
  ContentFitter() : AspectFollower(/*tolerance=*/0.01f) {}

  static Vec3 GetRelativePosition(Vec3 position, ContentFitterProfile::PivotPoint pivot);
  void UpdateTransform();

  void Start() override;

 private:
  void Adapt() override { UpdateTransform(); }

  std::vector<Handle<ContentFitterProfile>> profiles_;
};

}  // namespace lanternfold
