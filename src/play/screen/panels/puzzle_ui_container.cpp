#include "play/screen/panels/puzzle_ui_container.h"

#include <utility>

#include "engine/scene/scene.h"
#include "play/puzzle_manager.h"

namespace lanternfold {
namespace {

constexpr float kLeastMove = 1e-5f;

}  // namespace

void PuzzleUIContainer::SetWidth(float width) { Resize({width, size_.y}); }

void PuzzleUIContainer::SetHeight(float height) { Resize({size_.x, height}); }

void PuzzleUIContainer::Resize(Vec2 size) {
  repaint_ |= std::exchange(size_, size) != size;
  Object().SetSize(size);
}

void PuzzleUIContainer::SetPosition(Vec3 position) {
  repaint_ |= (std::exchange(position_, position) - position).Length() >= kLeastMove;
  Object().SetPosition(position);
}

void PuzzleUIContainer::OnCreated() { puzzleManager_ = Find<PuzzleManager>(); }

void PuzzleUIContainer::Update() {
  if (std::exchange(repaint_, false)) Repaint();
}

}  // namespace lanternfold
