// The table's view switches.
#include "view/ViewSwitches.h"

#include "cards/Deck.h"
#include "flow/Core.h"
#include "rules/Trickcard.h"
#include "view/TableWindow.h"

namespace fh {

namespace {
// Each accessor returns a reference, so the menu can read the flag and flip it through the same
// function.
bool& Scorepad(frmView& view) { return view.Settings().m_flgViewScorepad; }
// Trickcard and CutDeck reach into core objects, so the core must exist whenever these switches
// are used.
bool& Trickcard(frmView& view) { return view.GetCore()->trickcard->m_flgVisible; }
bool& Faces(frmView& view) { return view.Settings().m_flgViewFaces; }
bool& Avatar(frmView& view) { return view.Settings().m_flgViewAvatar; }
bool& StatusBar(frmView& view) { return view.Settings().m_flgViewStatusbar; }
bool& Animations(frmView& view) { return view.Settings().m_flgViewAnimation; }
// Shadows lives in the Win32 settings, not in the general view settings.
bool& Shadows(frmView& view) { return view.Win32().m_flgDrawShadows; }
bool& DimInvalid(frmView& view) { return view.Settings().m_flgDimInvalid; }
bool& DimFaces(frmView& view) { return view.Settings().m_flgDimFaces; }
bool& ScaleGraphics(frmView& view) { return view.Settings().scaleGraphics; }
bool& CutDeck(frmView& view) { return view.GetCore()->deck->m_flgCutDeck; }
}  // namespace

// The order is the menu order: entry 5, "&Animations", is where kViewDrawingSwitchesFrom puts the
// separator.
const std::array<ViewSwitch, 11> kViewMenuSwitches{{
    {"S&corepad", Scorepad, SwitchRedo::Relayout},
    {"&Trickcard", Trickcard, SwitchRedo::Relayout},
    {"&Faces", Faces, SwitchRedo::Relayout},
    {"A&vatar", Avatar, SwitchRedo::Relayout},
    {"Status bar", StatusBar, SwitchRedo::Resize},
    {"&Animations", Animations, SwitchRedo::Nothing},
    {"Shado&ws", Shadows, SwitchRedo::ResizeAndRetime},
    {"Dim i&nvalid cards", DimInvalid, SwitchRedo::Repaint},
    {"Di&m player faces", DimFaces, SwitchRedo::Repaint},
    {"&Scale graphics", ScaleGraphics, SwitchRedo::Resize},
    {"Dec&k cut selection", CutDeck, SwitchRedo::Nothing},
}};

// This uses the same flag and redo step as the menu's dim-invalid entry, so both places change one
// setting; only the caption differs, with no accelerator.
const ViewSwitch kSouthDimInvalid{"Dim invalid cards", DimInvalid, SwitchRedo::Repaint};

}  // namespace fh
