/*
 * Draws the brass buttons. ParseBrassLabel splits a label by the syntax in the header, and
 * DrawBrassButton paints the button picture for a size code with that label on top. On hover the
 * label turns white and gets a black drop. MakeBrassTag and ParseBrassTag pack a size code, glyph,
 * font size and label into one string and read it back. BrassButton widgets paint themselves
 * through the shared BrassButtons on each paint event, and DrawButtonControl paints the same look
 * onto another surface at a control's place. Size codes index the picture list from 1; a code with
 * no loaded picture measures 0 and draws nothing.
 */
#include "view/BrassButton.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QPainter>

#include "view/Raster.h"
#include "view/TablePictures.h"
#include "view/ViewScale.h"

namespace fh {

namespace {

// Drops each lone "&" and turns "&&" into one "&"; a "&" at the very end is dropped. For example
// "Sa&ve && Quit" gives "Save & Quit".
QString WithoutAccessMarks(const QString& text) {
  QString out;
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      if (i + 1 < text.size() && text[i + 1] == '&') out += '&', ++i;
      continue;
    }
    out += text[i];
  }
  return out;
}

// Default points by size code: 1 to 4 give 14, 5 to 9 give 9.5, any other code gives 9.
// DrawBrassButton replaces the size for code 4.
double DefaultFontSize(int sizeCode) {
  if (sizeCode >= 1 && sizeCode <= 4) return 14;
  if (sizeCode >= 5 && sizeCode <= 9) return 9.5;
  return 9;
}

// Codes start at 1. A code out of range and a slot without a picture both give null, so callers
// treat them the same way.
const PictureSlot* ButtonPicture(const TablePictures& pictures, int sizeCode) {
  if (sizeCode < 1 || sizeCode > static_cast<int>(pictures.buttons.size())) return nullptr;
  const PictureSlot& picture = pictures.buttons[sizeCode - 1];
  return picture.HasPicture() ? &picture : nullptr;
}

}  // namespace

// The "^" is tested before anything else. Only the first CR LF splits off a second line. The colon
// is looked for after access marks are removed, and the left part keeps it. For example "Score:
// 12\r\nNorth" gives left "Score:", right " 12" and second "North".
BrassLabel ParseBrassLabel(const QString& label) {
  BrassLabel out;
  QString text = label;
  if (text.startsWith('^')) {
    out.disabled = true;
    text.remove(0, 1);
  }
  const int lineBreak = text.indexOf("\r\n");
  QString first = text;
  if (lineBreak >= 0) {
    first = text.left(lineBreak);
    out.second = WithoutAccessMarks(text.mid(lineBreak + 2));
  }
  first = WithoutAccessMarks(first);
  const int colon = first.indexOf(':');
  if (colon >= 0) {
    out.split = true;
    out.left = first.left(colon + 1);
    out.right = first.mid(colon + 1);
  } else {
    out.left = first;
  }
  return out;
}

// For example {2, 65, 9.5, "OK"} gives "2,[65,9.5]OK".
QString MakeBrassTag(const BrassTag& tag) {
  return QString("%1,[%2,%3]%4").arg(tag.sizeCode).arg(tag.glyph).arg(tag.fontSize).arg(tag.label);
}

// The bracket part is optional. "3,Deal" parses to size 3 with glyph -1, font size 0 and label
// "Deal". On any failure `tag` is left unchanged. The label may itself contain commas.
bool ParseBrassTag(const QString& text, BrassTag& tag) {
  const int comma = text.indexOf(',');
  // A comma at position 0 means there is no size code, so the text is rejected.
  if (comma <= 0) return false;
  bool ok = false;
  const int size = text.left(comma).toInt(&ok);
  if (!ok) return false;
  BrassTag out;
  out.sizeCode = size;
  QString rest = text.mid(comma + 1);
  if (rest.startsWith('[')) {
    const int close = rest.indexOf(']');
    if (close < 0) return false;
    const QStringList parts = rest.mid(1, close - 1).split(',');
    // The brackets must hold exactly a glyph and a font size; "[65]" or "[65,9,1]" fails.
    if (parts.size() != 2) return false;
    bool glyphOk = false, sizeOk = false;
    out.glyph = parts[0].toInt(&glyphOk);
    out.fontSize = parts[1].toDouble(&sizeOk);
    if (!glyphOk || !sizeOk) return false;
    rest = rest.mid(close + 1);
  }
  out.label = rest;
  tag = out;
  return true;
}

int BrassButtons::GetBrassButtonWidth(int sizeCode) const {
  const PictureSlot* picture = ButtonPicture(m_pictures, sizeCode);
  return picture ? SlotWidth(*picture) : 0;
}

int BrassButtons::GetBrassButtonHeight(int sizeCode) const {
  const PictureSlot* picture = ButtonPicture(m_pictures, sizeCode);
  return picture ? SlotHeight(*picture) : 0;
}

// Codes 5 to 8 are tried in order and the first one at least `width` wide wins. A code with no
// picture measures 0, so it matches only when `width` is 0 or less.
int BrassButtons::CalcSmallBrassButtonConst(int width) const {
  for (int code = 5; code <= 8; ++code)
    if (GetBrassButtonWidth(code) >= width) return code;
  return 9;
}

void BrassButtons::DrawBrassButton(QImage& dest, int x, int y, const QString& label, int sizeCode,
                                   int glyph, bool hover, double fontSize,
                                   const QString& fontName) const {
  const PictureSlot* picture = ButtonPicture(m_pictures, sizeCode);
  if (!picture || dest.isNull()) return;
  DrawSlot(dest, *picture, x, y);

  const BrassLabel parsed = ParseBrassLabel(label);
  const int w = SlotWidth(*picture), h = SlotHeight(*picture);
  QColor colour = hover ? QColor(Qt::white) : kDarkBrass;
  // A positive font size always wins over the code's default. Size 4 has black letters unless
  // hovered, and its default size follows drawScale.
  double points = fontSize > 0 ? fontSize : DefaultFontSize(sizeCode);
  if (sizeCode == 4) {
    if (!hover) colour = Qt::black;
    if (fontSize <= 0) points = 14 * drawScale;
  }
  QFont font = TableFont(fontName.isEmpty() ? QStringLiteral("DejaVu Sans") : fontName, points, true);
  font.setItalic(false);
  font.setUnderline(false);
  QString first = parsed.left;
  QString right = parsed.right;
  // The glyph goes at the end of the right part when the label is split, otherwise at the end of
  // the first line.
  if (glyph >= 0) (parsed.split ? right : first) += QChar(glyph);

  QPainter painter(&dest);
  painter.setRenderHint(QPainter::TextAntialiasing);
  int secondHeight = 0;
  const QFont secondFont = TableFont(QStringLiteral("Arial"), 9, false);
  // The first line's box gives up the second line's height, so the first line is centred in the
  // space above the second.
  if (!parsed.second.isEmpty()) secondHeight = QFontMetrics(secondFont).height();
  const QRect firstBox(x, y, w, h - secondHeight);
  // When hovered, a black copy is drawn one pixel down and right under the coloured text.
  auto draw = [&](const QRect& box, int flags, const QString& text, const QFont& f) {
    painter.setFont(f);
    if (hover) {
      painter.setPen(Qt::black);
      painter.drawText(box.translated(1, 1), flags, text);
    }
    painter.setPen(colour);
    painter.drawText(box, flags, text);
  };
  if (parsed.split) {
    // The two split parts sit 12 pixels in from the left and right edges.
    draw(firstBox.adjusted(12, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, first, font);
    draw(firstBox.adjusted(0, 0, -12, 0), Qt::AlignRight | Qt::AlignVCenter, right, font);
  } else {
    draw(firstBox, Qt::AlignHCenter | Qt::AlignVCenter, first, font);
  }
  if (secondHeight > 0) {
    // The second line sits max(2, h/10) above the button's bottom; for example h = 40 gives 4
    // pixels.
    const int top = y + h - secondHeight - std::max(2, h / 10);
    draw(QRect(x, top, w, secondHeight), Qt::AlignHCenter | Qt::AlignTop, parsed.second,
         secondFont);
  }
  // The painter is ended before TransDrawShadowedRect draws on the same image.
  painter.end();
  if (parsed.disabled) TransDrawShadowedRect(dest, x, y, w, h, Qt::black, 90);
}

BrassButton::BrassButton(const BrassButtons& buttons, QWidget* parent)
    : QAbstractButton(parent), m_buttons(buttons) {
  // Without WA_Hover the widget would get no hover events, so enterEvent and leaveEvent would not
  // repaint it.
  setAttribute(Qt::WA_Hover);
}

void BrassButton::SetTag(const BrassTag& tag) {
  m_tag = tag;
  setText(tag.label);
  update();
}

void BrassButton::paintEvent(QPaintEvent*) {
  // Paints into a transparent image the size of the widget, then copies it onto the widget. A
  // disabled control never shows the hover look and is dimmed at 100.
  QImage surface(size(), QImage::Format_ARGB32_Premultiplied);
  surface.fill(Qt::transparent);
  m_buttons.DrawBrassButton(surface, 0, 0, m_tag.label, m_tag.sizeCode, m_tag.glyph,
                            underMouse() && isEnabled(), m_tag.fontSize, m_fontName);
  if (!isEnabled()) TransDrawShadowedRect(surface, 0, 0, width(), height(), Qt::black, 100);
  QPainter painter(this);
  painter.drawImage(0, 0, surface);
}

void BrassButton::enterEvent(QEnterEvent* event) {
  QAbstractButton::enterEvent(event);
  update();
}

void BrassButton::leaveEvent(QEvent* event) {
  QAbstractButton::leaveEvent(event);
  update();
}

// The fixed size is set only when the picture exists. drawNow uses repaint, which paints at once
// instead of queueing an update.
void MakeBrassButton(const BrassButtons& buttons, BrassButton& control, const QString& label,
                     int sizeCode, int glyph, double fontSize, const QString& fontName,
                     bool drawNow) {
  const int w = buttons.GetBrassButtonWidth(sizeCode);
  const int h = buttons.GetBrassButtonHeight(sizeCode);
  if (w > 0 && h > 0) control.setFixedSize(w, h);
  control.SetFontName(fontName);
  control.SetTag({sizeCode, glyph, fontSize, label});
  control.setCursor(Qt::PointingHandCursor);
  if (drawNow) control.repaint();
}

void DrawButtonControl(const BrassButtons& buttons, QImage& surface, const BrassButton& control,
                       bool hover) {
  const BrassTag& tag = control.Tag();
  // pos() is in the parent's coordinates, so the surface should share the parent's coordinate
  // space.
  const QPoint at = control.pos();
  buttons.DrawBrassButton(surface, at.x(), at.y(), tag.label, tag.sizeCode, tag.glyph, hover,
                          tag.fontSize, control.FontName());
  if (!control.isEnabled())
    TransDrawShadowedRect(surface, at.x(), at.y(), control.width(), control.height(), Qt::black,
                          100);
}

}  // namespace fh
