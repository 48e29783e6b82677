/*
 * Stores a panel's size and place and gathers changes into one Repaint: the setters raise a flag
 * and wake the component, and the next Update repaints if asked and rests again. Manager() may be
 * used only once OnCreated has run.
 */
#include "play/screen/panels/puzzle_ui_container.h"

#include <utility>

#include "engine/scene/scene.h"
#include "play/play_commands.h"

namespace lanternfold {
namespace {

constexpr float kLeastMove = 1e-5f;

}  // namespace

void PuzzleUIContainer::SetWidth(float width) { Resize({width, size_.y}); }

void PuzzleUIContainer::SetHeight(float height) { Resize({size_.x, height}); }

void PuzzleUIContainer::Resize(Vec2 size) {
  if (std::exchange(size_, size) != size) AskForRepaint();
  Object().SetSize(size);
}

void PuzzleUIContainer::SetPosition(Vec3 position) {
  // A smaller move is still stored and passed to the object, and only the repaint is skipped.
  if ((std::exchange(position_, position) - position).Length() >= kLeastMove) AskForRepaint();
  Object().SetPosition(position);
}

void PuzzleUIContainer::AskForRepaint() {
  repaint_ = true;
  Wake();
}

void PuzzleUIContainer::OnCreated() { commands_ = Find<PlayCommands>(); }

// A panel has nothing to do between the changes of its size or place.
void PuzzleUIContainer::Update() {
  RepaintIfAsked();
  Rest();
}

void PuzzleUIContainer::RepaintIfAsked() {
  if (std::exchange(repaint_, false)) Repaint();
}

}  // namespace lanternfold
