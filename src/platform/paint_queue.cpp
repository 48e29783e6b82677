/*
 * Makes the collected calls in the order they were added, with one QPainter whose state carries
 * over from call to call.
 */
#include "platform/paint_queue.h"

#include <QSemaphore>
#include <QThreadPool>

namespace lanternfold {

PaintQueue::~PaintQueue() {
  QSemaphore finished;
  QThreadPool::globalInstance()->start([&] {
    MakeCalls();
    finished.release();
  });
  // The task borrows this queue and the semaphore, so the destructor must wait for it.
  finished.acquire();
}

void PaintQueue::MakeCalls() {
  QPainter painter(&target_);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  for (const Call& call : calls_) call(painter);
}

}  // namespace lanternfold
