#pragma once
// The pickers of the table's look: the table cloth, the card backs and the
// card faces. Each lists the pictures of its folder kind that the program,
// the applied skin, the plug-ins and the shared folder hold, shows them in
// the picture chooser (with Browse for a picture of the player's own), and
// puts the choice in force.
#include "view/DialogFrame.h"

namespace fh {

class frmView;

enum class SkinPicker { TableCloth, CardBack, CardFaces };

// Shows the picker over the table; true when a picture was chosen (it is
// then in force and the table drawn with it).
bool PickSkinPicture(frmView& view, const DialogLook& look, SkinPicker which);

}  // namespace fh
