// The progress window answers its buttons while a transfer runs: Cancel ends
// it as an error, Pause keeps the part for a later resume.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "NetTestSupport.h"
#include "ScriptedServer.h"
#include "net/Download.h"
#include "view/DownloadProgressWindow.h"
#include "view/UpdateCheck.h"

namespace fh {
namespace {

namespace fs = std::filesystem;
using test::ReplyHead;

// With a 10,000-byte file and a first piece of 2,500 bytes, a click made after the first piece
// shows 2500 / 10000 = 25%.
constexpr std::size_t kFileSize = 10'000;
constexpr std::size_t kFirstPiece = 2'500;

class ProgressWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // The first piece, then silence: only a button can end the transfer.
    m_server.ServeHttp([this](QTcpSocket& socket, const std::string& request) {
      // Once m_serveWhole is set, SendFile honours a Range header, so a resumed request gets only
      // the bytes still missing.
      if (m_serveWhole) {
        test::SendFile(socket, request, m_body);
        return;
      }
      // Only the head and the first piece are written, and the socket is left open, so the client
      // waits for more until a button ends the transfer.
      socket.write(QByteArray::fromStdString(ReplyHead("200 OK", "Content-Length: " + std::to_string(kFileSize) +
                                                                     "\r\n") +
                                             m_body.substr(0, kFirstPiece)));
    });
    m_window.show();
  }

  // Clicks `button` as soon as the window shows the first piece.
  void ClickWhenTheFirstPieceShows(QPushButton& button) {
    // Parented to the window so it is deleted along with it; an interval of 0 fires on every pass
    // of the event loop that the download pumps, so the click lands while Fetch is still running.
    auto* watch = new QTimer(&m_window);
    QObject::connect(watch, &QTimer::timeout, &m_window, [this, watch, &button] {
      // Polling until the first piece has arrived keeps the click independent of how quickly the
      // bytes come.
      if (m_window.BytesReceived() < static_cast<long long>(kFirstPiece)) return;
      watch->stop();
      QTest::mouseClick(&button, Qt::LeftButton);
    });
    watch->start(0);
  }
  // allowResume chooses whether an existing part file is continued or the transfer starts again
  // from the beginning.
  bool Fetch(bool allowResume) {
    return m_download.GetFileFull(m_target, m_server.Base() + "/f.bin", allowResume, -1, true);
  }

  fs::path m_folder = test::FreshFolder("progress");
  test::ScriptedServer m_server;
  test::ScriptedQtHost m_host{m_folder};
  clsDownload m_download{m_host, ReadServerAddresses(m_host.Settings())};
  DownloadProgressWindow m_window{m_download, "f.bin"};
  std::string m_body = test::PatternBytes(kFileSize, 5);
  bool m_serveWhole = false;
  fs::path m_target = m_folder / "downloads" / "f.bin";
};

TEST_F(ProgressWindow, CancelEndsTheTransferAsAnError) {
  ClickWhenTheFirstPieceShows(m_window.CancelButton());
  // Cancel makes the call return false with the error tag and leaves no file at the target.
  EXPECT_FALSE(Fetch(false));
  EXPECT_EQ(m_download.TCPDownloadTag(), kTagError);
  EXPECT_EQ(m_window.PercentText(), "25%");
  EXPECT_FALSE(fs::exists(m_target));
}

TEST_F(ProgressWindow, PauseKeepsThePartAndALaterCallResumesIt) {
  ClickWhenTheFirstPieceShows(m_window.PauseButton());
  // Pause makes the call return true while the target is still missing; the bytes received so far
  // are kept in the part file.
  EXPECT_TRUE(Fetch(false));
  EXPECT_EQ(m_download.TCPDownloadTag(), kTagPaused);
  EXPECT_FALSE(fs::exists(m_target));
  EXPECT_EQ(test::ReadBytes(clsDownload::PartialFile(m_target)), m_body.substr(0, kFirstPiece));

  // The second call gets the whole-file handler, so the client's Range start of 2,500 leads to a
  // 206 reply carrying the remaining 7,500 bytes.
  m_serveWhole = true;
  ASSERT_TRUE(Fetch(true)) << m_download.LastError();
  EXPECT_EQ(test::RangeStart(m_server.Received().back()), static_cast<long long>(kFirstPiece));
  EXPECT_EQ(test::ReadBytes(m_target), m_body);
  EXPECT_EQ(m_window.PercentText(), "100%");
}

// The installer's download window of the release check: Pause shows
// "&Continue", which goes on after the bytes already received.
TEST_F(ProgressWindow, AnInstallerDownloadContinuedAfterAPauseResumesItsPart) {
  // The release check builds its own progress window inside DownloadFile, so the timer looks for
  // it among the top-level windows and skips the fixture's window.
  enum class Step { Pausing, Continuing, Done } step = Step::Pausing;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* window = dynamic_cast<DownloadProgressWindow*>(widget);
      if (!window || window == &m_window || !window->isVisible()) continue;
      if (step == Step::Pausing && window->BytesReceived() >= static_cast<long long>(kFirstPiece)) {
        step = Step::Continuing;
        QTest::mouseClick(&window->PauseButton(), Qt::LeftButton);
      } else if (step == Step::Continuing && window->PauseButton().text() == "&Continue") {
        step = Step::Done;
        m_serveWhole = true;
        QTest::mouseClick(&window->PauseButton(), Qt::LeftButton);
      }
    }
  });
  watch.start(0);
  clsDownloadWrapper updates(m_host, nullptr, "1.0", {});
  EXPECT_EQ(updates.DownloadFile("f.bin", m_server.Base() + "/f.bin", m_target), m_target);
  EXPECT_EQ(step, Step::Done);
  EXPECT_EQ(test::RangeStart(m_server.Received().back()), static_cast<long long>(kFirstPiece));
  EXPECT_EQ(test::ReadBytes(m_target), m_body);
  // Neither pausing nor continuing may show a message box.
  EXPECT_TRUE(m_host.messages.empty());
}

}  // namespace
}  // namespace fh
