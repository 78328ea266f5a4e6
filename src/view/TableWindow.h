#pragma once
// The table window (`frmView`), the program's single main window. For now it
// draws the cloth, the prompt and the status-bar text; closing it asks the
// program to shut down instead of closing at once.
#include <QWidget>
#include <functional>
#include <string>

#include "platform/qt/QtHost.h"

namespace fh {

class frmView : public QWidget, public HostWindow {
  Q_OBJECT
 public:
  explicit frmView(QWidget* parent = nullptr);

  // The program's exit path (the close box ends there).
  std::function<void()> onCloseRequested;

  // Brings the window forward: restored from minimised, raised and activated.
  void ComeForward();

  // HostWindow
  void RefreshView() override;
  void SetStatusPrompt(const std::string& text) override;
  void SetStatbarText(const std::string& text) override;
  void ShowTurnIndicator(int seat) override;

  const QString& StatusPrompt() const { return m_prompt; }
  const QString& StatbarText() const { return m_statbar; }
  int TurnSeat() const { return m_turnSeat; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QString m_prompt;
  QString m_statbar;
  int m_turnSeat = -2;
};

}  // namespace fh
