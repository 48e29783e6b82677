#include "platform/screen_awake_request.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "support/debug_log.h"

namespace lanternfold {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Only a guard against a test that would never end: every wait below ends as soon as it can.
constexpr int kPatienceMilliseconds = 20'000;

// A test that crashes leaves no bus or service behind.
void EndWithThisProcess(QProcess& process) {
  process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

// Another test of the same run may have made the application already.
QCoreApplication& Application() {
  if (QCoreApplication* const made = QCoreApplication::instance()) return *made;
  static int argc = 1;
  static char name[] = "platform_tests";
  static char* argv[] = {name, nullptr};
  static auto* const application = new QCoreApplication(argc, argv);
  return *application;
}

// A session bus that starts no services of the machine's own, so that only the stand-in answers.
constexpr char kBusConfiguration[] = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>%1</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// A private session bus, with the stand-in service in its own process, and the request under test
// on a connection of its own.
class ScreenAwakeRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application();
    QCoreApplication::setApplicationName("Lanternfold");
    daemonProgram_ = QStandardPaths::findExecutable("dbus-daemon");
    if (daemonProgram_.isEmpty()) {
      GTEST_SKIP() << "dbus-daemon is missing: install Debian's dbus-daemon package";
    }
    ASSERT_TRUE(folder_.isValid());
    address_ = "unix:path=" + folder_.filePath("bus");
    const QString configuration = folder_.filePath("bus.conf");
    QFile file(configuration);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QString(kBusConfiguration).arg(address_).toUtf8());
    file.close();
    for (QProcess* process : {&daemon_, &standIn_}) EndWithThisProcess(*process);
    daemon_.start(daemonProgram_,
                  {"--nofork", "--print-address=1", "--config-file=" + configuration});
    ASSERT_TRUE(Until([&] { return daemon_.canReadLine(); })) << "the bus did not start";
    earlierSink_ = SetDebugLogSink([this](std::string_view line) { log_.emplace_back(line); });
  }

  void TearDown() override {
    SetDebugLogSink(std::move(earlierSink_));
    for (QProcess* process : {&standIn_, &daemon_}) {
      process->kill();
      process->waitForFinished();
    }
    QDBusConnection::disconnectFromBus(kConnectionName);
  }

  void Offer(const QString& role) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DBUS_SESSION_BUS_ADDRESS", address_);
    standIn_.setProcessEnvironment(environment);
    standIn_.start(LANTERNFOLD_SESSION_STAND_IN, {role});
    ASSERT_TRUE(Until([&] { return !Calls().empty(); })) << "the stand-in did not start";
    ASSERT_EQ(calls_.front(), "ready");
    calls_.clear();
  }

  QDBusConnection Bus() { return QDBusConnection::connectToBus(address_, kConnectionName); }

  // Runs the event loop until the condition holds; false when it never did.
  static bool Until(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(kPatienceMilliseconds);
    while (!condition()) {
      if (deadline.hasExpired()) return false;
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    return true;
  }

  // What the stand-in has printed so far, line by line.
  const std::vector<std::string>& Calls() {
    while (standIn_.canReadLine()) {
      calls_.push_back(standIn_.readLine().trimmed().toStdString());
    }
    return calls_;
  }

  bool CallsReach(std::size_t count) { return Calls().size() >= count; }

  static constexpr char kConnectionName[] = "screen awake request";

  QTemporaryDir folder_;
  QString daemonProgram_, address_;
  QProcess daemon_, standIn_;
  std::vector<std::string> calls_, log_;
  DebugLogSink earlierSink_;
};

TEST_F(ScreenAwakeRequestTest, TheScreenSaverHoldsItUntilTheRelease) {
  Offer("screen-saver");
  ScreenAwakeRequest request(Bus());
  request.Ask();
  ASSERT_TRUE(Until([&] { return request.IsHeld(); }));
  request.Ask();
  request.Release();
  ASSERT_TRUE(Until([&] { return CallsReach(2); }));
  EXPECT_THAT(Calls(),
              ElementsAre(R"(Inhibit "Lanternfold" "Solving a puzzle" -> 41)", "UnInhibit 41"));
  EXPECT_FALSE(request.IsHeld());
  EXPECT_THAT(log_, ElementsAre(HasSubstr("kept awake")));
}

TEST_F(ScreenAwakeRequestTest, WhereOnlyThePortalIsOfferedItAsksThere) {
  Offer("portal");
  {
    ScreenAwakeRequest request(Bus());
    request.Ask();
    ASSERT_TRUE(Until([&] { return request.IsHeld(); }));
  }
  ASSERT_TRUE(Until([&] { return CallsReach(2); }));
  EXPECT_THAT(Calls(), ElementsAre(R"(Inhibit "" flags 8 reason "Solving a puzzle")"
                                   " -> /org/freedesktop/portal/desktop/request/1",
                                   "Close /org/freedesktop/portal/desktop/request/1"));
}

TEST_F(ScreenAwakeRequestTest, WithNobodyToAskItSaysSoOnce) {
  ScreenAwakeRequest request(Bus());
  request.Ask();
  ASSERT_TRUE(Until([&] { return !log_.empty(); }));
  request.Ask();
  request.Release();
  EXPECT_THAT(log_, ElementsAre(AllOf(HasSubstr("may let the screen sleep"),
                                      HasSubstr("org.freedesktop.DBus.Error.ServiceUnknown"))));
  EXPECT_FALSE(request.IsHeld());
}

TEST_F(ScreenAwakeRequestTest, WithoutABusItSaysSoOnceAndGoesOn) {
  ScreenAwakeRequest request(
      QDBusConnection::connectToBus("unix:path=" + folder_.filePath("nothing"), kConnectionName));
  request.Ask();
  request.Ask();
  request.Release();
  EXPECT_THAT(log_, ElementsAre(HasSubstr("no session bus")));
}

// The question must not hold up the frame that asks it. This service answers only when the test
// tells it to, which it can do only once the question has returned.
TEST_F(ScreenAwakeRequestTest, TheQuestionDoesNotWaitForTheAnswer) {
  Offer("slow");
  ScreenAwakeRequest request(Bus());
  request.Ask();
  ASSERT_TRUE(Until([&] { return CallsReach(1); }));
  EXPECT_FALSE(request.IsHeld());
  standIn_.write("\n");
  ASSERT_TRUE(Until([&] { return request.IsHeld(); }));
  EXPECT_THAT(Calls(), ElementsAre(HasSubstr("waits"), HasSubstr("-> 41")));
}

// Quitting before the answer came asks nothing more: the bus ends the request with the game's
// connection.
TEST_F(ScreenAwakeRequestTest, AnUnansweredQuestionIsDroppedOnRelease) {
  Offer("slow");
  {
    ScreenAwakeRequest request(Bus());
    request.Ask();
    ASSERT_TRUE(Until([&] { return CallsReach(1); }));
  }
  standIn_.write("\n");
  ASSERT_TRUE(Until([&] { return CallsReach(2); }));
  // The stand-in answers in order, so once this answer is back, so is the late one.
  const QDBusMessage ping = QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver", "/",
                                                           "org.freedesktop.DBus.Peer", "Ping");
  ASSERT_EQ(Bus().call(ping).type(), QDBusMessage::ReplyMessage);
  QCoreApplication::processEvents();
  EXPECT_THAT(Calls(), ElementsAre(HasSubstr("waits"), HasSubstr("-> 41")));
  EXPECT_THAT(log_, IsEmpty());
}

}  // namespace
}  // namespace lanternfold
