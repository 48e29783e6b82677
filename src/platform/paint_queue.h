#pragma once

#include <QPainter>
#include <functional>
#include <vector>

namespace lanternfold {

// QPainter calls that are collected, and made together when the queue ends.
//
// Qt splits every smoothed fill among the threads of its pool, unless it already runs on one of
// them. For shapes as small as ours the hand-overs take three times as long as the filling, so the
// calls are made on one pool thread while the caller waits. They must hold values only: nothing of
// the game runs on that thread.
class PaintQueue {
 public:
  using Call = std::function<void(QPainter&)>;

  explicit PaintQueue(QImage& target) : target_(target) {}
  PaintQueue(const PaintQueue&) = delete;
  PaintQueue& operator=(const PaintQueue&) = delete;
  ~PaintQueue();

  void Add(Call call) { calls_.push_back(std::move(call)); }

 private:
  void MakeCalls();

  QImage& target_;
  std::vector<Call> calls_;
};

}  // namespace lanternfold
