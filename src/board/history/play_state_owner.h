#pragma once

#include "engine/scene/component.h"
#include "model/play_state.h"

namespace lanternfold {

// The one home of the player's work on a board. The cells, the clues, the drawn lines and the
// calculators read and change their part of it; they only draw it.
class PlayStateOwner : public Component {
 public:
  PlayState state;
};

}  // namespace lanternfold
