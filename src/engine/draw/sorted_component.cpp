#include "engine/draw/sorted_component.h"

#include "engine/stage.h"

namespace lanternfold {

void SortedComponent::Invalidate() {
  ++revision_;
  Stage::Current().Tree().InvalidatePicture();
}

}  // namespace lanternfold
