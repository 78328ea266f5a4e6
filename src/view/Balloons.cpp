// The turn indicator, the prompt balloon and the coach's hint balloon.
#include "view/Balloons.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "ai/AIShared.h"
#include "ai/Bot.h"
#include "ai/Coach.h"
#include "cards/Deck.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "players/Player.h"
#include "view/Raster.h"
#include "view/TableLayout.h"
#include "view/TablePictures.h"
#include "view/TableScene.h"
#include "view/ViewScale.h"

namespace fh {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

int Round(double v) { return static_cast<int>(std::lround(v)); }

// Words of one line (no line breaks) wrapped to the width.
QString WrapLine(const QFontMetrics& metrics, const QString& line, int maxWidth) {
  const QStringList words = line.split(QLatin1Char(' '));
  QStringList lines;
  QString current;
  bool started = false;
  for (const QString& word : words) {
    const QString piece = QLatin1Char(' ') + word;
    if (!started) {
      current = word;
      started = true;
    } else if (metrics.horizontalAdvance(current) + metrics.horizontalAdvance(piece) >= maxWidth) {
      lines << current;
      current = word;
    } else {
      current += piece;
    }
  }
  lines << current;
  for (QString& l : lines) {
    while (l.endsWith(QLatin1Char(' '))) l.chop(1);
  }
  return lines.join(kCrLf);
}

}  // namespace

QString LineWrapText(const QFontMetrics& metrics, const QString& given, int maxWidth) {
  QString text = given;
  text.replace(QStringLiteral("\\n"), kCrLf);
  QString out;
  if (text.contains(kCrLf)) {
    QStringList pieces = text.split(kCrLf);
    for (QString& piece : pieces) {
      if (piece.startsWith(QLatin1Char('\n'))) piece.remove(0, 1);
      piece = WrapLine(metrics, piece, maxWidth);
    }
    out = pieces.join(kCrLf);
  } else {
    out = WrapLine(metrics, text, maxWidth);
  }
  while (out.endsWith(QLatin1Char(' '))) out.chop(1);
  return out;
}

clsIndicator::clsIndicator(Core& core, TablePictures& pictures, clsWin32& win32, ViewSettings& settings)
    : m_core(core), m_pics(pictures), m_win32(win32), m_settings(settings) {}

float clsIndicator::Scale() const { return m_settings.drawScale; }

// ---------------------------------------------------------------- indicator

void clsIndicator::SetPosition(int seat) {
  if (seat >= 0 && seat <= 3) m_iPosition = seat;
}

void clsIndicator::ComputeIndicatorPos() {
  if (!m_in || !m_geo) return;
  const PictureSlot& arrow = m_pics.arrows[static_cast<size_t>(m_iPosition)];
  m_iX = m_in->viewW - SlotWidth(m_pics.trickcard) - SlotWidth(arrow) - 8;
  m_iY = m_in->viewH - SlotHeight(m_pics.trickcard);
  const int southTop = m_geo->cardsTop[kSouth];
  const int gap = Round(8 * Scale());
  if (m_iY + SlotHeight(arrow) > southTop - gap) m_iY = southTop - SlotHeight(arrow) - gap;
}

void clsIndicator::SaveAreaUnderneath(const QImage& view) {
  if (!m_flgView || view.isNull()) return;
  ComputeIndicatorPos();
  const PictureSlot& arrow = m_pics.arrows[static_cast<size_t>(m_iPosition)];
  if (!arrow.HasPicture()) return;
  m_savePos = {m_iX - 3, m_iY};
  m_save = view.copy(m_savePos.x(), m_savePos.y(), SlotWidth(arrow) + 6, SlotHeight(arrow) + 6);
}

void clsIndicator::Draw(QImage& dest) {
  if (m_core.engine->m_GameState == GameState::StartupDone) return;
  if (m_core.aiShared->m_flgHinting) {
    DrawHintText(dest);
    ComputeIndicatorPos();
    return;
  }
  if (!m_flgView) {
    ComputeIndicatorPos();
    return;
  }
  if (!m_save.isNull() && m_savePos.x() != kNone) BlitPicture(dest, m_save, m_savePos.x(), m_savePos.y());
  ComputeIndicatorPos();
  const PictureSlot& arrow = m_pics.arrows[static_cast<size_t>(m_iPosition)];
  if (!arrow.HasPicture()) return;
  m_win32.BlitMaskedWithShadow(dest, arrow, m_iX, m_iY, 92, 3);
}

void clsIndicator::SetPosAndRefresh(int seat, QImage& view) {
  SetPosition(seat);
  Draw(view);
}

// ---------------------------------------------------------------- prompt

QFont clsIndicator::MeasureFont() const {
  return TableFont(QStringLiteral("Microsoft Sans Serif"), ScaleFontSize(14 * Scale()), true);
}

QFont clsIndicator::PromptFont() const {
  return TableFont(QStringLiteral("Comic Sans MS"), ScaleFontSize(15 * Scale()), false);
}

bool clsIndicator::SetPrompt(const std::string& given) {
  if (m_flgShowingSpecialPrompt && given != "<old>") return false;
  const QString text = given == "<old>" ? m_strOldPrompt : QString::fromStdString(given);
  if (!text.isEmpty() || m_strPrompt.isEmpty()) {
    if (m_strOldPrompt != text) m_strOldPrompt = m_strPrompt;
    const bool changed = m_strPrompt != text;
    m_strPrompt = text;
    CalcPromptDrawSize();
    SizePrompt();
    return changed;
  }
  m_strPrompt.clear();
  m_strWrapped.clear();
  m_promptBox = QRect();
  return true;
}

void clsIndicator::SetSpecialPrompt(const std::string& text) {
  m_flgShowingSpecialPrompt = false;
  SetPrompt(text);
  m_flgShowingSpecialPrompt = true;
}

bool clsIndicator::ClearSpecialPrompt() {
  if (!m_flgShowingSpecialPrompt) return false;
  m_flgShowingSpecialPrompt = false;
  SetPrompt("<old>");
  return true;
}

void clsIndicator::SizePrompt() {
  if (!m_in || !m_geo) return;
  const float s = Scale();
  if (!m_core.player->IsNotPlaying(kWest))
    m_iPromptWidth = m_geo->faceX[kEast] - m_geo->faceX[kWest] - m_in->frameW - 24;
  else
    m_iPromptWidth = Round(400 * s);
  m_iPromptHeight = Round(60 * s);
  m_iPromptX = (m_in->viewW - m_iPromptWidth) / 2;
  const GameState state = m_core.engine->m_GameState;
  const int chatH = m_geo->chatH;
  if (state == GameState::NewPass)
    m_iPromptY = m_geo->kitty.top - Round(16 * s) - m_iPromptHeight;
  else if (state == GameState::JokerSuit)
    m_iPromptY = m_in->viewH / 2 - m_iPromptHeight - chatH / 4 - 10;
  else
    m_iPromptY = m_in->viewH / 2 - m_iPromptHeight - chatH / 4 + 20;
  if (m_core.deck->m_flgCuttingDeck) {
    m_iPromptY = m_geo->cardsTop[kSouth] - 50;
    m_iPromptX = (m_in->viewW - m_iBoxWidth) / 2;
  }
  m_iPromptY = std::max(m_iPromptY, 0);
}

void clsIndicator::CalcPromptDrawSize() {
  const QFontMetrics metrics(MeasureFont());
  if (m_strPrompt.isEmpty() || m_strPrompt.contains(kCrLf)) {
    m_strWrapped = m_strPrompt;
  } else {
    SizePrompt();
    m_strWrapped = LineWrapText(metrics, m_strPrompt, m_iPromptWidth);
  }
  int widest = 0;
  for (const QString& line : m_strWrapped.split(kCrLf)) widest = std::max(widest, metrics.horizontalAdvance(line));
  m_iBoxWidth = widest + 8;
}

void clsIndicator::DrawPrompt(QImage& dest) {
  m_promptBox = QRect();
  if (m_strPrompt.isEmpty() || !m_core.table->m_flgViewPrompt || !m_in || dest.isNull()) return;
  SizePrompt();
  const QFont font = PromptFont();
  const QFontMetrics metrics(font);
  const QStringList lines = m_strWrapped.split(kCrLf);
  const int n = static_cast<int>(lines.size());
  const int lineH = metrics.height();
  const int left = m_in->viewW / 2 - m_iBoxWidth / 2;
  const int top = m_iPromptY;
  const int bottom = top + static_cast<int>(lineH * n * 1.1) + 4;
  const int width = m_iBoxWidth + 4;
  const QColor grey(128, 128, 128);
  if (m_win32.m_flgDrawShadows) {
    m_win32.DrawShadow(dest, left, top + 1, width, bottom - top, 8);
    TransDrawShadowedRect(dest, left + 1, top + 1, m_iBoxWidth + 3, bottom - top - 1, grey, 164);
  } else {
    QPainter(&dest).fillRect(QRect(left, top, width, bottom - top), grey);
  }
  QPainter painter(&dest);
  painter.setPen(Qt::white);
  painter.drawRect(QRect(left, top, width - 1, bottom - top - 1));
  painter.setFont(font);
  const int centre = left + width / 2 + 2;
  int y = top + 2 * n;
  for (const QString& line : lines) {
    const int w = metrics.horizontalAdvance(line);
    const QRect box(centre - w / 2, y, w + 1, lineH);
    if (m_win32.m_flgDrawShadows) {
      painter.setPen(Qt::black);
      painter.drawText(box.translated(-2, 2), Qt::AlignLeft | Qt::AlignTop, line);
    }
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, line);
    y += lineH;
  }
  m_iBoxHeight = bottom - top;
  m_promptBox = QRect(left, top, width, m_iBoxHeight);
}

QRect clsIndicator::PromptBox() const { return m_promptBox; }

// ---------------------------------------------------------------- hint balloon

void clsIndicator::DrawHintText(QImage& dest) {
  if (!m_in || !m_geo) return;
  const QString text = QString::fromStdString(HintQuotation(
      m_core.aiShared->m_strHintText, m_core.aiShared->GetName(m_core.table->m_iHelpStyle)));
  if (text.isEmpty()) return;
  const int left = m_geo->cardsLeft[kSouth];
  const int top = m_geo->cardsTop[kSouth] - Round(16 * m_core.deck->m_sngScaleFactor + 4 * Scale());
  const int maxWidth = m_geo->faceX[kEast] + m_in->frameW - left;
  BoxedTextStyle style;
  style.bottomJustify = true;
  style.showCoach = true;
  DrawBoxedText(dest, left, top, maxWidth, text, style);
}

QRect clsIndicator::DrawBoxedText(QImage& dest, int left, int top, int maxWidth, const QString& given,
                                  const BoxedTextStyle& style) {
  if (dest.isNull()) return {};
  const float scale = Scale();
  const QFont font = TableFont(QStringLiteral("Comic Sans MS"), ScaleFontSize(style.fontSize * scale), true);
  const QFontMetrics metrics(font);
  QString text = given;
  text.replace(kCrLf, QStringLiteral(" "));
  QStringList lines = LineWrapText(metrics, text, maxWidth).split(kCrLf);
  for (QString& line : lines)
    if (line.startsWith(QLatin1Char(' '))) line.remove(0, 1);

  const int s = Round(scale);
  int widest = 0;
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line.trimmed()));
  const int width = widest + (s + 3) * 2;
  const int lineH = metrics.height();
  const int height = s + lineH * static_cast<int>(lines.size()) + 3;
  if (style.bottomJustify) top -= height;
  if (style.rightJustify) left -= width;
  if (style.centre) left -= width / 2;
  const QRect box(left, top, width, height);

  if (style.clear) {
    if (m_background) BlitPicture(dest, m_background->copy(left - 8, top, width + 8, height + 8), left - 8, top);
    return box;
  }
  const int r = Round(2 * scale);
  if (style.drawBox) {
    m_win32.DrawShadow(dest, left, top, width, height, 8, r);
    QPainter painter(&dest);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::black);
    painter.setBrush(style.background);
    painter.drawRoundedRect(QRect(left, top, width - 1, height - 1), r, r);
  }
  if (style.showCoach) DrawCoachBox(dest, box, s, r, style.background);

  QPainter painter(&dest);
  painter.setFont(font);
  painter.setPen(style.textColour);
  int y = top + (s + 3) / 2;
  for (const QString& line : lines) {
    painter.drawText(QRect(left + s + 3, y, width, lineH), Qt::AlignLeft | Qt::AlignTop, line);
    y += lineH;
  }
  return box;
}

void clsIndicator::DrawCoachBox(QImage& dest, const QRect& balloon, int s, int r, const QColor& back) {
  const PictureSlot& coach = m_pics.coach;
  if (!coach.HasPicture()) return;
  const int w = SlotWidth(coach) + 2 * r;
  const int h = SlotHeight(coach) + 2 * r;
  const int left = balloon.left() - w - 2 * s;
  const int top = balloon.bottom() + 1 - h;
  m_win32.DrawShadow(dest, left, top, w, h, 8, r);
  {
    QPainter painter(&dest);
    painter.setPen(Qt::black);
    painter.setBrush(back);
    painter.drawRoundedRect(QRect(left, top, w - 1, h - 1), r, r);
    // The joint: a strip of the balloon's colour with a black line.
    const int jointTop = std::max(top, balloon.top()) + r;
    const int jointH = std::max(0, balloon.bottom() - r - jointTop);
    painter.fillRect(QRect(left + w - 1, jointTop, balloon.left() - (left + w - 1) + 1, jointH), back);
    painter.setPen(Qt::black);
    for (int i = 0; i < (s > 1 ? 2 : 1); ++i)
      painter.drawLine(left + w - 1, jointTop + jointH + i, balloon.left(), jointTop + jointH + i);
  }
  DrawSlot(dest, coach, left + r, top + r);
}

}  // namespace fh
