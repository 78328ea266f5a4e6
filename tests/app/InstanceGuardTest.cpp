#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "QtEnvironment.h"
#include "platform/core/Files.h"
#include "platform/qt/InstanceGuard.h"
#include "support/ScratchHome.h"

namespace fh {
namespace {

TEST(InstanceGuard, ALaterCopyAsksTheFirstToComeForward) {
  const auto folder = test::FreshFolder("guard");
  InstanceGuard first(folder, "fivehundred");
  int calls = 0;
  first.onComeForward = [&] { ++calls; };
  ASSERT_TRUE(first.TryLock());

  InstanceGuard second(folder, "fivehundred");
  EXPECT_FALSE(second.TryLock());
  EXPECT_TRUE(second.AskFirstCopyToComeForward());
  EXPECT_TRUE(test::PumpUntil([&] { return calls == 1; }));

  // Another program name is another lock.
  InstanceGuard other(folder, "fivehundred_dev");
  EXPECT_TRUE(other.TryLock());
}

TEST(InstanceGuard, TheLockIsFreeAgainWhenTheFirstCopyEnds) {
  const auto folder = test::FreshFolder("guard");
  {
    InstanceGuard first(folder, "fivehundred");
    ASSERT_TRUE(first.TryLock());
  }
  InstanceGuard next(folder, "fivehundred");
  EXPECT_TRUE(next.TryLock());
}

TEST(InstanceGuard, NobodyAnswersWhenNoCopyRuns) {
  InstanceGuard alone(test::FreshFolder("guard"), "fivehundred");
  EXPECT_FALSE(alone.AskFirstCopyToComeForward());
}

TEST(InstanceGuard, ALockLeftByACrashedCopyIsTakenOver) {
  const auto folder = test::FreshFolder("guard");
  // What a copy that died without unlocking leaves: its process is gone.
  QProcess gone;
  gone.start("true", {});
  ASSERT_TRUE(gone.waitForFinished(30000));
  WriteTextFile(folder / "fivehundred.lock",
                std::to_string(gone.processId() ? gone.processId() : 999999) + "\nfivehundred\n\n");
  WriteTextFile(folder / "fivehundred.socket", "");
  InstanceGuard next(folder, "fivehundred");
  EXPECT_TRUE(next.TryLock());
  // The stale socket file no longer blocks the requests of later copies.
  int calls = 0;
  next.onComeForward = [&] { ++calls; };
  InstanceGuard later(folder, "fivehundred");
  EXPECT_TRUE(later.AskFirstCopyToComeForward());
  EXPECT_TRUE(test::PumpUntil([&] { return calls == 1; }));
}

// Two real copies of the program, each in its own process.
class TwoCopies : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = test::FreshFolder("install");
    program = QString::fromStdString((folder / "fivehundred").string());
    ASSERT_TRUE(QFile::copy(FH_APP_BINARY, program));
    test::LinkProgramPictures(folder);
  }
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
  bool ReachedMainLoop() const { return Log().find("STEP 25:") != std::string::npos; }

  std::filesystem::path folder;
  QString program;
  QProcess first, second;
};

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
