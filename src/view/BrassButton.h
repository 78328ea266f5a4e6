#pragma once
// Brass buttons: a button picture of one of twelve sizes with its label.
//
// Label syntax: a leading "^" draws the button disabled; CR LF splits off a
// second, smaller line; "&" marks an access key and is not shown ("&&" shows
// one "&"); a ":" splits the first line into a left part (with the colon)
// drawn at the left and a right part drawn right-aligned.
#include <QAbstractButton>
#include <QImage>
#include <QString>

namespace fh {

struct TablePictures;  // media/Pictures.h

struct BrassLabel {
  bool disabled = false;
  QString left;    // the first line, or its part up to and including ":"
  QString right;   // the part after ":"
  bool split = false;
  QString second;  // the line after CR LF
};
BrassLabel ParseBrassLabel(const QString& label);

// What a control's tag says about its button: "<size>,[<glyph>,<font size>]<label>".
struct BrassTag {
  int sizeCode = 0;
  int glyph = -1;
  double fontSize = 0;
  QString label;
};
QString MakeBrassTag(const BrassTag& tag);
// False when the text is no button tag.
bool ParseBrassTag(const QString& text, BrassTag& tag);

class BrassButtons {
 public:
  explicit BrassButtons(const TablePictures& pictures) : m_pictures(pictures) {}

  // The size of a button picture; 0 for an unknown code.
  int GetBrassButtonWidth(int sizeCode) const;
  int GetBrassButtonHeight(int sizeCode) const;
  // The smallest of the sizes 5..8 at least `width` wide, else 9.
  int CalcSmallBrassButtonConst(int width) const;

  // Draws the button picture through its mask and the label on it. A font
  // size of 0 takes the size code's own; an empty font name the table's.
  void DrawBrassButton(QImage& dest, int x, int y, const QString& label, int sizeCode,
                       int glyph = -1, bool hover = false, double fontSize = 0,
                       const QString& fontName = QString()) const;

  // The drawing scale the small black-lettered buttons (size 4) follow.
  float drawScale = 1.0f;

 private:
  const TablePictures& m_pictures;
};

// A button control drawn as a brass button: its tag holds the button's size
// code, glyph, font size and label.
class BrassButton : public QAbstractButton {
  Q_OBJECT
 public:
  BrassButton(const BrassButtons& buttons, QWidget* parent = nullptr);
  const BrassTag& Tag() const { return m_tag; }
  void SetTag(const BrassTag& tag);
  void SetFontName(const QString& name) { m_fontName = name; }
  const QString& FontName() const { return m_fontName; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  const BrassButtons& m_buttons;
  BrassTag m_tag;
  QString m_fontName;
};

// Sizes a control to the button picture and stores the tag; draws it now
// when asked. The control gets the hand pointer and shows its own hover look.
void MakeBrassButton(const BrassButtons& buttons, BrassButton& control, const QString& label,
                     int sizeCode, int glyph = -1, double fontSize = 0,
                     const QString& fontName = QString(), bool drawNow = true);

// Draws the button a control's tag describes at the control's place on a
// surface; a disabled control is covered with black at opacity 100.
void DrawButtonControl(const BrassButtons& buttons, QImage& surface, const BrassButton& control,
                       bool hover);

}  // namespace fh
