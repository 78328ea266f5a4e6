#pragma once
// The drop-down list of an option dialog: the labels of a setting as a
// column of small brass buttons over the darkened dialog. The mouse or the
// arrow keys highlight a row; a click or Enter takes it (a label starting
// with "^" cannot be taken).
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "view/OptionsDialog.h"

namespace fh {

class OptionsDropDown : public QWidget {
  Q_OBJECT
 public:
  // Covers `dialog`; the list's right edge at `rightEdge`, the row `current`
  // level with `rowTop`, moved by whole rows to stay inside the dialog.
  OptionsDropDown(const BrassButtons& buttons, QWidget& dialog, const std::vector<QString>& labels, int current,
                  int rightEdge, int rowTop, std::function<void(int)> take);
  ~OptionsDropDown() override;

  int Highlighted() const { return m_highlight; }
  int RowCount() const { return static_cast<int>(m_rows.size()); }
  OptionButton& Row(int row) { return *m_rows.at(row); }
  void MoveHighlight(bool forward);
  // Takes the highlighted row; false when its label cannot be taken.
  bool TakeHighlighted();

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetHighlight(int row);

  std::vector<std::unique_ptr<OptionButton>> m_rows;
  std::vector<QString> m_labels;
  std::function<void(int)> m_take;
  int m_highlight = 0;
};

}  // namespace fh
