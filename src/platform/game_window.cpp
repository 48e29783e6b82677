/*
 * Drives a stage from Qt's event loop. After Play, one timer calls RunFrame, which runs the stage,
 * paints the damage and sets the timer again by whether the stage is busy, follows the display or
 * idles. Input events are translated, posted to the stage's router and answered by bringing the
 * next frame forward. stage_ is null before Play and after Quit, and events then get only
 * QWindow's own handling.
 */
#include "platform/game_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtEvents>
#include <cmath>

#include "platform/key_map.h"
#include "platform/qt_painter.h"
#include "support/debug_log.h"

namespace lanternfold {
namespace {

// Qt counts wheel angles in eighths of a degree, and a common notch is 15 degrees. A finer wheel
// that reports 30 gives a quarter of a notch.
constexpr float kAnglePerNotch = 120;

}  // namespace

GameWindow::GameWindow() {
  setSurfaceType(QSurface::RasterSurface);
  // Qt's default timers may be off by 5 percent, which would show as uneven frames.
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &GameWindow::RunFrame);
  connect(this, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
    if (stage_) stage_->SetPaused(state == Qt::WindowMinimized);
  });
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](auto state) {
    // A minimized window stays paused whatever the application's state becomes. Merely losing
    // focus pauses nothing, as an inactive application is neither suspended nor hidden.
    if (stage_ && windowState() != Qt::WindowMinimized) {
      stage_->SetPaused(state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden);
    }
  });
}

Resolution GameWindow::PixelSize() const {
  const QSize pixels = size() * devicePixelRatio();
  return {pixels.width(), pixels.height()};
}

void GameWindow::Play(Stage& stage) {
  stage_ = &stage;
  // ScheduleFrame reads this clock, so it has to be running first.
  clock_.start();
  setVisible(true);
  ScheduleFrame(0);
}

void GameWindow::Quit() {
  timer_.stop();
  // The pointer is cleared before the stage quits, so events that arrive meanwhile find no stage.
  // It also lets RunApplication call Quit again after the loop without quitting the stage twice.
  if (stage_) std::exchange(stage_, nullptr)->Quit();
  QCoreApplication::exit();
}

bool GameWindow::event(QEvent* event) {
  if (!stage_) return QWindow::event(event);
  if (PostInput(*event)) {
    // Presses are answered at once; a stream of moves no faster than the display shows them.
    const bool isMove =
        event->isPointerEvent() && static_cast<QPointerEvent*>(event)->isUpdateEvent();
    ScheduleFrame(isMove ? DisplayInterval() : 0);
    event->accept();
    return true;
  }
  switch (event->type()) {
    case QEvent::Close:
      // The window stays until the stage quits, which a scene with unsaved work may put off.
      event->ignore();
      stage_->RequestClose();
      ScheduleFrame(0);
      return true;
    case QEvent::Expose:
    case QEvent::Resize:
    case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
      // The size is compared later, in RunFrame, so a burst of these events leads to a single
      // Resize. The events still go on to QWindow below.
      sizeMayHaveChanged_ = true;
      stage_->Picture().DamageEverything();
      ScheduleFrame(0);
      break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      stage_->SetFocused(event->type() == QEvent::FocusIn);
      break;
    default:
      break;
  }
  return QWindow::event(event);
}

void GameWindow::RunFrame() {
  // Taken before the stage runs, so that waits count from the start of a frame: at 60 Hz, a frame
  // that took 5 ms is followed by a wait of about 12 ms, not 17.
  lastFrameAt_ = clock_.nsecsElapsed() * 1e-9;
  if (std::exchange(sizeMayHaveChanged_, false)) stage_->Resize(PixelSize());
  stage_->RunFrame(lastFrameAt_);
  // Quit clears stage_, so nothing below may run after it.
  if (stage_->HasQuit()) return Quit();
  // While the window is hidden, the damage is left with the picture, since Present is what takes
  // it.
  if (isExposed()) Present();

  // Even a busy stage goes through the timer, so that the event loop can deliver input between
  // frames. A window that isn't exposed drops to the idle pace unless the stage is busy.
  if (stage_->IsBusy()) {
    ScheduleFrame(0);
  } else if (stage_->FollowsDisplay() && isExposed()) {
    ScheduleFrame(DisplayInterval());
  } else {
    KeepIdlePace();
  }
  LogRest();
}

// Scripts that drive the window wait for this line before they aim the next click.
void GameWindow::LogRest() {
  // The line is logged on the change to rest, not on every idle frame.
  const bool wasAtRest = std::exchange(atRest_, !stage_->FollowsDisplay() && !stage_->IsBusy());
  if (atRest_ && !wasAtRest) DebugLog("at rest in ", stage_->SceneName());
}

void GameWindow::Present() {
  const Rect damage = stage_->Picture().TakeDamage();
  if (damage.IsEmpty()) return;
  if (store_.size() != size()) store_.resize(size());

  // The store counts in device-independent units, the stage in pixels.
  const qreal ratio = devicePixelRatio();
  // Rounding goes outward to whole units. At a ratio of 1.5, damage from pixel 10 to 20 is 6.67 to
  // 13.33 units, which becomes 6 to 14, or pixels 9 to 21.
  const QRect region = QRectF(damage.min.x / ratio, damage.min.y / ratio, damage.Width() / ratio,
                              damage.Height() / ratio)
                           .toAlignedRect();
  store_.beginPaint(region);
  if (auto* const target = dynamic_cast<QImage*>(store_.paintDevice())) {
    // This image wraps the store's memory without copying it and has a pixel ratio of 1, so the
    // painter works in the stage's pixels. It must be gone before endPaint, hence the inner block.
    QImage pixels(target->bits(), target->width(), target->height(), target->bytesPerLine(),
                  target->format());
    QtPainter painter(pixels, rasters_);
    // Beginning to paint may have cleared the whole region, which is a little larger.
    stage_->Picture().Paint(painter, damage.Grown(std::ceil(ratio) + 1));
  }
  store_.endPaint();
  store_.flush(region);
}

void GameWindow::ScheduleFrame(double secondsAfterLast) {
  const double wait = lastFrameAt_ + secondsAfterLast - clock_.nsecsElapsed() * 1e-9;
  const int milliseconds = std::max(0, qRound(wait * 1000));
  // A waiting frame is only ever moved forward: a mouse move that could wait 16 ms leaves a frame
  // due in 5 ms alone. A sooner request turns even the repeating idle timer into a single shot,
  // which KeepIdlePace later undoes.
  if (timer_.isActive() && milliseconds >= timer_.remainingTime()) return;
  timer_.setSingleShot(true);
  timer_.start(milliseconds);
}

// Idle frames come from one repeating timer: starting a timer for every frame costs more than the
// frame itself.
void GameWindow::KeepIdlePace() {
  const int milliseconds = qRound(1000.0 / stage_->Pace().targetFrameRate);
  // Starting an equal timer again would put off its next tick.
  if (timer_.isActive() && !timer_.isSingleShot() && timer_.interval() == milliseconds) return;
  timer_.setSingleShot(false);
  timer_.start(milliseconds);
}

double GameWindow::DisplayInterval() const {
  constexpr qreal kSlowestDisplay = 50;
  // A display that reports less than 50 Hz, or 0, counts as 50, so the interval is at most 20 ms.
  return 1 / std::max(screen()->refreshRate(), kSlowestDisplay);
}

bool GameWindow::PostInput(const QEvent& event) {
  InputRouter& input = stage_->Inputs();
  switch (event.type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
      PostMouse(static_cast<const QMouseEvent&>(event));
      return true;
    case QEvent::Leave:
      input.Post(PointerLeft{});
      return true;
    case QEvent::Wheel:
      input.Post(
          WheelTurned{static_cast<const QWheelEvent&>(event).angleDelta().y() / kAnglePerNotch});
      return true;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      PostTouch(static_cast<const QTouchEvent&>(event));
      return true;
    case QEvent::TouchCancel:
      // After a cancel no release follows for the fingers that were down, so everything held is
      // let go here.
      leadingTouch_.reset();
      input.Post(TouchCountChanged{0});
      input.ReleaseEverything();
      return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      input.Post(TranslateKey(static_cast<const QKeyEvent&>(event)));
      return true;
    default:
      return false;
  }
}

void GameWindow::PostMouse(const QMouseEvent& event) {
  // The position goes first, so that the button changes where the click happened. For a plain
  // move, button() is Qt::NoButton and nothing more is posted.
  PostPointer(event.position());
  const bool down = event.type() == QEvent::MouseButtonPress;
  InputRouter& input = stage_->Inputs();
  if (event.button() == Qt::LeftButton) input.Post(ButtonChanged{MouseButton::Primary, down});
  if (event.button() == Qt::RightButton) input.Post(ButtonChanged{MouseButton::Secondary, down});
  if (event.type() == QEvent::MouseButtonRelease) {
    DebugLog("clicked");
    // Forgetting the rest makes LogRest report it again, even after a click that changed nothing.
    atRest_ = false;
  }
}

// The first finger down is the pointer until it lifts; the others are only counted.
void GameWindow::PostTouch(const QTouchEvent& event) {
  InputRouter& input = stage_->Inputs();
  const auto isDown = [](const QEventPoint& p) { return p.state() != QEventPoint::Released; };
  const auto& points = event.points();
  input.Post(
      TouchCountChanged{static_cast<int>(std::count_if(points.begin(), points.end(), isDown))});

  if (event.type() == QEvent::TouchBegin && !points.empty()) leadingTouch_ = points.front().id();
  for (const QEventPoint& point : points) {
    // Once the leading finger has lifted, the empty id equals none of the others, so no remaining
    // finger takes over until a new touch begins.
    if (point.id() != leadingTouch_) continue;
    PostPointer(point.position());
    input.Post(ButtonChanged{MouseButton::Primary, isDown(point)});
    if (!isDown(point)) {
      // Unlike a mouse, a lifted finger no longer points anywhere.
      input.Post(PointerLeft{});
      leadingTouch_.reset();
    }
  }
}

void GameWindow::PostPointer(QPointF position) {
  // Qt's positions are device-independent, while the stage works in pixels.
  position *= devicePixelRatio();
  stage_->Inputs().Post(
      PointerMoved{{static_cast<float>(position.x()), static_cast<float>(position.y())}});
}

}  // namespace lanternfold
