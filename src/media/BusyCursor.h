#pragma once
// The hourglass pointer while a long step runs; nothing without a window
// system (tests, tools).
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace fh {

class BusyCursor {
 public:
  BusyCursor() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
      QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
      m_on = true;
    }
  }
  ~BusyCursor() { Release(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

  // The normal pointer again, before the step ends (for a question).
  void Release() {
    if (m_on) QGuiApplication::restoreOverrideCursor();
    m_on = false;
  }

 private:
  bool m_on = false;
};

}  // namespace fh
