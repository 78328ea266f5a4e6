/*
 * Tests the guard that lets one copy of the program run: a lock file and a socket file in a
 * folder, both named after the program, decide whether a copy may run. A later copy can ask the
 * holder over the socket to come forward, which calls the holder's onComeForward. The in-process
 * tests make several InstanceGuard objects on one folder. TwoCopies starts the real program twice
 * as separate processes and reads its startup log to see whether a copy reached the main loop.
 * Requests arrive as events, so calls are counted only after PumpUntil.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>

#include "QtEnvironment.h"
#include "platform/core/Files.h"
#include "platform/qt/InstanceGuard.h"
#include "platform/qt/QtSettingsStore.h"
#include "support/ScratchHome.h"

namespace fh {
namespace {

// The handler is set before the lock is taken. The call reaches the first guard only while events
// are pumped, which is why the count is awaited rather than checked at once.
TEST(InstanceGuard, ALaterCopyAsksTheFirstToComeForward) {
  const auto folder = test::FreshFolder("guard");
  InstanceGuard first(folder, "fivehundred");
  int calls = 0;
  first.onComeForward = [&] { ++calls; };
  ASSERT_EQ(first.TakeLock().outcome, LockOutcome::kTaken);

  InstanceGuard second(folder, "fivehundred");
  EXPECT_EQ(second.TakeLock().outcome, LockOutcome::kHeldByRunningCopy);
  EXPECT_TRUE(second.AskFirstCopyToComeForward());
  EXPECT_TRUE(test::PumpUntil([&] { return calls == 1; }));

  // Another program name is another lock.
  InstanceGuard other(folder, "fivehundred_dev");
  EXPECT_EQ(other.TakeLock().outcome, LockOutcome::kTaken);
}

// Destroying the first guard at the end of the inner block releases the lock, so a guard made
// afterwards takes it.
TEST(InstanceGuard, TheLockIsFreeAgainWhenTheFirstCopyEnds) {
  const auto folder = test::FreshFolder("guard");
  {
    InstanceGuard first(folder, "fivehundred");
    ASSERT_EQ(first.TakeLock().outcome, LockOutcome::kTaken);
  }
  InstanceGuard next(folder, "fivehundred");
  EXPECT_EQ(next.TakeLock().outcome, LockOutcome::kTaken);
}

// In a fresh folder nobody listens, so asking returns false instead of waiting.
TEST(InstanceGuard, NobodyAnswersWhenNoCopyRuns) {
  InstanceGuard alone(test::FreshFolder("guard"), "fivehundred");
  EXPECT_FALSE(alone.AskFirstCopyToComeForward());
}

// What a lock file may hold when no copy runs.
std::string PidOfAGoneProcess() {
  // Runs "true" to its end so the reported id belongs to a finished process; if no id is reported,
  // 999999 is used.
  QProcess gone;
  gone.start("true", {});
  gone.waitForFinished(30000);
  return std::to_string(gone.processId() ? gone.processId() : 999999);
}

// Each case leaves a lock file no living copy answers for, plus an empty socket file, in a fresh
// folder. The first two cases hold an id, a program-name line and a host-name line. The new guard
// must take the lock and then answer a later copy through a socket of its own.
TEST(InstanceGuard, ALockNoRunningCopyAnswersForIsTakenOver) {
  const std::string gone = PidOfAGoneProcess();
  const std::pair<const char*, std::string> cases[] = {
      {"crashed copy", gone + "\nfivehundred\n" + QSysInfo::machineHostName().toStdString() + "\n"},
      {"crashed copy on another host", gone + "\nfivehundred\nelsewhere.example\n"},
      {"empty", ""},
      {"garbage", std::string{'\x7f', '\0', '\xff'} + " no lock here"},
  };
  for (const auto& [name, content] : cases) {
    const auto folder = test::FreshFolder("guard");
    WriteTextFile(folder / "fivehundred.lock", content);
    WriteTextFile(folder / "fivehundred.socket", "");
    InstanceGuard next(folder, "fivehundred");
    EXPECT_EQ(next.TakeLock().outcome, LockOutcome::kTaken) << name;
    // The stale socket file no longer blocks the requests of later copies.
    int calls = 0;
    next.onComeForward = [&] { ++calls; };
    InstanceGuard later(folder, "fivehundred");
    EXPECT_EQ(later.TakeLock().outcome, LockOutcome::kHeldByRunningCopy) << name;
    EXPECT_TRUE(later.AskFirstCopyToComeForward()) << name;
    EXPECT_TRUE(test::PumpUntil([&] { return calls == 1; })) << name;
  }
}

// Removing the socket makes the holder unreachable. Because the lock's process still runs, the
// second guard must neither take over nor remove the lock file.
TEST(InstanceGuard, ALivingHoldersLockIsNeverTakenOver) {
  const auto folder = test::FreshFolder("guard");
  InstanceGuard first(folder, "fivehundred");
  ASSERT_EQ(first.TakeLock().outcome, LockOutcome::kTaken);
  // The first copy no longer answers, but it still runs.
  std::filesystem::remove(folder / "fivehundred.socket");
  InstanceGuard second(folder, "fivehundred");
  EXPECT_EQ(second.TakeLock().outcome, LockOutcome::kHeldByRunningCopy);
  EXPECT_FALSE(second.AskFirstCopyToComeForward());
  EXPECT_TRUE(first.IsLocked());
  EXPECT_TRUE(std::filesystem::exists(folder / "fivehundred.lock"));
}

// A directory where the lock file belongs cannot be used as the lock, so TakeLock reports
// kUnavailable with a reason that names the path, and leaves the directory in place.
TEST(InstanceGuard, ALockThatCannotBeMadeSaysWhy) {
  const auto folder = test::FreshFolder("guard");
  std::filesystem::create_directories(folder / "fivehundred.lock");
  InstanceGuard guard(folder, "fivehundred");
  const LockAttempt attempt = guard.TakeLock();
  EXPECT_EQ(attempt.outcome, LockOutcome::kUnavailable);
  EXPECT_NE(attempt.reason.find((folder / "fivehundred.lock").string()), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(folder / "fivehundred.lock"));
}

// Two real copies of the program, each in its own process.
class TwoCopies : public ::testing::Test {
 protected:
  // Copies the built program into a fresh folder as "fivehundred". The menu is turned off in the
  // user's settings file because an unanswered menu would keep the copies from ever logging the
  // main-loop step.
  void SetUp() override {
    folder = test::FreshFolder("install");
    program = QString::fromStdString((folder / "fivehundred").string());
    ASSERT_TRUE(QFile::copy(FH_APP_BINARY, program));
    test::LinkProgramPictures(folder);
    // The copies must reach the main loop without anybody at the main menu.
    test::TurnOffMainMenu(QtSettingsStore::UserFile());
  }
  // Kills any copy still running, so no process outlives the test holding the lock.
  void TearDown() override {
    for (QProcess* p : {&first, &second}) {
      if (p->state() != QProcess::NotRunning) {
        p->kill();
        p->waitForFinished(30000);
      }
    }
  }
  std::string Log() const {
    std::string text;
    ReadTextFile(folder / "StartupLog.txt", text);
    return text;
  }
  // "STEP 25:" in the startup log is the marker these tests take for reaching the main loop.
  bool ReachedMainLoop() const { return Log().find("STEP 25:") != std::string::npos; }

  std::filesystem::path folder;
  QString program;
  QProcess first, second;
};

// The second copy must end by itself with exit code 0 while the first keeps running.
TEST_F(TwoCopies, ASecondStartEndsAndTheFirstGoesOn) {
  first.start(program, {"-nosound"});
  ASSERT_TRUE(test::PumpUntil([&] { return ReachedMainLoop(); })) << Log();
  second.start(program, {"-nosound"});
  ASSERT_TRUE(second.waitForFinished(60000));
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(first.state(), QProcess::Running);
  // The second copy ended before its startup touched the first one's log.
  EXPECT_TRUE(ReachedMainLoop());
}

TEST_F(TwoCopies, AGarbledLockIsTakenOverAndThenGuards) {
  // The garbled lock goes under XDG_RUNTIME_DIR. The first copy must take it over, and the second
  // copy must still find the lock held and end.
  const std::filesystem::path runtime = std::getenv("XDG_RUNTIME_DIR");
  WriteTextFile(runtime / "fivehundred.lock", "not a process id\n");
  first.start(program, {"-nosound"});
  ASSERT_TRUE(test::PumpUntil([&] { return ReachedMainLoop(); })) << Log();
  second.start(program, {"-nosound"});
  ASSERT_TRUE(second.waitForFinished(60000));
  EXPECT_EQ(first.state(), QProcess::Running);
}

TEST_F(TwoCopies, WithMultipleBothRun) {
  first.start(program, {"-nosound"});
  ASSERT_TRUE(test::PumpUntil([&] { return ReachedMainLoop(); })) << Log();
  // The second copy starts its own log in the shared folder.
  std::filesystem::remove(folder / "StartupLog.txt");
  second.start(program, {"-nosound", "/multiple"});
  ASSERT_TRUE(test::PumpUntil([&] { return ReachedMainLoop(); })) << Log();
  EXPECT_NE(Log().find("fivehundred.exe -nosound /multiple"), std::string::npos);
  EXPECT_EQ(first.state(), QProcess::Running);
  EXPECT_EQ(second.state(), QProcess::Running);
}

}  // namespace
}  // namespace fh
