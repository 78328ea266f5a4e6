#pragma once
// The details window (`frmDetails`): the playing style of the computer
// player at one seat, with its face frame, a way to change the player and a
// way into the personality editor (a click on the face).
#include <QRect>
#include <QString>
#include <QUrl>
#include <array>
#include <string>

#include "players/TraitWords.h"
#include "view/BrassButton.h"
#include "view/DialogFrame.h"

namespace fh {

class Core;
class TableScene;

// The statistics page of the game's web site for a character.
QUrl StatsAddress(const std::string& name);

class frmDetails : public SkinnedDialog {
  Q_OBJECT
 public:
  frmDetails(Core& core, TableScene& scene, const QSize& frame, const DialogLook& look, QWidget* parent = nullptr);

  // Fills the window for a computer seat and centres it over `over`;
  // `canChange` enables "&Change".
  void ShowDetails(int seat, bool canChange, const QWidget* over);
  int Seat() const { return m_seat; }

  // What the player asked for when the window closed.
  enum class Request { None, Change, Edit };
  Request Requested() const { return m_request; }

  // The rows as shown ("Memory: Card counter"), in the order of kTraits.
  const std::array<QString, kTraits.size()>& Rows() const { return m_rows; }
  const QString& LinkLabel() const { return m_linkLabel; }
  const QString& LinkText() const { return m_linkText; }
  QRect FaceBox() const { return m_faceBox; }
  QRect LinkBox() const { return m_linkBox; }
  const BrassButton& ChangeButton() const { return m_change; }

 signals:
  void helpRequested();
  void linkOpened(const QUrl& address);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void Layout();
  void CloseAsking(Request request);
  bool FaceClickable() const;

  Core& m_core;
  TableScene& m_scene;
  QSize m_frame;
  BrassButton m_ok;
  BrassButton m_change;
  BrassButton m_help;
  // The seat while the window is open; -2 when closed.
  int m_seat;
  Request m_request = Request::None;
  std::array<QString, kTraits.size()> m_rows;
  QString m_linkLabel;
  QString m_linkText;
  std::string m_statsName;
  QRect m_faceBox;
  QRect m_rowsBox;
  QRect m_linkBox;
  bool m_keyWentDown = false;
};

}  // namespace fh
