#include "platform/application.h"

#include <fcntl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QPixmap>
#include <QSocketNotifier>
#include <csignal>
#include <memory>

#include "engine/scene/scene.h"
#include "platform/desktop_platform.h"
#include "platform/game_window.h"
#include "support/debug_log.h"

namespace lanternfold {
namespace {

// Switched on with QT_LOGGING_RULES="lanternfold.debug=true".
Q_LOGGING_CATEGORY(debugLog, "lanternfold", QtInfoMsg)

void ConnectDebugLog() {
  if (!debugLog().isDebugEnabled()) return;
  SetDebugLogSink([](std::string_view line) {
    qCDebug(debugLog).noquote() << QString::fromUtf8(line.data(), line.size());
  });
}

// A handler may only write to a pipe, which the event loop reads between frames: the next frame
// then ends with the quit, and no frame has to look for it.
class SignalWatcher {
 public:
  SignalWatcher() {
    int ends[2];
    if (::pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0) return;
    readEnd_ = ends[0];
    writeEnd = ends[1];
    notifier_ = std::make_unique<QSocketNotifier>(readEnd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
      char bytes[16];
      while (::read(readEnd_, bytes, sizeof(bytes)) > 0) {
      }
      QuitApplication();
    });
    for (const int signal : {SIGTERM, SIGINT}) {
      std::signal(signal, [](int) {
        const char byte = 0;
        [[maybe_unused]] const auto written = ::write(writeEnd, &byte, 1);
      });
    }
  }
  SignalWatcher(const SignalWatcher&) = delete;
  SignalWatcher& operator=(const SignalWatcher&) = delete;

 private:
  static inline int writeEnd = -1;
  int readEnd_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
};

QIcon AppIcon() {
  RasterCache rasters;
  QIcon icon;
  for (const int side : {32, 64, 128}) {
    const QImage image = rasters.SpriteImage("brand/icon", {side, side}, {}, 0xFFFFFFFF).image;
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace

int RunApplication(int argc, char** argv, const std::string& title,
                   const std::function<void(Stage&)>& start) {
  // Nothing here uses the GPU, and probing for it costs start-up time and memory.
  if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) qputenv("QT_XCB_GL_INTEGRATION", "none");
  QGuiApplication application(argc, argv);
  // Until it is set, the name is the executable's, and each program has a desktop entry of that
  // name.
  QGuiApplication::setDesktopFileName(QGuiApplication::applicationName());
  QGuiApplication::setApplicationName("Lanternfold");
  QGuiApplication::setWindowIcon(AppIcon());
  ConnectDebugLog();

  GameWindow window;
  window.setTitle(QString::fromStdString(title));
  DesktopPlatform platform(window);
  Stage stage(platform, window.PixelSize());
  const SignalWatcher watcher;
  start(stage);

  window.Play(stage);
  const int exitCode = QGuiApplication::exec();
  // The desktop session may end the loop without closing the window.
  window.Quit();
  return exitCode;
}

}  // namespace lanternfold
