/*
 * Provides the engine's platform services through Qt: folders, clock, clipboard, display mode and
 * browser. The constructor restores the window's size and mode from an INI file in the data folder
 * and the destructor writes them back, so the window must outlive this object. In between,
 * windowedSize_ holds the size to return to from full screen, in device-independent units.
 */
#include "platform/desktop_platform.h"

#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include "platform/packaged_assets.h"

namespace lanternfold {
namespace {

constexpr QSize kFirstSize(1280, 720);
constexpr QSize kSmallestSize(320, 480);

constexpr Resolution kCommonResolutions[] = {
    {800, 600},  {1024, 768},  {1280, 720},  {1280, 800},  {1366, 768},  {1440, 900},
    {1600, 900}, {1680, 1050}, {1920, 1080}, {1920, 1200}, {2560, 1440}, {3840, 2160},
};

}  // namespace

DesktopPlatform::DesktopPlatform(GameWindow& window) : window_(window) {
  QDir().mkpath(QString::fromStdString(DataFolder()));

  // The game and the editor each have a display mode setting, so each remembers its own window.
  QSettings state(WindowStatePath(), QSettings::IniFormat);
  // RunApplication sets this name before it makes the platform. The destructor must use the same
  // group, or the next start won't find what it saved.
  state.beginGroup(QGuiApplication::desktopFileName());
  // The minimum is applied last, so it wins over a small screen. A stored 3000 by 300 with 1920 by
  // 1040 available becomes 1920 by 300, then 1920 by 480.
  windowedSize_ = state.value("size", kFirstSize)
                      .toSize()
                      .boundedTo(window.screen()->availableSize())
                      .expandedTo(kSmallestSize);
  window.setMinimumSize(kSmallestSize);
  window.resize(windowedSize_);
  // On a first start the value is missing and reads as false, which leaves the window as it is.
  if (state.value("fullScreen").toBool()) window.setWindowStates(Qt::WindowFullScreen);
}

DesktopPlatform::~DesktopPlatform() {
  QSettings state(WindowStatePath(), QSettings::IniFormat);
  state.beginGroup(QGuiApplication::desktopFileName());
  // In full screen the window's own size is that of the display, so the remembered one is saved
  // instead.
  state.setValue("size", IsFullScreen() ? windowedSize_ : window_.size());
  state.setValue("fullScreen", IsFullScreen());
}

std::optional<std::string> DesktopPlatform::LoadText(std::string_view path) {
  return ReadPackagedText(path);
}

std::string DesktopPlatform::DataFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

std::string DesktopPlatform::DocumentsFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
}

std::int64_t DesktopPlatform::UnixTime() { return QDateTime::currentSecsSinceEpoch(); }

std::string DesktopPlatform::ClipboardText() {
  return QGuiApplication::clipboard()->text().toStdString();
}

void DesktopPlatform::SetClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

bool DesktopPlatform::IsFullScreen() {
  return window_.windowStates().testFlag(Qt::WindowFullScreen);
}

void DesktopPlatform::SetFullScreen(bool fullScreen) {
  // A second request for full screen must stop here, or the next line would remember the display's
  // size as the window's.
  if (fullScreen == IsFullScreen()) return;
  if (fullScreen) windowedSize_ = window_.size();
  window_.setWindowStates(fullScreen ? Qt::WindowFullScreen : Qt::WindowNoState);
  if (!fullScreen) window_.resize(windowedSize_);
}

std::vector<Resolution> DesktopPlatform::SupportedResolutions() {
  // Qt gives the screen in device-independent units, while resolutions count pixels: 1280 by 720
  // at a ratio of 1.5 is 1920 by 1080.
  const QSize display = window_.screen()->size() * window_.devicePixelRatio();
  std::vector<Resolution> supported{{display.width(), display.height()}};
  for (const Resolution size : kCommonResolutions) {
    if (size.width <= display.width() && size.height <= display.height()) supported.push_back(size);
  }
  return supported;
}

// The display's own mode is never changed: in full screen the size is kept for the window.
void DesktopPlatform::SetResolution(Resolution size, bool fullScreen) {
  SetFullScreen(fullScreen);
  // This replaces the size that SetFullScreen may just have remembered, so that leaving full
  // screen later leads to the chosen one.
  windowedSize_ = QSize(size.width, size.height) / window_.devicePixelRatio();
  if (fullScreen) return;
  // SetFullScreen returns early for a maximized window, so its state is reset here before the
  // resize.
  window_.setWindowStates(Qt::WindowNoState);
  window_.resize(windowedSize_);
}

void DesktopPlatform::KeepScreenAwake() {
  if (!screenAwake_) screenAwake_.emplace(QDBusConnection::sessionBus());
  screenAwake_->Ask();
}

void DesktopPlatform::OpenInBrowser(const std::string& address) {
  QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

QString DesktopPlatform::WindowStatePath() {
  return QString::fromStdString(DataFolder()) + "/window.ini";
}

}  // namespace lanternfold
