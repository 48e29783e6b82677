#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/text/font.h"

namespace lanternfold {

class Stage;

// The window's fonts and painting without a window, for tests, benchmarks and screenshots.
class OffscreenDisplay {
 public:
  OffscreenDisplay();
  ~OffscreenDisplay();

  FontMetrics& Fonts();

  // Paints what changed since the last call, as the window does. False when nothing did.
  bool Present(Stage& stage);

  Color PixelAt(Vec2 screenPoint) const;
  std::size_t PixelHash() const;
  bool SavePng(const std::string& path) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace lanternfold
