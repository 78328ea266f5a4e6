#pragma once
// The turn indicator, the prompt balloon, the coach's hint balloon and the
// boxed text they share (`clsIndicator`).
//
// The arrow at the lower right points at the seat whose turn it is. The
// prompt balloon is a translucent grey box in the middle of the table that
// tells the human what to do; while the flow waits for a confirmation a click
// inside it confirms (the table input asks PromptBox). While a coach hint is
// up the hint balloon, with the coach's picture, replaces the arrow.
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <QString>
#include <string>

#include "cards/Vocabulary.h"

namespace fh {

class Core;
class clsWin32;
struct LayoutInput;
struct TableGeometry;
struct TablePictures;
struct ViewSettings;

// Splits a text into lines no wider than `maxWidth` in the font measured by
// `metrics`. The two characters "\n" mean a line break; lines already broken
// with CR LF are wrapped one by one. Lines are joined with CR LF.
QString LineWrapText(const QFontMetrics& metrics, const QString& text, int maxWidth);

// How DrawBoxedText places and draws its box.
struct BoxedTextStyle {
  bool bottomJustify = false;  // `top` is the box's bottom
  bool rightJustify = false;   // `left` is the box's right edge
  bool centre = false;         // `left` is the box's centre
  bool showCoach = false;      // the coach's picture in a box of its own at the left
  double fontSize = 10;        // points
  bool clear = false;          // erase the box's place instead of drawing
  QColor background{255, 255, 97};
  QColor textColour{0, 0, 0};
  bool drawBox = true;
};

class clsIndicator {
 public:
  clsIndicator(Core& core, TablePictures& pictures, clsWin32& win32, ViewSettings& settings);

  // Where the table's elements are; set by the view after each layout.
  void SetGeometry(const TableGeometry* geometry, const LayoutInput* input) {
    m_geo = geometry;
    m_in = input;
  }
  // The table cloth, for erasing.
  void SetBackground(const QImage* background) { m_background = background; }

  // --- the turn indicator ---
  void SetPosition(int seat);
  int GetPosition() const { return m_iPosition; }
  void SetView(bool shown) { m_flgView = shown; }
  bool IsShown() const { return m_flgView; }
  // Draws the arrow (or the hint balloon while a hint is up) at the end of a
  // repaint; SaveAreaUnderneath comes first.
  void Draw(QImage& dest);
  void SaveAreaUnderneath(const QImage& view);
  // Moves the arrow to a seat on an already painted view.
  void SetPosAndRefresh(int seat, QImage& view);

  // --- the prompt balloon ---
  // Sets the prompt ("<old>": the previous one); returns whether the shown
  // prompt changed. A special prompt keeps its place until ClearSpecialPrompt.
  bool SetPrompt(const std::string& text);
  void SetSpecialPrompt(const std::string& text);
  // Clears the special flag and shows the previous prompt again; false when
  // no special prompt was showing.
  bool ClearSpecialPrompt();
  bool IsShowingSpecialPrompt() const { return m_flgShowingSpecialPrompt; }
  const QString& Prompt() const { return m_strPrompt; }
  const QString& WrappedPrompt() const { return m_strWrapped; }
  // Places and measures the balloon for the current prompt and view.
  void SizePrompt();
  void DrawPrompt(QImage& dest);
  // The balloon as last drawn (empty when no prompt shows).
  QRect PromptBox() const;
  int GetPromptX() const { return m_iPromptX; }
  int GetPromptY() const { return m_iPromptY; }
  int GetPromptWidth() const { return m_iPromptWidth; }
  int GetPromptHeight() const { return m_iPromptHeight; }

  // --- the coach's balloon and boxed text ---
  void DrawHintText(QImage& dest);
  // The box around a wrapped text; returns the rectangle it covers.
  QRect DrawBoxedText(QImage& dest, int left, int top, int maxWidth, const QString& text,
                      const BoxedTextStyle& style);

  // The arrow's place as last computed.
  QPoint IndicatorPos() const { return {m_iX, m_iY}; }

 private:
  QFont MeasureFont() const;
  QFont PromptFont() const;
  float Scale() const;
  void CalcPromptDrawSize();
  void ComputeIndicatorPos();
  void DrawCoachBox(QImage& dest, const QRect& balloon, int s, int r, const QColor& back);

  Core& m_core;
  TablePictures& m_pics;
  clsWin32& m_win32;
  ViewSettings& m_settings;
  const TableGeometry* m_geo = nullptr;
  const LayoutInput* m_in = nullptr;
  const QImage* m_background = nullptr;

  int m_iPosition = 0;
  int m_iX = kNone, m_iY = kNone;
  bool m_flgView = true;
  QImage m_save;
  QPoint m_savePos{kNone, kNone};

  QString m_strPrompt;
  QString m_strOldPrompt;
  QString m_strWrapped;
  bool m_flgShowingSpecialPrompt = false;
  int m_iPromptX = 0, m_iPromptY = 0;
  int m_iPromptWidth = 320, m_iPromptHeight = 96;
  int m_iBoxWidth = 0, m_iBoxHeight = 0;
  QRect m_promptBox;
};

}  // namespace fh
