/*
 * Shows a modal grid of pictures, each with an optional label, and returns the one the user picks.
 * SetItems and EnableBrowse feed Layout, which wraps the cells into centred rows within the table
 * or screen width and places the buttons below. Choose centres the dialog, runs it, then drops the
 * pictures and returns the chosen index, or -1. A left click, Enter on the highlight or a digit
 * key picks an item, and the arrow keys move the highlight. Browse copies a picked file into the
 * shared folder for the category and finishes with index 0.
 */
#include "view/PictureChooser.h"

#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <algorithm>
#include <filesystem>

#include "platform/core/Host.h"
#include "view/Raster.h"
#include "view/ViewScale.h"

namespace fh {

namespace fs = std::filesystem;

namespace {

// The narrowest the dialog gets, and also the width limit when neither the table nor a screen is
// known.
constexpr int kMinimumWidth = 380;
constexpr int kBrassSize = 5;
constexpr int kButtonGap = 10;
constexpr int kLabelGap = 2;
constexpr double kLabelPoints = 9;
constexpr int kShadowDepth = 6;
constexpr int kShadowRoundness = 4;
constexpr qreal kHighlightRadius = 6;
const QColor kHighlightOverlay(255, 255, 255, 64);
// The tenth picture answers to the digit 0.
constexpr int kDigitZeroIndex = 9;
constexpr const char* kBrowseFilter = "*.GIF";

QFont LabelFont() { return TableFont("DejaVu Sans", kLabelPoints, false); }

}  // namespace

// Mouse tracking makes moves arrive with no button held, so the highlight can follow the pointer;
// Browse stays hidden until EnableBrowse gets a category.
frmSelect::frmSelect(Host& host, const DialogLook& look, QWidget& table)
    : SkinnedDialog(look, &table), m_host(host), m_table(table), m_cancel(*look.buttons, this),
      m_browse(*look.buttons, this) {
  setModal(true);
  setMouseTracking(true);
  m_cancel.setObjectName("butCancel");
  m_browse.setObjectName("butBrowse");
  MakeBrassButton(*look.buttons, m_cancel, "&Cancel", kBrassSize, -1, 0, "Arial", false);
  MakeBrassButton(*look.buttons, m_browse, "&Browse", kBrassSize, -1, 0, "Arial", false);
  m_browse.hide();
  connect(&m_cancel, &QAbstractButton::clicked, this, [this] { Finish(-1); });
  connect(&m_browse, &QAbstractButton::clicked, this, &frmSelect::Browse);
}

// Replacing the items clears the highlight, since the old index may not exist in the new list.
void frmSelect::SetItems(std::vector<ChooserItem> items, const ChooserLayout& layout) {
  m_items = std::move(items);
  m_layout = layout;
  m_highlighted = -1;
  Layout();
}

void frmSelect::EnableBrowse(const std::string& category) {
  m_category = category;
  m_browse.setVisible(!category.empty());
  Layout();
}

int frmSelect::WidthLimit() const {
  if (m_table.isVisible()) return m_table.width();
  const QScreen* screen = m_table.screen() ? m_table.screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry().width() : kMinimumWidth;
}

// Left to right with the gaps between, a new row where the next picture
// would pass the width limit; each row centred; the buttons below.
void frmSelect::Layout() {
  const QFontMetrics metrics(LabelFont());
  const int left = LeftEdge(), right = RightEdge();
  // The room for a row leaves out the frame edges and one gap on each side.
  const int innerLimit = WidthLimit() - left - right - 2 * m_layout.gapX;

  struct Row {
    std::vector<size_t> items;
    int width = 0;
    int height = 0;
  };
  std::vector<Row> rows;
  std::vector<QSize> cells;
  for (size_t i = 0; i < m_items.size(); ++i) {
    const ChooserItem& item = m_items[i];
    const bool labelled = !item.label.isEmpty();
    const int labelWidth = labelled ? metrics.horizontalAdvance(item.label) : 0;
    // A cell is as wide as the wider of its picture and its label, and as tall as the picture
    // plus, for a labelled item, the gap and one line of text.
    const QSize cell(std::max(item.picture.width(), labelWidth),
                     item.picture.height() + (labelled ? kLabelGap + metrics.height() : 0));
    cells.push_back(cell);
    // A row breaks when the next gap and cell would pass the limit, unless oneRow is set; the
    // first cell of a row is always placed, even when it is wider. With a limit of 300, a gap of
    // 10 and 100-wide cells, the row widths run 100 and 210, then 210 + 10 + 100 = 320 breaks, so
    // each row holds two.
    const bool wraps = !rows.empty() && !m_layout.oneRow && rows.back().width + m_layout.gapX + cell.width() > innerLimit;
    if (rows.empty() || wraps) rows.emplace_back();
    Row& row = rows.back();
    row.width += (row.items.empty() ? 0 : m_layout.gapX) + cell.width();
    row.height = std::max(row.height, cell.height());
    row.items.push_back(i);
  }
  int widest = 0;
  for (const Row& row : rows) widest = std::max(widest, row.width);
  const int width = std::max(kMinimumWidth, widest + 2 * m_layout.gapX + left + right);

  m_boxes.assign(m_items.size(), {});
  int y = TopEdge() + m_layout.gapY;
  for (const Row& row : rows) {
    // Rows are centred in the whole dialog width, frame edges included; each picture is centred in
    // its cell at the row's top, and the label spans the cell under it.
    int x = (width - row.width) / 2;
    for (size_t i : row.items) {
      const QSize cell = cells[i];
      const QSize picture = m_items[i].picture.size();
      Boxes& box = m_boxes[i];
      box.picture = QRect(QPoint(x + (cell.width() - picture.width()) / 2, y), picture);
      box.label = QRect(x, y + picture.height() + kLabelGap, cell.width(), metrics.height());
      x += cell.width() + m_layout.gapX;
    }
    y += row.height + m_layout.gapY;
  }
  m_rows = static_cast<int>(rows.size());

  const int buttonsTop = y + m_layout.gapY;
  // isVisibleTo is used because the dialog is laid out before it is shown, when isVisible would be
  // false for the Browse button too.
  const int buttonsWidth = m_cancel.width() + (m_browse.isVisibleTo(this) ? kButtonGap + m_browse.width() : 0);
  int buttonX = (width - buttonsWidth) / 2;
  if (m_browse.isVisibleTo(this)) {
    m_browse.move(buttonX, buttonsTop);
    buttonX += m_browse.width() + kButtonGap;
  }
  m_cancel.move(buttonX, buttonsTop);
  resize(width, buttonsTop + m_cancel.height() + m_layout.gapY + BottomEdge());
}

int frmSelect::ItemAt(const QPoint& at) const {
  // Only picture boxes are hit, not labels; the first box containing the point wins.
  for (size_t i = 0; i < m_boxes.size(); ++i)
    if (m_boxes[i].picture.contains(at)) return static_cast<int>(i);
  return -1;
}

void frmSelect::Highlight(int index) {
  if (index == m_highlighted) return;
  m_highlighted = index;
  update();
}

int frmSelect::Choose() {
  m_chosen = -1;
  m_customFile.clear();
  Layout();
  // The dialog is centred over the table's frame when the table is shown, otherwise over the
  // table's screen, otherwise at the origin.
  const QRect over = m_table.isVisible() ? m_table.frameGeometry()
                     : m_table.screen()    ? m_table.screen()->availableGeometry()
                                           : QRect(QPoint(0, 0), size());
  move(over.center() - QPoint(width() / 2, height() / 2));
  // exec blocks until Finish or a close sets the result; m_chosen stays -1 unless Finish gives it
  // an index.
  exec();
  // The pictures are let go; the caller keeps what it needs.
  m_items.clear();
  m_boxes.clear();
  return m_chosen;
}

void frmSelect::Finish(int index) {
  m_chosen = index;
  if (index < 0)
    reject();
  else
    accept();
}

void frmSelect::Browse() {
  // An empty pick leaves the dialog open.
  const std::string picked = m_host.ChooseFile(false, kBrowseFilter);
  if (picked.empty()) return;
  const fs::path source(picked);
  const fs::path folder = m_host.Folders().CommonFilesFolder() / m_category;
  std::error_code ec;
  fs::create_directories(folder, ec);
  const fs::path target = folder / source.filename();
  // Picking the copy already in the shared folder uses it as it is.
  if (!fs::equivalent(source, target, ec)) fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
  // ec holds the result of the last filesystem call made; an error there, or no regular file at
  // the target, keeps the dialog open with a message.
  if (ec || !fs::is_regular_file(target)) {
    m_host.ShowMessage("Unable to copy " + picked + " to " + folder.string() + ".", kButtonsOk, windowTitle().toStdString());
    return;
  }
  // A browsed picture finishes with index 0, so m_customFile is what sets it apart from a click on
  // the first picture.
  m_customFile = target.filename().string();
  Finish(0);
}

// ---------------------------------------------------------------- drawing and input

void frmSelect::paintEvent(QPaintEvent*) {
  QImage surface;
  DrawDialogFrame(surface, *this, m_look, true);
  // All shadows are drawn first, so no shadow falls over a neighbouring picture.
  const bool shadows = m_look.win32 && m_look.win32->ShadowsInPlay();
  for (const Boxes& box : m_boxes)
    if (shadows)
      m_look.win32->DrawShadow(surface, box.picture.x(), box.picture.y(), box.picture.width(), box.picture.height(),
                               kShadowDepth, kShadowRoundness);
  QPainter painter(&surface);
  painter.setFont(LabelFont());
  painter.setPen(Qt::white);
  for (size_t i = 0; i < m_items.size(); ++i) {
    painter.drawImage(m_boxes[i].picture.topLeft(), m_items[i].picture);
    if (!m_items[i].label.isEmpty()) painter.drawText(m_boxes[i].label, Qt::AlignHCenter | Qt::AlignTop, m_items[i].label);
  }
  if (m_highlighted >= 0 && m_highlighted < ItemCount()) {
    // The half-pixel inset puts the outline on pixel centres inside the picture box.
    const QRectF box = QRectF(m_boxes[static_cast<size_t>(m_highlighted)].picture).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kHighlightOverlay);
    painter.drawRoundedRect(box, kHighlightRadius, kHighlightRadius);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box, kHighlightRadius, kHighlightRadius);
  }
  painter.end();
  QPainter window(this);
  window.drawImage(0, 0, surface);
}

void frmSelect::mousePressEvent(QMouseEvent* event) {
  const int index = ItemAt(event->position().toPoint());
  // Only a left click on a picture chooses; other presses go to the dialog's own handling.
  if (event->button() == Qt::LeftButton && index >= 0) {
    Finish(index);
    return;
  }
  SkinnedDialog::mousePressEvent(event);
}

void frmSelect::mouseMoveEvent(QMouseEvent* event) {
  const int index = ItemAt(event->position().toPoint());
  // Moving off the pictures keeps the last highlight, so Enter still takes it.
  if (index >= 0) Highlight(index);
  setCursor(index >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
  SkinnedDialog::mouseMoveEvent(event);
}

void frmSelect::keyPressEvent(QKeyEvent* event) {
  const int count = ItemCount();
  const int key = event->key();
  if (key == Qt::Key_Escape) {
    Finish(-1);
  } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_highlighted >= 0) {
    Finish(m_highlighted);
  } else if ((key == Qt::Key_Left || key == Qt::Key_Up) && count > 0) {
    // The arrows wrap at both ends; from no highlight (-1), Left goes to the last picture and
    // Right to the first.
    Highlight(m_highlighted <= 0 ? count - 1 : m_highlighted - 1);
  } else if ((key == Qt::Key_Right || key == Qt::Key_Down) && count > 0) {
    Highlight(m_highlighted + 1 >= count ? 0 : m_highlighted + 1);
  } else if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    // Keys 1 to 9 give indexes 0 to 8, and 0 gives index 9; a digit past the item count is
    // ignored.
    const int index = key == Qt::Key_0 ? kDigitZeroIndex : key - Qt::Key_1;
    if (index < count) Finish(index);
  }
}

bool frmSelect::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const int index = ItemAt(help->pos());
    // Over a labelled picture the tip shows its label; anywhere else any tip is hidden, and the
    // event is consumed either way.
    if (index >= 0 && !m_items[static_cast<size_t>(index)].label.isEmpty())
      QToolTip::showText(help->globalPos(), m_items[static_cast<size_t>(index)].label, this);
    else
      QToolTip::hideText();
    return true;
  }
  return SkinnedDialog::event(event);
}

}  // namespace fh
