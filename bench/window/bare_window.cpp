// The least that a window paced like the game's resting puzzle screen can cost: it wakes 30 times a
// second and repaints a clock's text once a second, and does nothing else. scripts/measure-idle
// builds it and watches it beside the game; it is a yardstick, and no package carries it.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QTimer>

namespace {

constexpr int kTicksPerSecond = 30;
constexpr QSize kWindowSize{1280, 720};
// Where the game's title bar shows its clock, at that size.
constexpr QRect kClockBox{1160, 16, 100, 40};

class BareWindow : public QRasterWindow {
 public:
  BareWindow() {
    setTitle("bare window");
    resize(kWindowSize);
    clock_.start();
    ticks_.setTimerType(Qt::PreciseTimer);
    connect(&ticks_, &QTimer::timeout, this, &BareWindow::Tick);
    ticks_.start(qRound(1000.0 / kTicksPerSecond));
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.fillRect(kClockBox, QColor(0xF4, 0xEF, 0xE6));
    painter.setPen(QColor(0x22, 0x23, 0x2E));
    const qint64 seconds = shownSeconds_;
    painter.drawText(
        kClockBox, Qt::AlignRight | Qt::AlignVCenter,
        QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0')));
  }

 private:
  void Tick() {
    const qint64 seconds = clock_.elapsed() / 1000;
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    update(kClockBox);
  }

  QElapsedTimer clock_;
  QTimer ticks_;
  qint64 shownSeconds_ = -1;
};

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  BareWindow window;
  window.show();
  return QGuiApplication::exec();
}
