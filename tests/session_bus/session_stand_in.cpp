// Stands in for one desktop service on the session bus of DBUS_SESSION_BUS_ADDRESS, and prints
// every call it takes as a line, so that a test can see what the game asked:
//   session_stand_in screen-saver   the session's screen saver
//   session_stand_in portal         only the desktop portal, as a sandbox sees it
//   session_stand_in slow           a screen saver that answers only when a line comes in on its
//                                   standard input, one question a line
// It prints "ready" once it owns its name, and runs until it is ended.

#include <unistd.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QSocketNotifier>
#include <QStringList>
#include <QTextStream>
#include <QVariantMap>
#include <cstdio>
#include <deque>

namespace {

constexpr char kScreenSaverService[] = "org.freedesktop.ScreenSaver";
constexpr char kScreenSaverPath[] = "/org/freedesktop/ScreenSaver";
constexpr char kPortalService[] = "org.freedesktop.portal.Desktop";
constexpr char kPortalPath[] = "/org/freedesktop/portal/desktop";
constexpr char kRequestPrefix[] = "/org/freedesktop/portal/desktop/request/";

// Cookies start away from 0 and 1, so a test sees that the game hands back the one it was given.
constexpr uint kFirstCookie = 41;

void Print(const QString& line) {
  QTextStream(stdout) << line << Qt::endl;
  std::fflush(stdout);
}

QString Quoted(const QVariant& value) { return '"' + value.toString() + '"'; }

enum class Answers { AtOnce, WhenTold };

class ScreenSaver : public QDBusVirtualObject {
 public:
  explicit ScreenSaver(Answers answers) : answers_(answers) {}

  QString introspect(const QString&) const override { return {}; }

  // Answers the oldest question that waits.
  void AnswerNext(const QDBusConnection& bus) {
    if (waiting_.empty()) return;
    const auto [question, call] = waiting_.front();
    waiting_.pop_front();
    Answer(question, call, bus);
  }

  bool handleMessage(const QDBusMessage& call, const QDBusConnection& bus) override {
    const QVariantList arguments = call.arguments();
    if (call.member() == "Inhibit" && call.signature() == "ss") {
      const QString question = "Inhibit " + Quoted(arguments[0]) + " " + Quoted(arguments[1]);
      if (answers_ == Answers::WhenTold) {
        Print(question + " waits");
        waiting_.push_back({question, call});
        return true;
      }
      Answer(question, call, bus);
      return true;
    }
    if (call.member() == "UnInhibit" && call.signature() == "u") {
      Print("UnInhibit " + arguments[0].toString());
      bus.send(call.createReply());
      return true;
    }
    return false;
  }

 private:
  struct Question {
    QString text;
    QDBusMessage call;
  };

  void Answer(const QString& question, const QDBusMessage& call, const QDBusConnection& bus) {
    const uint cookie = nextCookie_++;
    Print(question + " -> " + QString::number(cookie));
    bus.send(call.createReply(QVariant::fromValue(cookie)));
  }

  Answers answers_;
  uint nextCookie_ = kFirstCookie;
  std::deque<Question> waiting_;
};

// The portal's Inhibit object, and below it the requests that it hands out.
class Portal : public QDBusVirtualObject {
 public:
  QString introspect(const QString&) const override { return {}; }

  bool handleMessage(const QDBusMessage& call, const QDBusConnection& bus) override {
    const QVariantList arguments = call.arguments();
    if (call.path() == kPortalPath && call.interface() == "org.freedesktop.portal.Inhibit" &&
        call.member() == "Inhibit" && call.signature() == "sua{sv}") {
      const QVariantMap options = qdbus_cast<QVariantMap>(arguments[2]);
      const QString handle = kRequestPrefix + QString::number(++requests_);
      Print("Inhibit " + Quoted(arguments[0]) + " flags " + arguments[1].toString() + " reason " +
            Quoted(options.value("reason")) + " -> " + handle);
      bus.send(call.createReply(QVariant::fromValue(QDBusObjectPath(handle))));
      return true;
    }
    if (call.path().startsWith(kRequestPrefix) &&
        call.interface() == "org.freedesktop.portal.Request" && call.member() == "Close") {
      Print("Close " + call.path());
      bus.send(call.createReply());
      return true;
    }
    return false;
  }

 private:
  int requests_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  const QString role = arguments.value(1);
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    std::fprintf(stderr, "no session bus: %s\n", qPrintable(bus.lastError().message()));
    return 1;
  }

  ScreenSaver screenSaver(role == "slow" ? Answers::WhenTold : Answers::AtOnce);
  Portal portal;
  bool registered = false;
  if (role == "screen-saver" || role == "slow") {
    registered = bus.registerVirtualObject(kScreenSaverPath, &screenSaver) &&
                 bus.registerService(kScreenSaverService);
  } else if (role == "portal") {
    registered = bus.registerVirtualObject(kPortalPath, &portal, QDBusConnection::SubPath) &&
                 bus.registerService(kPortalService);
  } else {
    std::fprintf(stderr, "usage: session_stand_in screen-saver|portal|slow\n");
    return 2;
  }
  if (!registered) {
    std::fprintf(stderr, "could not take the name: %s\n", qPrintable(bus.lastError().message()));
    return 1;
  }
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, [&] {
    char line[256];
    const ssize_t got = read(STDIN_FILENO, line, sizeof line);
    if (got <= 0) input.setEnabled(false);
    for (ssize_t at = 0; at < got; ++at) {
      if (line[at] == '\n') screenSaver.AnswerNext(bus);
    }
  });
  Print("ready");
  return QCoreApplication::exec();
}
