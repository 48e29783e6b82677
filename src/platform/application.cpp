#include "platform/application.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QPixmap>
#include <csignal>

#include "platform/desktop_platform.h"
#include "platform/game_window.h"
#include "support/debug_log.h"

namespace lanternfold {
namespace {

// Switched on with QT_LOGGING_RULES="lanternfold.debug=true".
Q_LOGGING_CATEGORY(debugLog, "lanternfold", QtInfoMsg)

volatile std::sig_atomic_t endRequested = 0;

void ConnectDebugLog() {
  if (!debugLog().isDebugEnabled()) return;
  SetDebugLogSink([](std::string_view line) {
    qCDebug(debugLog).noquote() << QString::fromUtf8(line.data(), line.size());
  });
}

// A handler may only set a flag. The stage ticks even when idle, and so notices it soon.
class SignalWatcher : public Component {
 public:
  void OnCreated() override {
    Object().KeepAcrossScenes();
    for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { endRequested = 1; });
  }

  void Update() override {
    if (endRequested) QuitApplication();
  }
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
  SceneRoot().AddChild("Signals").Add<SignalWatcher>();
  start(stage);

  window.Play(stage);
  const int exitCode = QGuiApplication::exec();
  // The desktop session may end the loop without closing the window.
  window.Quit();
  return exitCode;
}

}  // namespace lanternfold
