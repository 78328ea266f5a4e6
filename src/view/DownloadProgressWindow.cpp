/*
 * Ties a progress dialog to a clsDownload. The constructor registers the window as the download's
 * display, and the destructor hands the download a null display. Pause asks the download to pause,
 * but while paused the same button only records a continue request for the caller to read. Cancel
 * sets its flag and cancels the download. ShowPaused and ShowRunning switch the button's text and
 * clear any earlier continue request.
 */
#include "view/DownloadProgressWindow.h"

#include <QHBoxLayout>
#include <algorithm>
#include <QVBoxLayout>

#include "net/Download.h"

namespace fh {

namespace {

constexpr int kBarSteps = 100;

}  // namespace

DownloadProgressWindow::DownloadProgressWindow(clsDownload& download, const QString& title, QWidget* parent)
    : QDialog(parent), m_download(download), m_percent("0%"), m_pause(tr("Pause")), m_cancel(tr("Cancel")) {
  setWindowTitle(tr("Downloading %1").arg(title));
  m_bar.setRange(0, kBarSteps);
  m_bar.setValue(0);
  m_percent.setAlignment(Qt::AlignCenter);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(&m_pause);
  buttons->addWidget(&m_cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(&m_percent);
  layout->addWidget(&m_bar);
  layout->addLayout(buttons);
  // The one button serves as both Pause and Continue, chosen by m_paused, which ShowPaused and
  // ShowRunning set.
  connect(&m_pause, &QPushButton::clicked, this, [this] {
    if (m_paused)
      m_continueRequested = true;
    else
      m_download.Pause();
  });
  connect(&m_cancel, &QPushButton::clicked, this, [this] {
    m_cancelled = true;
    m_download.Cancel();
  });
  m_download.SetDisplay(this);
}

DownloadProgressWindow::~DownloadProgressWindow() {
  m_download.SetDisplay(nullptr);
}

void DownloadProgressWindow::ShowPaused() {
  m_paused = true;
  m_continueRequested = false;
  m_percent.setText(tr("Download paused."));
  m_pause.setText(tr("&Continue"));
}

void DownloadProgressWindow::ShowRunning() {
  m_paused = false;
  m_continueRequested = false;
  m_pause.setText(tr("Pause"));
}

// Only the byte count changes here; the label and bar stay as they are until the next progress
// report.
void DownloadProgressWindow::StartCounterAt(long long bytes) { m_received = bytes; }

void DownloadProgressWindow::ShowProgress(long long received, long long expected) {
  m_received = received;
  m_percent.setText(QString::fromStdString(FormatPercent(received, expected)));
  // The bar runs from 0 to 100 and is capped at 100 if more arrives than expected. For example,
  // 300 of 1200 bytes gives 25.
  m_bar.setValue(static_cast<int>(std::min<long long>(kBarSteps, received * kBarSteps / expected)));
}

}  // namespace fh
