#pragma once
// The personality editor (`frmEditPers`): the name, the face and the happy
// face, and the four levels of the personality a computer seat plays with.
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QRect>
#include <array>
#include <memory>
#include <string>

#include "players/TraitWords.h"
#include "view/BrassButton.h"
#include "view/DialogFrame.h"

namespace fh {

class Core;
class FileSearch;
class SoundManager;

class frmEditPers : public SkinnedDialog {
  Q_OBJECT
 public:
  // `sounds` (when there is one) carries a renamed personality's taunts over.
  frmEditPers(Core& core, FileSearch& search, SoundManager* sounds, const QImage& frame, const DialogLook& look,
              QWidget* parent = nullptr);

  // Fills the editor for the personality of a seat and centres it over `over`.
  void Edit(int seat, const QWidget* over);

  QLineEdit& NameBox() { return m_name; }
  QLineEdit& PictureBox() { return m_picture; }
  QComboBox& LevelList(Trait trait) { return *m_levels[static_cast<size_t>(trait)]; }
  const std::string& FacePath() const { return m_facePath; }
  const std::string& HappyFacePath() const { return m_happyPath; }
  QRect PreviewBox() const { return m_previewBox; }

 signals:
  // The personalities changed: the table shows the seats anew.
  void saved();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Fill();
  void Layout();
  void ChoosePicture();
  void Ok();
  void Reset();

  Core& m_core;
  FileSearch& m_search;
  SoundManager* m_sounds;
  QImage m_frame;
  QLineEdit m_name;
  QLineEdit m_picture;
  std::array<std::unique_ptr<QComboBox>, kTraits.size()> m_levels;
  BrassButton m_ok;
  BrassButton m_cancel;
  BrassButton m_reset;
  int m_seat = 0;
  int m_pers = 0;
  std::string m_facePath;
  std::string m_happyPath;
  QImage m_face;
  QRect m_previewBox;
  std::array<QRect, kTraits.size() + 2> m_labelBoxes;
  bool m_keyWentDown = false;
};

}  // namespace fh
