#pragma once
// The picture chooser (`frmSelect`): pictures with their labels below, one
// per choice, for the picture menus (game menu, coach, game variation) and
// the pickers of table cloths, card backs and card faces. The mouse or the
// arrow keys highlight a picture; a click, Enter or a digit chooses one.
// A picker may also bring in a picture of the player's own (Browse).
#include <QImage>
#include <QRect>
#include <QString>
#include <string>
#include <vector>

#include "view/BrassButton.h"
#include "view/DialogFrame.h"

namespace fh {

class Host;

struct ChooserItem {
  QImage picture;
  // Shown below the picture and as its tool tip; may be empty.
  QString label;
};

struct ChooserLayout {
  // Space between pictures across and between rows.
  int gapX = 10;
  int gapY = 8;
  // Menus keep every picture in one row; pickers wrap at the table's width.
  bool oneRow = false;
};

class frmSelect : public SkinnedDialog {
  Q_OBJECT
 public:
  // The chooser is centred over `table` and no wider than it (over and as
  // wide as the screen while the table is hidden).
  frmSelect(Host& host, const DialogLook& look, QWidget& table);

  void SetItems(std::vector<ChooserItem> items, const ChooserLayout& layout);
  // Offers Browse: a picture the player picks is copied into the shared
  // folder's `category` ("Tables", "Decks", "Cards") and chosen as index 0.
  void EnableBrowse(const std::string& category);

  // Shows the chooser and waits; the chosen index, or -1 for none.
  int Choose();
  // The name of the picture Browse brought in, or "" when it was not used.
  const std::string& CustomFile() const { return m_customFile; }

  // What tests read.
  int Highlighted() const { return m_highlighted; }
  int ItemCount() const { return static_cast<int>(m_items.size()); }
  QRect PictureBox(int index) const { return m_boxes[static_cast<size_t>(index)].picture; }
  const QString& ItemLabel(int index) const { return m_items[static_cast<size_t>(index)].label; }
  int RowCount() const { return m_rows; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;

 private:
  struct Boxes {
    QRect picture;
    QRect label;
  };
  void Layout();
  // The widest the window may be.
  int WidthLimit() const;
  int ItemAt(const QPoint& at) const;
  void Highlight(int index);
  void Finish(int index);
  void Browse();

  Host& m_host;
  QWidget& m_table;
  BrassButton m_cancel;
  BrassButton m_browse;
  std::vector<ChooserItem> m_items;
  std::vector<Boxes> m_boxes;
  ChooserLayout m_layout;
  std::string m_category;
  std::string m_customFile;
  int m_rows = 0;
  int m_highlighted = -1;
  int m_chosen = -1;
};

}  // namespace fh
