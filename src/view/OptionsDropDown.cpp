/*
 * Shows a choice list over the option dialog: one full-size overlay darkens the dialog and holds a
 * column of brass buttons, all sized to the widest label. The column is placed so the current row
 * sits level with the item, then shifted by whole rows to fit. Hovering or the dialog's arrow keys
 * move a wrapping highlight, and a click or TakeHighlighted hands the row index to the take
 * callback, which closes the list. Rows whose label starts with "^" are refused.
 */
#include "view/OptionsDropDown.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "view/ViewScale.h"

namespace fh {
namespace {

// The dialog behind the list is darkened with black at this opacity.
constexpr int kDarkening = 128;
// Room for the label's margins on its button.
constexpr int kLabelMargin = 24;
constexpr double kLabelPoints = 9.5;

}  // namespace

OptionsDropDown::OptionsDropDown(const BrassButtons& buttons, QWidget& dialog, const std::vector<QString>& labels,
                                 int current, int rightEdge, int rowTop, std::function<void(int)> take)
    : QWidget(&dialog), m_labels(labels), m_take(std::move(take)) {
  setGeometry(dialog.rect());
  const QFontMetrics metrics(TableFont(QStringLiteral("DejaVu Sans"), kLabelPoints, true));
  int widest = 0;
  for (const QString& label : labels) widest = std::max(widest, metrics.horizontalAdvance(label) + kLabelMargin);
  const int sizeCode = buttons.CalcSmallBrassButtonConst(widest);
  const int rowH = std::max(1, buttons.GetBrassButtonHeight(sizeCode));
  const int rowW = buttons.GetBrassButtonWidth(sizeCode);
  // Whole rows up or down until the list lies inside the dialog.
  int top = rowTop - current * rowH;
  const int listH = rowH * static_cast<int>(labels.size());
  while (top + listH > height() && top - rowH >= 0) top -= rowH;
  while (top < 0) top += rowH;
  for (std::size_t row = 0; row < labels.size(); ++row) {
    auto button = std::make_unique<OptionButton>(buttons, this);
    MakeBrassButton(buttons, *button, labels[row], sizeCode, -1, 0, QString(), false);
    button->setFocusPolicy(Qt::NoFocus);
    button->move(rightEdge - rowW, top + static_cast<int>(row) * rowH);
    // The filter lets hovering move the highlight.
    button->installEventFilter(this);
    const int taken = static_cast<int>(row);
    connect(button.get(), &QAbstractButton::clicked, this, [this, taken] {
      SetHighlight(taken);
      TakeHighlighted();
    });
    m_rows.push_back(std::move(button));
  }
  // Clamped so that a current of −1 lights row 0.
  SetHighlight(std::clamp(current, 0, std::max(0, RowCount() - 1)));
  show();
  raise();
}

OptionsDropDown::~OptionsDropDown() = default;

void OptionsDropDown::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0, 0, 0, kDarkening));
}

bool OptionsDropDown::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter)
    for (int row = 0; row < RowCount(); ++row)
      if (m_rows[row].get() == watched) SetHighlight(row);
  // Returning false lets the buttons still handle every event themselves.
  return false;
}

void OptionsDropDown::SetHighlight(int row) {
  if (row < 0 || row >= RowCount()) return;
  m_highlight = row;
  for (int r = 0; r < RowCount(); ++r) m_rows[r]->SetHighlighted(r == row);
}

void OptionsDropDown::MoveHighlight(bool forward) {
  const int count = RowCount();
  if (count == 0) return;
  // Wraps around: with 5 rows, going back from row 0 lands on row 4.
  SetHighlight(forward ? (m_highlight + 1) % count : (m_highlight + count - 1) % count);
}

bool OptionsDropDown::TakeHighlighted() {
  // A disabled or missing row returns false and the list stays open.
  if (m_highlight < 0 || m_highlight >= RowCount() || m_labels[m_highlight].startsWith('^')) return false;
  m_take(m_highlight);
  return true;
}

}  // namespace fh
