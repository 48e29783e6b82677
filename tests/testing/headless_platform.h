#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform.h"
#include "platform/offscreen_display.h"

namespace lanternfold {

// The real fonts and assets over a temporary home folder. All else is a field that a test may set
// or look at.
class HeadlessPlatform : public Platform {
 public:
  HeadlessPlatform();
  ~HeadlessPlatform() override;

  std::optional<std::string> LoadText(std::string_view path) override;
  FontMetrics& Fonts() override { return display.Fonts(); }
  std::string DataFolder() override { return dataFolder; }
  std::string DocumentsFolder() override { return home_ + "/Documents"; }
  std::int64_t UnixTime() override;
  std::string ClipboardText() override { return clipboard; }
  void SetClipboardText(const std::string& text) override { clipboard = text; }
  bool IsFullScreen() override { return fullScreen; }
  void SetFullScreen(bool on) override { fullScreen = on; }
  std::vector<Resolution> SupportedResolutions() override { return resolutions; }
  void SetResolution(Resolution size, bool on) override;
  // Only counted: no test touches a bus.
  void KeepScreenAwake() override { ++screenAwakeRequests; }
  void SetAllowedOrientations(AllowedOrientations allowed) override { orientations = allowed; }
  bool UserAllowsAutorotation() override { return autorotation; }

  // Removed with everything in it when the platform goes.
  const std::string& Home() const { return home_; }

  OffscreenDisplay display;
  std::string dataFolder;
  // Found before the packaged texts of the same path.
  std::map<std::string, std::string, std::less<>> texts;
  // The wall clock is this plus the frame time.
  std::int64_t unixTimeAtStart = 1'800'000'000;
  std::string clipboard;
  std::vector<std::string> openedLinks;
  std::vector<Resolution> resolutions{{1920, 1080}, {1280, 720}, {1024, 768}};
  AllowedOrientations orientations;
  int screenAwakeRequests = 0;
  bool fullScreen = false;
  bool autorotation = false;

 private:
  void OpenInBrowser(const std::string& address) override { openedLinks.push_back(address); }

  std::string home_;
};

}  // namespace lanternfold
