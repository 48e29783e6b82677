#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <memory>
#include <string>
#include <variant>

namespace lanternfold {

// Asks the desktop session to keep the screen from dimming, locking or sleeping, and lets it go
// again when this goes. The session's screen saver is asked first; a sandboxed game may reach only
// the desktop portal. The question never waits for its answer, so a bus that doesn't answer costs
// the game nothing; only the release at the end waits, and briefly.
class ScreenAwakeRequest {
 public:
  explicit ScreenAwakeRequest(QDBusConnection bus);
  ~ScreenAwakeRequest();

  ScreenAwakeRequest(const ScreenAwakeRequest&) = delete;
  ScreenAwakeRequest& operator=(const ScreenAwakeRequest&) = delete;

  // Asks once; later calls do nothing. A refusal goes to the debug log as one line.
  void Ask();
  void Release();

  bool IsHeld() const { return !std::holds_alternative<std::monostate>(hold_); }

 private:
  // The screen saver's number for the request.
  struct Cookie {
    uint value;
  };

  using Hold = std::variant<std::monostate, Cookie, QDBusObjectPath>;

  void AskScreenSaver();
  void AskPortal();
  void Await(const QDBusPendingCall& call,
             void (ScreenAwakeRequest::*answered)(const QDBusMessage&));
  void OnScreenSaverAnswer(const QDBusMessage& answer);
  void OnPortalAnswer(const QDBusMessage& answer);

  QDBusConnection bus_;
  bool asked_ = false;
  std::unique_ptr<QDBusPendingCallWatcher> pending_;
  Hold hold_;
  // Logged with the portal's refusal, when that comes too.
  std::string screenSaverRefusal_;
};

}  // namespace lanternfold
