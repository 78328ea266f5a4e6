/*
 * Helpers for the skinned dialogs' contents: white labels with no background of their own,
 * parented to the dialog; visible brass buttons spread evenly across a row; and core text with its
 * CR LF pairs turned into LF.
 */
#include "view/DialogText.h"

#include "view/BrassButton.h"
#include "view/ViewScale.h"

namespace fh {

// The label is created with `parent` as its Qt parent, which owns it from then on.
QLabel* AddDialogLabel(QWidget& parent, const QString& text, double points, bool bold) {
  auto* label = new QLabel(text, &parent);
  label->setFont(TableFont("DejaVu Sans", points, bold));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  label->setPalette(palette);
  label->setAttribute(Qt::WA_TranslucentBackground);
  return label;
}

void SpreadButtons(const std::vector<BrassButton*>& buttons, int width, int top) {
  std::vector<BrassButton*> shown;
  for (BrassButton* button : buttons)
    if (!button->isHidden()) shown.push_back(button);
  const int n = static_cast<int>(shown.size());
  for (int i = 0; i < n; ++i) {
    // With width 300 and two shown buttons, the centres fall at 75 and 225. With none shown,
    // nothing moves.
    const int centre = width * (2 * i + 1) / (2 * n);
    shown[static_cast<size_t>(i)]->move(centre - shown[static_cast<size_t>(i)]->width() / 2, top);
  }
}

// Only CR LF pairs are replaced; a lone CR stays.
QString DialogString(const std::string& text) { return QString::fromStdString(text).replace("\r\n", "\n"); }

}  // namespace fh
