#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font.h"

namespace lanternfold {

// A size in device pixels.
struct Resolution {
  int width = 0, height = 0;

  friend constexpr auto operator<=>(Resolution, Resolution) = default;
};

struct AllowedOrientations {
  bool portrait = true, portraitUpsideDown = true, landscapeLeft = true, landscapeRight = true;

  friend constexpr bool operator==(AllowedOrientations, AllowedOrientations) = default;
};

// What the game needs from the machine it runs on.
class Platform {
 public:
  // The platform of the running stage.
  static Platform& Current();

  virtual ~Platform() = default;

  // A packaged text by its path below assets/, without ".txt": "PatchNotes/patch_notes".
  virtual std::optional<std::string> LoadText(std::string_view path) = 0;
  virtual FontMetrics& Fonts() = 0;

  // Absolute paths without a final "/". The data folder exists.
  virtual std::string DataFolder() = 0;
  virtual std::string DocumentsFolder() = 0;

  // Whole seconds since 1970-01-01 00:00:00 UTC.
  virtual std::int64_t UnixTime() = 0;

  virtual std::string ClipboardText() = 0;
  virtual void SetClipboardText(const std::string& text) = 0;

  // Links come from puzzle and message texts, so only http and https addresses open.
  void OpenLink(std::string_view address);
  static bool IsWebAddress(std::string_view address);

  virtual bool IsFullScreen() = 0;
  virtual void SetFullScreen(bool fullScreen) = 0;
  virtual std::vector<Resolution> SupportedResolutions() = 0;
  virtual void SetResolution(Resolution size, bool fullScreen) = 0;

  // Keeps the screen from dimming, locking or sleeping until the game quits. It must not wait on
  // the machine: where that can't be had, the game goes on as it is.
  virtual void KeepScreenAwake() {}

  // Switches that only phones have.
  virtual void DisableMultiTouch() {}
  virtual void SetAllowedOrientations(AllowedOrientations /*allowed*/) {}
  virtual bool UserAllowsAutorotation() { return false; }

 protected:
  virtual void OpenInBrowser(const std::string& address) = 0;
};

}  // namespace lanternfold
