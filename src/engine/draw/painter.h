#pragma once

#include <string_view>
#include <vector>

#include "engine/draw/path.h"
#include "engine/math/affine.h"
#include "engine/math/color.h"
#include "engine/text/font.h"

namespace lanternfold {

// One colour, or a blend through several.
struct Paint {
  enum class Kind { Solid, Linear, Radial };
  struct Stop {
    float at;  // 0 at `from`, 1 at `to`.
    Color color;
  };

  Paint(Color solid) : color(solid) {}
  // A radial blend is centred on `from` and reaches as far as `to`.
  Paint(Kind blend, Vec2 start, Vec2 end, std::vector<Stop> colors)
      : kind(blend), from(start), to(end), stops(std::move(colors)) {}

  Kind kind = Kind::Solid;
  Color color;
  Vec2 from, to;
  std::vector<Stop> stops;
};

struct Stroke {
  enum class Cap { Round, Flat, Square };  // Round caps come with round joins, the others mitred.

  float width = 0.1f;
  Cap cap = Cap::Round;
  float dash = 0, gap = 0;  // Solid while `dash` is 0.

  friend bool operator==(const Stroke&, const Stroke&) = default;
};

// Paints in an object's own units, y up. Upright rectangles and sprites are snapped to pixels, so
// that neighbours meet without a seam and thin bars stay sharp.
class Painter {
 public:
  virtual ~Painter() = default;

  // Set by the stage before each drawable. The clip is in screen points.
  virtual void SetState(const Affine& toScreen, float opacity, const Rect& clip) = 0;

  virtual void FillRect(const Rect& rect, Color color, float cornerRadius = 0) = 0;
  // The frame lies inside the rectangle.
  virtual void FrameRect(const Rect& rect, Color color, float width, float cornerRadius = 0) = 0;
  virtual void FillPath(const Path& path, const Paint& paint) = 0;
  // One coat, also where a translucent stroke meets or crosses itself.
  virtual void StrokePath(const Path& path, const Paint& paint, const Stroke& stroke) = 0;
  // Stretches assets/Sprites/<name>.svg over the rectangle, its colours multiplied by `tint`.
  virtual void DrawSprite(std::string_view name, const Rect& rect, Color tint) = 0;
  // `origin` is the left end of the baseline; `size` is the height of an em.
  virtual void DrawText(std::string_view text, FontStyle font, float size, Vec2 origin,
                        Color color) = 0;
};

}  // namespace lanternfold
