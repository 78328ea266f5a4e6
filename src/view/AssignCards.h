#pragma once
// The card assignment window ("Assign cards to players"): one box per suit
// for the rank letters of the seat chosen in the position list, and the
// buttons OK, Next, Shuffler and Cancel. The window only shows the boxes
// and passes the player's choices on; the assignment itself (flow's
// CardAssignment) swaps the cards, checks the deal and says what is wrong.
#include <QLineEdit>
#include <QListWidget>
#include <array>
#include <memory>

#include "flow/CardAssignment.h"
#include "view/BrassButton.h"
#include "view/DialogFrame.h"

namespace fh {

class Core;

// A suit box: getting the focus selects its whole text.
class SuitBox : public QLineEdit {
  Q_OBJECT
 public:
  using QLineEdit::QLineEdit;

 protected:
  void focusInEvent(QFocusEvent* event) override;
};

class frmAssign : public SkinnedDialog {
  Q_OBJECT
 public:
  frmAssign(Core& core, const DialogLook& look, QWidget* parent = nullptr);
  ~frmAssign() override;

  // Starts the assignment (which saves the game and puts the dealt hands
  // back), shows the window modally over its parent and ends the assignment
  // when it closes. True when the hands were assigned.
  bool Run();

  // The box of a suit (kDiamonds .. kSpades).
  SuitBox& Box(Suit suit) { return *m_boxes[suit]; }
  QListWidget& PositionList() { return m_positions; }

 public slots:
  // Cancel, Escape and the close box: the hands go back as they were.
  void reject() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Layout();
  SuitBoxes TypedBoxes() const;
  // Shows the edited seat: its cards in the boxes, its entry in the list.
  void ShowSeat();
  // After a refused move the boxes keep what was typed, made regular.
  void KeepTyped(const SuitBoxes& boxes);
  void SelectPosition(int row);
  void FocusSpades();

  void PositionChosen(int row);
  void Next();
  void Shuffler();
  void Ok();

  Core& m_core;
  std::unique_ptr<CardAssignment> m_assignment;
  std::array<SuitBox*, kPlainSuits> m_boxes{};
  QListWidget m_positions;
  BrassButton m_ok;
  BrassButton m_next;
  BrassButton m_shuffler;
  BrassButton m_cancel;
  // The list's row is being set by the window, not chosen by the player.
  bool m_settingRow = false;
  QRect m_instruction;
};

}  // namespace fh
