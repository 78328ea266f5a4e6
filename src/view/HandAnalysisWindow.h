#pragma once
// "Analyse this hand": the hand seen with every card in view, in a small
// window over the table that leaves the table usable.
#include <QString>
#include <string>
#include <vector>

#include "view/BrassButton.h"
#include "view/DialogFrame.h"

namespace fh {

class frmHandAnalysis : public SkinnedDialog {
  Q_OBJECT
 public:
  explicit frmHandAnalysis(const DialogLook& look, QWidget* parent = nullptr);

  // Takes the report's lines and centres the window over `over`.
  void Fill(const std::vector<std::string>& lines, const QWidget* over);
  const QString& Text() const { return m_text; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  BrassButton m_ok;
  QString m_text;
  QRect m_textBox;
};

}  // namespace fh
