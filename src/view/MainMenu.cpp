/*
 * Builds the startup menu's three buttons, stacks them in a column inside the frame, and sizes the
 * window to fit. Run resets the choice, centres the window and blocks in exec(). A button click or
 * a C, T or N key stores the choice through Choose, which then accepts the dialog. Run returns the
 * stored choice.
 */
#include "view/MainMenu.h"

#include <QKeyEvent>
#include <utility>

namespace fh {

namespace {
// The large brass button, and the room around and between the buttons.
constexpr int kButtonSize = 2;
constexpr int kMargin = 16;
constexpr int kGap = 8;
}  // namespace

frmMainMenu::frmMainMenu(const DialogLook& look, QWidget* parent)
    : SkinnedDialog(look, parent),
      m_continue(*look.buttons, this),
      m_newGame(*look.buttons, this),
      m_exit(*look.buttons, this) {
  setModal(true);
  const std::pair<BrassButton*, const char*> buttons[] = {
      {&m_continue, "Continue"}, {&m_newGame, "New Game"}, {&m_exit, "Exit"}};
  for (const auto& [button, label] : buttons) {
    // Gives names like "butNewGame": the prefix plus the label without spaces.
    button->setObjectName(QString("but") + QString(label).remove(' '));
    MakeBrassButton(*look.buttons, *button, label, kButtonSize, -1, 0, QString(), false);
    // Only the menu's own keys choose; a button does not take the focus.
    button->setFocusPolicy(Qt::NoFocus);
  }
  // Each button stores its choice and closes the window.
  connect(&m_continue, &QAbstractButton::clicked, this, [this] { Choose(MainMenuChoice::kContinue); });
  connect(&m_newGame, &QAbstractButton::clicked, this, [this] { Choose(MainMenuChoice::kNewGame); });
  connect(&m_exit, &QAbstractButton::clicked, this, [this] { Choose(MainMenuChoice::kExit); });
  Layout();
}

void frmMainMenu::Layout() {
  // Every button is assumed to be the size of Continue, which MakeBrassButton has already set.
  const int buttonW = m_continue.width(), buttonH = m_continue.height();
  // Only half the top frame edge is left above the first button.
  int y = TopEdge() / 2 + kMargin;
  for (BrassButton* button : {&m_continue, &m_newGame, &m_exit}) {
    button->move(LeftEdge() + kMargin, y);
    y += buttonH + kGap;
  }
  // The last loop step added a gap below Exit; it is taken back before the bottom margin.
  resize(LeftEdge() + kMargin + buttonW + kMargin + RightEdge(), y - kGap + kMargin + BottomEdge());
}

MainMenuChoice frmMainMenu::Run(const QWidget* over) {
  // Reset so a close that bypasses Choose reports kNone.
  m_choice = MainMenuChoice::kNone;
  if (over) move(over->geometry().center() - QPoint(width() / 2, height() / 2));
  exec();
  return m_choice;
}

void frmMainMenu::Choose(MainMenuChoice choice) {
  m_choice = choice;
  accept();
}

void frmMainMenu::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_C:
    // T also means Continue; no key chooses Exit.
    case Qt::Key_T:
      Choose(MainMenuChoice::kContinue);
      break;
    case Qt::Key_N:
      Choose(MainMenuChoice::kNewGame);
      break;
    default:
      // Escape included: the menu waits for one of its choices.
      break;
  }
}

}  // namespace fh
