#pragma once

#include <optional>

#include "engine/platform.h"
#include "platform/game_window.h"
#include "platform/screen_awake_request.h"

namespace lanternfold {

// The platform behind a real window. It gives the window the size that it had last time, and
// remembers the size at the end.
class DesktopPlatform : public Platform {
 public:
  explicit DesktopPlatform(GameWindow& window);
  ~DesktopPlatform() override;

  std::optional<std::string> LoadText(std::string_view path) override;
  FontMetrics& Fonts() override { return window_.Fonts(); }
  std::string DataFolder() override;
  std::string DocumentsFolder() override;
  std::int64_t UnixTime() override;
  std::string ClipboardText() override;
  void SetClipboardText(const std::string& text) override;
  bool IsFullScreen() override;
  void SetFullScreen(bool fullScreen) override;
  std::vector<Resolution> SupportedResolutions() override;
  void SetResolution(Resolution size, bool fullScreen) override;
  // Until the platform goes, when the game has quit.
  void KeepScreenAwake() override;

 private:
  void OpenInBrowser(const std::string& address) override;
  QString WindowStatePath();

  GameWindow& window_;
  QSize windowedSize_;
  // Made when first asked, so that a game that never asks never touches the bus.
  std::optional<ScreenAwakeRequest> screenAwake_;
};

}  // namespace lanternfold
