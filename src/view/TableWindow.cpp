#include "view/TableWindow.h"

#include <QCloseEvent>
#include <QPainter>

namespace fh {

frmView::frmView(QWidget* parent) : QWidget(parent) {
  setWindowTitle(kProgramTitle);
  setMinimumSize(640, 480);
  resize(1024, 768);
}

void frmView::ComeForward() {
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  raise();
  activateWindow();
}

void frmView::RefreshView() { update(); }

void frmView::SetStatusPrompt(const std::string& text) {
  m_prompt = QString::fromStdString(text);
  update();
}

void frmView::SetStatbarText(const std::string& text) {
  m_statbar = QString::fromStdString(text);
  update();
}

void frmView::ShowTurnIndicator(int seat) {
  m_turnSeat = seat;
  update();
}

void frmView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0, 100, 40));
  painter.setPen(Qt::white);
  const int barHeight = fontMetrics().height() + 6;
  const QRect table = rect().adjusted(0, 0, 0, -barHeight);
  painter.drawText(table, Qt::AlignCenter | Qt::TextWordWrap, m_prompt);
  painter.fillRect(QRect(0, height() - barHeight, width(), barHeight), QColor(30, 30, 30));
  painter.drawText(QRect(6, height() - barHeight, width() - 12, barHeight), Qt::AlignVCenter,
                   m_statbar);
}

void frmView::closeEvent(QCloseEvent* event) {
  if (onCloseRequested) {
    event->ignore();
    onCloseRequested();
  } else {
    event->accept();
  }
}

}  // namespace fh
