/*
 * Runs the scene's layouts in passes for as long as the tree reports a layout change, up to a
 * limit. The invalidating functions report such a change to the tree, and RebuildLayout takes it
 * up.
 */
#include "engine/layout/layout.h"

#include <algorithm>

#include "engine/layout/anchors.h"
#include "engine/stage.h"
#include "engine/text/text.h"

namespace lanternfold {
namespace {

// Sizes travel up one level a pass. Two layouts that disagree are cut off here.
constexpr int kMostPasses = 12;

int DepthOf(const SceneObject& object) {
  return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

// Depth is paired with each layout once, before sorting. The stable sort keeps layouts of equal
// depth in the order in which FindAll gave them.
std::vector<Layout*> LayoutsParentsFirst() {
  std::vector<std::pair<int, Layout*>> byDepth;
  for (Layout* layout : FindAll<Layout>()) byDepth.emplace_back(DepthOf(layout->Object()), layout);
  std::stable_sort(byDepth.begin(), byDepth.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Layout*> layouts;
  layouts.reserve(byDepth.size());
  for (const auto& [depth, layout] : byDepth) layouts.push_back(layout);
  return layouts;
}

}  // namespace

void InvalidateLayout() { Stage::Current().Tree().InvalidateLayout(); }

void InvalidateLayoutOnly() { Stage::Current().Tree().InvalidateLayoutOnly(); }

void RebuildLayout() {
  SceneTree& tree = Stage::Current().Tree();
  for (int pass = 0; tree.TakeLayoutChange() && pass < kMostPasses; ++pass) {
    // Collected again for each pass, so layouts added or moved during one are found in the next.
    for (Layout* layout : LayoutsParentsFirst()) {
      // Checked right before the call, because an earlier layout in the same pass may have stopped
      // this one.
      if (layout->IsRunning()) RunHook([&] { layout->Arrange(); });
    }
  }
}

std::vector<SceneObject*> ArrangedChildren(const SceneObject& parent) {
  std::vector<SceneObject*> children = parent.Children();
  std::erase_if(children, [](SceneObject* c) { return !c->IsActive() || c->Get<Anchors>(); });
  return children;
}

void FitTextHeight::Arrange() {
  // Without a Text the height stays as it is.
  if (const Text* text = Object().Get<Text>()) Object().SetHeight(text->CurrentLayout().size.y);
}

}  // namespace lanternfold
