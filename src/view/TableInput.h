#pragma once
// The table's mouse and keyboard: clicks on South's hand, the bid grid, the
// kitty, the prompt balloon and the hint bar become the selections the flow
// waits for; hovering highlights the cards that may be played; in manual
// sort order cards are dragged into place; the right button opens the popup
// menus; keys go to the shortcuts and then to the flow's key handler.
//
// Handlers run inside the flow's waits. They only change selections, flags
// and settings; the flow reads them when its wait ends.
#include <QPoint>
#include <string>

#include "cards/Vocabulary.h"

namespace fh {

class Core;
class clsIndicator;
class TableCommands;
struct LayoutInput;
struct TableGeometry;

// The popup menus of the table.
enum class TablePopup { Main, South, Player, Trickcard, Scorecard };

// The sound commands that Ctrl keys reach.
enum class SoundCommand { NextJukeboxSelection, RequestJukeboxSelection, AdjustVolumes };

// What the input asks of the window it serves.
class TableInputWindow {
 public:
  virtual ~TableInputWindow() = default;
  // A full repaint of the table.
  virtual void Repaint() = 0;
  virtual void SetHandCursor(bool hand) = 0;
  // A short notice above South's cards (the taunt label).
  virtual void ShowNotice(const std::string& text) = 0;
  virtual bool ScorePadShown() const = 0;
  // Opens a popup at a point of the table; `seat` for the seat popups,
  // `defaultItem` names the item shown in bold.
  virtual void OpenPopup(TablePopup popup, QPoint at, int seat, const std::string& defaultItem) = 0;
  virtual void ToggleMaximized() = 0;
  // The game menu (the pictures of New Game, Practice, Settings...).
  virtual void ShowGameMenu() = 0;
  // A computer seat's playing style, or South's profile.
  virtual void ShowPlayerDetails(int seat) = 0;
  // The jukebox and the volume control belong to the sounds the window holds.
  virtual void RunSoundCommand(SoundCommand command) = 0;
};

// Keyboard modifiers as the input sees them.
struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

class TableInput {
 public:
  enum Button { kLeft = 1, kRight = 2 };

  TableInput(Core& core, clsIndicator& indicator, TableCommands& commands, TableInputWindow& window);

  void SetGeometry(const TableGeometry* geometry, const LayoutInput* input, float drawScale) {
    m_geo = geometry;
    m_in = input;
    m_scale = drawScale;
  }

  // --- mouse ---
  void MouseDown(int x, int y, Button button);
  void MouseUp(int x, int y, Button button);
  // `tick` is the time of the move in milliseconds.
  void MouseMove(int x, int y, long tick);
  // The window lost and regained the focus: a button-up without a
  // button-down on the table is ignored.
  void WindowActivated() { m_flgFirstMouseDown = false; }

  // Hit test of South's hand; sets the selection. Returns whether the point
  // is on the hand.
  bool HandClick(int x, int y, bool bidGridShown);

  // --- keyboard (Qt key codes) ---
  // Returns true when the key was a shortcut (then it goes no further).
  bool KeyDown(int qtKey, KeyModifiers mods);
  void KeyPress(int qtKey);
  void KeyUp(int qtKey, KeyModifiers mods);

  // The slot of South's hand being dragged in manual sort order, or kNone.
  int DraggingSlot() const { return m_iDraggingCard; }
  // Hover highlighting is off until the next click.
  bool m_flgIgnoreMouseMove = false;

  // The status-bar text for the bid grid at a point while South bids ("" when
  // the point says nothing).
  std::string BidGridTip(int x, int y) const;

 private:
  struct HandMetrics {
    int left = 0, top = 0, count = 0, cardX = 0, cardY = 0;
    double step = 0;
  };
  HandMetrics SouthHand() const;
  // Slot of South's hand shown at a display position, or kNone.
  int SlotAtPosition(int position) const;
  int PositionOfSlot(int slot) const;
  int PositionAt(const HandMetrics& m, int x) const;
  bool SouthBids() const;
  bool InBidGrid(int x, int y) const;
  // The bid of the grid button under the point (pass, Misere, Open Misere or
  // a contract), or kBidNone.
  int GridBid(int x, int y) const;
  bool InKittyBox(int x, int y) const;
  // Kitty entry under the point, or kNone.
  int KittyEntryAt(int x, int y) const;
  bool BidGridClick(int x, int y);
  bool KittyClick(int x, int y);
  int FaceAt(int x, int y) const;
  bool InTrickcard(int x, int y) const;
  bool InScorePad(int x, int y) const;
  // Escape and Tab: the main popup in the middle of the table.
  void OpenMenuByKey();
  // Ctrl+S, Ctrl+R and Ctrl+A: the jukebox and the volume control.
  bool SoundShortcut(int qtKey, const KeyModifiers& mods);
  void DragTo(int x, int y);
  void HoverHighlight(int x, int y);
  void EndWait();

  Core& m_core;
  clsIndicator& m_indicator;
  TableCommands& m_commands;
  TableInputWindow& m_window;
  const TableGeometry* m_geo = nullptr;
  const LayoutInput* m_in = nullptr;
  float m_scale = 1.0f;

  bool m_flgFirstMouseDown = false;
  int m_iDraggingCard = kNone;
  bool m_flgDragMoved = false;
  int m_iLastKey = 0;
  long m_lastMoveTick = -1000;
};

}  // namespace fh
