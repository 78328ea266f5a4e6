#include "app/FirstPaint.h"

#include <QEvent>
#include <cstdio>
#include <cstdlib>

namespace fh {

namespace {

class FirstPaintWatch : public QObject {
 public:
  explicit FirstPaintWatch(QWidget& window) : QObject(&window), m_window(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &m_window && event->type() == QEvent::Paint) {
      // The window paints first; the process ends once the paint is done.
      m_window.removeEventFilter(this);
      static_cast<QObject&>(m_window).event(event);
      std::fflush(nullptr);
      std::_Exit(EXIT_SUCCESS);
    }
    return false;
  }

 private:
  QWidget& m_window;
};

}  // namespace

void EndAtFirstPaint(QWidget& window) { window.installEventFilter(new FirstPaintWatch(window)); }

}  // namespace fh
