#pragma once
// The table's elements drawn inside the places the table geometry gives:
// the seats (hands, face frames, name and bid labels), the kitty, the trick,
// the bid grid, the trick card, the score pad and the hint bar. The scene
// reads the game's state and never changes it, except for the trick card's
// "taken" colours, which it hands to the seat register as it draws them.
#include <QColor>
#include <QImage>
#include <QString>
#include <array>
#include <map>
#include <string>

#include "cards/GameState.h"
#include "cards/Hand.h"
#include "cards/Vocabulary.h"
#include "view/BrassButton.h"
#include "view/Raster.h"
#include "view/TableLayout.h"
#include "view/TablePictures.h"

namespace fh {

class Core;
class FileSearch;

// The table's view settings (the View commands switch them).
// The font the program ships with, drawn where a named font is missing.
inline constexpr const char* kShippedFontFamily = "DejaVu Sans";

struct ViewSettings {
  bool m_flgDimInvalid = true;
  bool m_flgDimFaces = true;
  bool m_flgViewAnimation = true;
  bool m_flgViewFaces = true;
  bool m_flgViewAvatar = true;
  bool m_flgViewScorepad = true;
  bool m_flgViewHashes = false;
  bool m_flgViewStatusbar = true;
  bool m_flgCutDeck = false;
  bool scaleGraphics = true;
  float drawScale = 1.0f;
  // The table's font as the options name it, and the family drawn.
  std::string m_strFontName = kShippedFontFamily;
  QString fontFamily = kShippedFontFamily;
  float cardScale = 1.0f;
  // The previous hand's score window is showing.
  bool scoreWindowShown = false;
  // The "CombineBids" timer runs: partners' tricks are shown apart.
  bool combineBidsTimerRunning = false;
};

// The bid panel (`clsBidCards`): the coach's recommended bid.
struct BidPanelState {
  int m_iBidHint = kBidNone;
};

class TableScene {
 public:
  TableScene(Core& core, TablePictures& pictures, clsWin32& win32, const BrassButtons& buttons,
             ViewSettings& settings, BidPanelState& bidPanel);

  // What a repaint draws onto and with.
  void SetSurfaces(QImage* view, const QImage* background) {
    m_dest = view;
    m_background = background;
  }
  void SetGeometry(const TableGeometry* geometry, const LayoutInput* input) {
    m_geo = geometry;
    m_in = input;
  }
  // Where faces are looked up (none: faces are not drawn).
  void SetFileSearch(FileSearch* search) { m_search = search; }
  // Forgets the loaded faces (after a change of scale or of players).
  void ClearFaceCache() { m_faceCache.clear(); }
  // The face a seat shows (its tag is the file), loaded once per name; null
  // when there is none.
  const PictureSlot* FaceFor(int seat, bool happy);

  // --- the elements ---
  // clsPlayer.Draw: the seat's cards, then its face frame or its label.
  void DrawSeat(int seat);
  void DrawPlayerFrame(int seat, QImage& dest, int x, int y);
  // clsHand.DrawCards: one hand; for South also the kitty review and notes.
  void DrawCards(int seat);
  void DrawKitty(int count);
  // clsPlayfield.Draw.
  void DrawTrick();
  // clsBidCards.Draw (only while the grid is shown).
  void DrawBidGrid();
  // clsTrickcard.Draw.
  void DrawTrickcard();
  // clsScorecard.Draw: the pad, the hint bar and the mode label.
  void DrawScorepad();
  // The card backs of the cut spread laid out so far (while the deck is cut).
  void DrawCutSpread();

  // One card face (0..54), an empty place (-1) or the card back (other
  // codes); `tint` black means none.
  void DrawCard(QImage& dest, int card, int x, int y, bool shadow, const QColor& tint,
                int opacity);
  // The sheet cell of a card under the current contract: column 0..13, row 0..3.
  QRect CardCell(int card) const;

  // Text drawn "shadowed": navy one pixel right and down, then the colour.
  void DrawShadowedText(QImage& dest, const QRect& box, int flags, const QString& text,
                        const QFont& font, const QColor& colour);
  // The table's text font at a point size (10 x the drawing scale by default).
  QFont Font(double points = 0, bool bold = true) const;

  // The turn is a seat's own (the indicator points at it).
  bool IsSeatToAct(int seat) const;
  // The seat's cards are shown face up.
  bool IsFaceUp(int seat) const;
  // Display positions of South's hand: slots in display order.
  std::array<int, clsHand::kMaxCardsInHand> SouthDisplayOrder(int& count) const;
  // The special mode label over the score pad; empty when none.
  std::string ModeLabel() const;

  // Suppresses the trick while it is being gathered by an animation.
  bool trickHidden = false;
  // The corner radius of the cards (measured on the card sheet).
  int cardRoundness = 3;
  // South's hand slot being dragged in manual sort order, or kNone.
  int draggingSlot = kNone;
  // "Analyse this hand": the tricks each legal card leads to, drawn on the
  // cards while play stands where they were worked out (trick number and
  // cards on the table).
  struct TrickMarks {
    int round = 0;
    int played = kNone;
    std::map<int, int> tricks;
  };
  TrickMarks trickMarks;

 private:
  bool InPlayoutGame() const;
  bool InAnyPlayout() const;
  GameState CurrentState() const;
  void DrawSideHand(int seat);
  void DrawSeatLabel(int seat);
  void DrawSuitIcon(QImage& dest, int suit, int x, int y);
  void DrawCircle(QImage& dest, const QRect& around);
  QString BidLabel(int seat) const;
  int HandRaise(int slot, int card) const;
  bool IsHintedCard(int card) const;
  // The analysis result of a card, drawn on its lower left corner.
  void DrawTrickMark(int card, int x, int y);

  Core& m_core;
  TablePictures& m_pics;
  clsWin32& m_win32;
  const BrassButtons& m_buttons;
  ViewSettings& m_settings;
  BidPanelState& m_bidPanel;
  QImage* m_dest = nullptr;
  const QImage* m_background = nullptr;
  const TableGeometry* m_geo = nullptr;
  const LayoutInput* m_in = nullptr;
  FileSearch* m_search = nullptr;
  // Faded and tinted cards as drawn (picCard, kept per card and place).
  struct FadeKey {
    int card, x, y, opacity;
    QRgb tint;
    qint64 background, sheet;
    auto operator<=>(const FadeKey&) const = default;
  };
  std::map<FadeKey, QImage> m_fadeCache;
  std::map<std::string, PictureSlot> m_faceCache;
};

}  // namespace fh
