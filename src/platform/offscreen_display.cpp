/*
 * Paints a stage into an image in memory through QtPainter, and reads that image back as a colour,
 * a hash or a PNG. Present creates the image, so it has to run before the readers. The raster
 * cache in the state outlives each painter, so fonts and cached pictures carry over from one
 * Present to the next.
 */
#include "platform/offscreen_display.h"

#include <QGuiApplication>

#include "engine/stage.h"
#include "platform/qt_painter.h"

namespace lanternfold {
namespace {

// Fonts need an application object, and Qt allows only one in the life of a process.
void EnsureApplication() {
  if (QGuiApplication::instance()) return;
  // QGuiApplication keeps referring to its count and arguments for as long as it lives, so they
  // are static.
  static char name[] = "lanternfold", option[] = "-platform", plugin[] = "offscreen";
  static char* arguments[] = {name, option, plugin, nullptr};
  static int count = 3;
  [[maybe_unused]] static auto* const application = new QGuiApplication(count, arguments);
}

}  // namespace

struct OffscreenDisplay::State {
  RasterCache rasters;
  QImage image;
};

OffscreenDisplay::OffscreenDisplay() {
  EnsureApplication();
  state_ = std::make_unique<State>();
}

// Defined here because unique_ptr needs the complete State to delete it.
OffscreenDisplay::~OffscreenDisplay() = default;

FontMetrics& OffscreenDisplay::Fonts() { return state_->rasters.Fonts(); }

bool OffscreenDisplay::Present(Stage& stage) {
  const QSize size(stage.ScreenSize().width, stage.ScreenSize().height);
  if (state_->image.size() != size) state_->image = QImage(size, QImage::Format_RGB32);
  const Rect damage = stage.Picture().TakeDamage();
  if (damage.IsEmpty()) return false;
  // The calls that Paint queues reach the image when this painter is destroyed on return.
  QtPainter painter(state_->image, state_->rasters);
  stage.Picture().Paint(painter, damage);
  return true;
}

Color OffscreenDisplay::PixelAt(Vec2 screenPoint) const {
  return Color::Hex(
      state_->image.pixel(static_cast<int>(screenPoint.x), static_cast<int>(screenPoint.y)));
}

std::size_t OffscreenDisplay::PixelHash() const {
  return qHashBits(state_->image.constBits(), state_->image.sizeInBytes());
}

bool OffscreenDisplay::SavePng(const std::string& path) const {
  return state_->image.save(QString::fromStdString(path), "PNG");
}

}  // namespace lanternfold
