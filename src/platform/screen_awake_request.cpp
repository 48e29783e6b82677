#include "platform/screen_awake_request.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QVariantMap>

#include "support/debug_log.h"

namespace lanternfold {
namespace {

constexpr char kReason[] = "Solving a puzzle";

constexpr char kScreenSaverService[] = "org.freedesktop.ScreenSaver";
constexpr char kScreenSaverPath[] = "/org/freedesktop/ScreenSaver";
constexpr char kScreenSaverInterface[] = "org.freedesktop.ScreenSaver";

constexpr char kPortalService[] = "org.freedesktop.portal.Desktop";
constexpr char kPortalPath[] = "/org/freedesktop/portal/desktop";
constexpr char kPortalInterface[] = "org.freedesktop.portal.Inhibit";
constexpr char kPortalRequestInterface[] = "org.freedesktop.portal.Request";
// The portal's flag for "the session must not go idle": no screen saver, no blanking, no lock.
constexpr uint kPortalIdleFlag = 8;

// A portal may first have to be started by the bus. The question waits for none of this.
constexpr int kAnswerMilliseconds = 5000;
// The game is closing by then; a release that isn't answered in this time is left to the bus,
// which ends every request of a connection that has gone.
constexpr int kReleaseMilliseconds = 1000;

std::string ErrorText(const QDBusMessage& answer) {
  return (answer.errorName() + ": " + answer.errorMessage()).toStdString();
}

}  // namespace

ScreenAwakeRequest::ScreenAwakeRequest(QDBusConnection bus) : bus_(std::move(bus)) {}

ScreenAwakeRequest::~ScreenAwakeRequest() { Release(); }

void ScreenAwakeRequest::Ask() {
  if (std::exchange(asked_, true)) return;
  if (!bus_.isConnected()) {
    DebugLog("screen: no session bus, so the screen may sleep (",
             bus_.lastError().message().toStdString(), ")");
    return;
  }
  AskScreenSaver();
}

void ScreenAwakeRequest::Release() {
  // An unanswered question is dropped with its watcher; the bus ends it with the connection.
  pending_.reset();
  QDBusMessage release;
  if (const auto* cookie = std::get_if<Cookie>(&hold_)) {
    release = QDBusMessage::createMethodCall(kScreenSaverService, kScreenSaverPath,
                                             kScreenSaverInterface, "UnInhibit");
    release << cookie->value;
  } else if (const auto* handle = std::get_if<QDBusObjectPath>(&hold_)) {
    release = QDBusMessage::createMethodCall(kPortalService, handle->path(),
                                             kPortalRequestInterface, "Close");
  } else {
    return;
  }
  hold_ = {};
  const QDBusMessage answer = bus_.call(release, QDBus::Block, kReleaseMilliseconds);
  if (answer.type() == QDBusMessage::ErrorMessage) {
    DebugLog("screen: the release went unanswered (", ErrorText(answer), ")");
  }
}

void ScreenAwakeRequest::AskScreenSaver() {
  QDBusMessage question = QDBusMessage::createMethodCall(kScreenSaverService, kScreenSaverPath,
                                                         kScreenSaverInterface, "Inhibit");
  question << QCoreApplication::applicationName() << QString(kReason);
  Await(bus_.asyncCall(question, kAnswerMilliseconds), &ScreenAwakeRequest::OnScreenSaverAnswer);
}

void ScreenAwakeRequest::AskPortal() {
  // No window is named: the portal needs one only to place a dialog, and this asks for none.
  QDBusMessage question =
      QDBusMessage::createMethodCall(kPortalService, kPortalPath, kPortalInterface, "Inhibit");
  question << QString() << kPortalIdleFlag << QVariantMap{{"reason", QString(kReason)}};
  Await(bus_.asyncCall(question, kAnswerMilliseconds), &ScreenAwakeRequest::OnPortalAnswer);
}

void ScreenAwakeRequest::Await(const QDBusPendingCall& call,
                               void (ScreenAwakeRequest::*answered)(const QDBusMessage&)) {
  pending_ = std::make_unique<QDBusPendingCallWatcher>(call);
  QDBusPendingCallWatcher* const watcher = pending_.get();
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [this, watcher, answered] {
    // The watcher is inside its own signal, and the answer may start the next question.
    pending_.release()->deleteLater();
    (this->*answered)(watcher->reply());
  });
}

void ScreenAwakeRequest::OnScreenSaverAnswer(const QDBusMessage& answer) {
  if (answer.type() == QDBusMessage::ReplyMessage && answer.signature() == "u") {
    hold_ = Cookie{answer.arguments().constFirst().toUInt()};
    DebugLog("screen: kept awake by ", kScreenSaverService);
    return;
  }
  screenSaverRefusal_ = ErrorText(answer);
  AskPortal();
}

void ScreenAwakeRequest::OnPortalAnswer(const QDBusMessage& answer) {
  if (answer.type() == QDBusMessage::ReplyMessage && answer.signature() == "o") {
    hold_ = answer.arguments().constFirst().value<QDBusObjectPath>();
    DebugLog("screen: kept awake by ", kPortalInterface);
    return;
  }
  DebugLog("screen: the session may let the screen sleep (", screenSaverRefusal_, "; ",
           ErrorText(answer), ")");
}

}  // namespace lanternfold
