/*
 * Reports changes of looks and of sorting order to the current stage's tree.
 */
#include "engine/draw/sorted_component.h"

#include "engine/stage.h"

namespace lanternfold {

void SortedComponent::SetSortingOrder(int order) {
  // Setting the same order again reports nothing.
  if (Change(sortingOrder_, order)) Stage::Current().Tree().InvalidatePicture();
}

void SortedComponent::Invalidate() {
  ++revision_;
  Stage::Current().Tree().NoteRestyled(*this);
  OnLooksChanged();
}

}  // namespace lanternfold
