#pragma once
// A small window that shows how far a download has come, with Pause and
// Cancel buttons. It stays responsive during the transfer because the
// download pumps window events while it waits; a button marks the transfer
// "Paused" or "Error" and closes its connections, which ends the wait.
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "net/DownloadDisplay.h"

namespace fh {

class clsDownload;

class DownloadProgressWindow : public QDialog, public DownloadDisplay {
 public:
  // Shows the progress of `download`, whose file is called `title`.
  DownloadProgressWindow(clsDownload& download, const QString& title, QWidget* parent = nullptr);
  ~DownloadProgressWindow() override;

  bool IsShown() const override { return isVisible(); }
  // The user decides when a silent server has waited long enough.
  int TimeoutMs() const override { return kNoPracticalLimitMs; }
  void StartCounterAt(long long bytes) override;
  void ShowProgress(long long received, long long expected) override;

  // After a pause: "Download paused." and the Pause button turned into
  // "&Continue", which asks for the transfer to go on.
  void ShowPaused();
  // The user asked to go on after a pause, or cancelled.
  bool ContinueRequested() const { return m_continueRequested; }
  bool Cancelled() const { return m_cancelled; }
  // The transfer goes on: Pause is Pause again.
  void ShowRunning();

  QPushButton& PauseButton() { return m_pause; }
  QPushButton& CancelButton() { return m_cancel; }
  QString PercentText() const { return m_percent.text(); }
  // Bytes on disk when the last progress came.
  long long BytesReceived() const { return m_received; }

 private:
  clsDownload& m_download;
  QLabel m_percent;
  QProgressBar m_bar;
  QPushButton m_pause;
  QPushButton m_cancel;
  long long m_received = 0;
  bool m_paused = false;
  bool m_continueRequested = false;
  bool m_cancelled = false;
};

}  // namespace fh
