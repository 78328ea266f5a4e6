#pragma once
// The player chooser (`frmPlayerSelection`): every character with a
// biography as a face in one of three skill groups; the selected one's face
// frame, biography and four levels. OK gives a computer seat the selected
// character; for South (the profile's face chooser) the caller reads the
// selected name.
#include <QImage>
#include <QRect>
#include <QString>
#include <array>
#include <string>
#include <vector>

#include "players/TraitWords.h"
#include "records/CharacterBios.h"
#include "view/BrassButton.h"
#include "view/DialogFrame.h"

namespace fh {

class Core;
class FileSearch;

class frmPlayerSelection : public SkinnedDialog {
  Q_OBJECT
 public:
  // `frame` is the face frame picture of the table.
  frmPlayerSelection(Core& core, FileSearch& search, const QImage& frame, const DialogLook& look,
                     QWidget* parent = nullptr);

  // Prepares the chooser for a seat (0: the profile's face chooser) and
  // selects the name (the seat's player when empty).
  void SetPosition(int seat, const std::string& name);
  void SelectPlayer(const std::string& name);
  // Empty after Cancel.
  const std::string& GetSelectedName() const { return m_selected; }

  struct Face {
    std::string name;
    QRect box;
    QImage picture;  // null: no face file (an empty cell)
  };
  struct Group {
    QString title;
    int columns = 0;
    QRect box;
    std::vector<Face> faces;
  };
  const std::array<Group, kSkillGroups>& Groups() const { return m_groups; }
  // Where a character's face stands; empty when it is not in the grid.
  QRect FaceBox(const std::string& name) const;
  const QString& Description() const { return m_description; }
  // The level words shown, in the order of kTraits; empty when hidden.
  const std::vector<QString>& TraitValues() const { return m_traitValues; }

 signals:
  void helpRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void Build();
  void PlaceFaces(Group& group, int left);
  void Layout();
  std::string BiographyOf(const std::string& name);
  const Face* FaceAt(const QPoint& at) const;
  void Ok();
  void Cancel();

  Core& m_core;
  FileSearch& m_search;
  QImage m_frame;
  BrassButton m_ok;
  BrassButton m_cancel;
  BrassButton m_help;
  std::array<Group, kSkillGroups> m_groups;
  // The skin the grid was built for.
  std::string m_builtForSkin;
  bool m_built = false;
  int m_seat = 0;
  std::string m_passedName;
  std::string m_selected;
  QImage m_selectedFace;
  QRect m_selectedBox;
  QRect m_descriptionBox;
  QString m_description;
  std::vector<QString> m_traitValues;
  std::array<QRect, kTraits.size()> m_traitLabelBoxes;
  std::array<QRect, kTraits.size()> m_traitValueBoxes;
  bool m_keyWentDown = false;
};

}  // namespace fh
