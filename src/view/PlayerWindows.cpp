// The table's way into the computer players' windows: the chooser, the
// details and the personality editor.
#include <QDesktopServices>

#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/Help.h"
#include "media/SkinManager.h"
#include "players/Player.h"
#include "view/PersonalityEditor.h"
#include "view/PlayerChooser.h"
#include "view/PlayerDetails.h"
#include "view/TableControls.h"
#include "view/TableScene.h"
#include "view/TableWindow.h"

namespace fh {

namespace {
// A computer seat is any seat from kWest to kEast inclusive; ChangePlayer and EditPersonality do
// nothing for any other seat.
bool IsComputerSeat(int seat) { return seat >= kWest && seat <= kEast; }
}  // namespace

// Returns quietly for a non-computer seat or when no skins are loaded; only an accepted choice
// clears the scene's face cache and repaints, so the new character's face is drawn fresh.
void TableControls::ChangePlayer(int seat) {
  if (!IsComputerSeat(seat) || !m_view.Skins()) return;
  SkinManager& skins = *m_view.Skins();
  // Made for each use: the list of characters may have changed since.
  frmPlayerSelection chooser(m_core, skins.search, skins.pictures.frame.image, Look(), &m_view);
  chooser.SetPosition(seat, "");
  connect(&chooser, &frmPlayerSelection::helpRequested, this, [this] { OpenHelp(m_core.host, HelpTopic::Start); });
  // Centres the chooser over the table window.
  chooser.move(m_view.geometry().center() - QPoint(chooser.width() / 2, chooser.height() / 2));
  if (chooser.exec() != QDialog::Accepted) return;
  if (m_view.Scene()) m_view.Scene()->ClearFaceCache();
  Repaint();
}

void TableControls::ShowPlayerDetails(int seat) {
  // Seats outside kSouth..kSeatCount-1, and seats whose style is kStyleTakenOver, get no window at
  // all.
  if (seat < kSouth || seat >= kSeatCount || m_core.player->GetStyle(seat) == kStyleTakenOver) return;
  // South's details are the player's own profile.
  if (seat == kSouth) {
    ShowProfileDialog();
    return;
  }
  if (!m_view.Skins() || !m_view.Scene()) return;
  // The details window is built once and kept in m_details, so its signals are connected only on
  // the first call; later calls reuse the same window.
  if (!m_details) {
    const QSize frame = m_view.Skins()->pictures.frame.image.size();
    m_details = std::make_unique<frmDetails>(m_core, *m_view.Scene(), frame, Look(), &m_view);
    connect(m_details.get(), &frmDetails::linkOpened, this, [](const QUrl& address) { QDesktopServices::openUrl(address); });
    connect(m_details.get(), &frmDetails::helpRequested, this, [this] { OpenHelp(m_core.host, HelpTopic::Start); });
  }
  // Changing the player is offered only while table commands are enabled and no tutorial step is
  // running.
  const bool canChange = m_view.CommandsEnabled() && m_core.engine->m_iTutorialStep == 0;
  m_details->ShowDetails(seat, canChange, &m_view);
  m_details->exec();
  // The request is read after exec returns, so the chooser or the editor opens as its own modal
  // window once the details window has closed.
  switch (m_details->Requested()) {
    case frmDetails::Request::Change:
      ChangePlayer(seat);
      break;
    case frmDetails::Request::Edit:
      EditPersonality(seat);
      break;
    case frmDetails::Request::None:
      break;
  }
}

void TableControls::EditPersonality(int seat) {
  if (!IsComputerSeat(seat) || !m_view.Skins()) return;
  SkinManager& skins = *m_view.Skins();
  // Built once and reused; its saved signal clears the face cache and repaints, so an edited face
  // shows at once.
  if (!m_editor) {
    m_editor = std::make_unique<frmEditPers>(m_core, skins.search, m_view.Sounds(), skins.pictures.frame.image, Look(),
                                             &m_view);
    connect(m_editor.get(), &frmEditPers::saved, this, [this] {
      if (m_view.Scene()) m_view.Scene()->ClearFaceCache();
      Repaint();
    });
  }
  m_editor->Edit(seat, &m_view);
  m_editor->exec();
}

}  // namespace fh
