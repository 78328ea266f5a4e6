#include "platform/qt/TextPrinter.h"

#include <QFontMetrics>
#include <QPainter>

namespace fh {

namespace {
// The printout's font. Where the system has no such family, its fixed-width
// stand-in is used.
constexpr const char* kPrintFontFamily = "Courier New";
constexpr double kPrintFontPoints = 12;

// Lines go down a sheet and on over the next one when the sheet is full.
class SheetWriter {
 public:
  SheetWriter(QPainter& painter, QPrinter& printer)
      : m_painter(painter),
        m_printer(printer),
        m_metrics(painter.fontMetrics()),
        m_bottom(printer.pageRect(QPrinter::DevicePixel).height()),
        m_y(m_metrics.ascent()) {}

  bool NewSheet() {
    m_y = m_metrics.ascent();
    return m_printer.newPage();
  }

  bool Write(const std::string& line) {
    if (m_y + m_metrics.descent() > m_bottom && !NewSheet()) return false;
    m_painter.drawText(0, m_y, QString::fromStdString(line));
    m_y += m_metrics.lineSpacing();
    return true;
  }

 private:
  QPainter& m_painter;
  QPrinter& m_printer;
  const QFontMetrics m_metrics;
  const double m_bottom;
  int m_y;
};

bool WritePages(const std::vector<PrintedPage>& pages, SheetWriter& sheets) {
  for (size_t i = 0; i < pages.size(); ++i) {
    if (i > 0 && !sheets.NewSheet()) return false;
    for (const std::string& line : pages[i])
      if (!sheets.Write(line)) return false;
  }
  return true;
}
}  // namespace

bool PrintTextPages(const std::vector<PrintedPage>& pages, QPrinter& printer) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  QFont font(QString::fromUtf8(kPrintFontFamily));
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSizeF(kPrintFontPoints);
  painter.setFont(font);
  SheetWriter sheets(painter, printer);
  const bool written = WritePages(pages, sheets);
  return painter.end() && written;
}

}  // namespace fh
