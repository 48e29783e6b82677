#pragma once

#include <QPainter>

#include "engine/draw/painter.h"
#include "platform/paint_queue.h"
#include "platform/raster_cache.h"

namespace lanternfold {

// Paints into an image on the CPU. Shapes are mapped to pixels here and QPainter is left
// untransformed, which keeps it on its fast paths. The image is complete when the painter ends.
class QtPainter : public Painter {
 public:
  QtPainter(QImage& target, RasterCache& rasters);

  void SetState(const Affine& toScreen, float opacity, const Rect& clip) override;
  void FillRect(const Rect& rect, Color color, float cornerRadius) override;
  void FrameRect(const Rect& rect, Color color, float width, float cornerRadius) override;
  void FillPath(const Path& path, const Paint& paint) override;
  void StrokePath(const Path& path, const Paint& paint, const Stroke& stroke) override;
  void DrawSprite(std::string_view name, const Rect& rect, Color tint) override;
  void DrawText(std::string_view text, FontStyle font, float size, Vec2 origin,
                Color color) override;

 private:
  float PixelsPerUnit() const;
  QColor Faded(Color color) const;
  QBrush BrushFor(const Paint& paint) const;
  void FillPixels(const Rect& pixels, Color color);
  void FillShape(const QPainterPath& pixels, const QBrush& brush);
  // All in pixels. Solid while `frameWidth` is 0.
  void DrawRounded(const Rect& pixels, Color color, float frameWidth, float radius);
  void Blit(const QImage& image, QPoint topLeft, float alpha, const QRect& part = {});

  PaintQueue queue_;
  RasterCache& rasters_;
  Affine toScreen_;
  float opacity_ = 1;
  Rect clip_;
};

}  // namespace lanternfold
