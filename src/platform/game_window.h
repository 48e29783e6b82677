#pragma once

#include <QBackingStore>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>

#include "engine/stage.h"
#include "platform/raster_cache.h"

namespace lanternfold {

// Shows a stage: runs its frames at the pace it asks for, feeds it input and paints what changed.
class GameWindow : public QWindow {
 public:
  GameWindow();

  FontMetrics& Fonts() { return rasters_.Fonts(); }
  Resolution PixelSize() const;

  // Runs the stage until it quits. The stage must outlive the event loop.
  void Play(Stage& stage);
  // Lets the components save, then leaves the event loop. Closing the window asks the stage
  // instead, which quits in its own time.
  void Quit();

 protected:
  bool event(QEvent* event) override;

 private:
  void RunFrame();
  void Present();
  void LogRest();
  void ScheduleFrame(double secondsAfterLast);
  void KeepIdlePace();
  double DisplayInterval() const;

  bool PostInput(const QEvent& event);
  void PostMouse(const QMouseEvent& event);
  void PostTouch(const QTouchEvent& event);
  void PostPointer(QPointF position);

  Stage* stage_ = nullptr;
  RasterCache rasters_;
  QBackingStore store_{this};
  QElapsedTimer clock_;
  QTimer timer_;
  double lastFrameAt_ = 0;
  // Set by the events that come with a new size or pixel ratio, so that an idle frame needn't ask.
  bool sizeMayHaveChanged_ = true;
  bool atRest_ = false;
  std::optional<int> leadingTouch_;
};

}  // namespace lanternfold
