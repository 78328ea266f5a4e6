#pragma once
// The picture sets the generator paints. Each writes its files under the
// names the table looks for, so that skins and plug-ins replace them by name.
#include <QImage>

#include "ArtKit.h"

namespace art {

struct CardStyle;
const CardStyle& ModernStyle();
const CardStyle& ClassicStyle();
// One card face (suit 0..3, rank 0..12 = Two..Ace; rank 13 = a joker, the
// high one when `suit` is Clubs, the low one when Spades) at any size.
QImage PaintCard(const CardStyle& style, int suit, int rank, int width, int height);
// One card back of the named design at any size.
QImage PaintCardBack(int design, int width, int height);

// Cards/*.gif: the card-face sheets; Decks/*.gif: the card backs.
void MakeCards(Output& out);
// Tables/*: the table cloths.
void MakeTables(Output& out);
// Faces/*.gif and Faces/Happy/*.gif: the characters and the unknown face.
void MakeFaces(Output& out);
// Images/*: frame, buttons, arrows, icons, bid panel, pads, dialog frame.
void MakeTableImages(Output& out);
// Images/*: the picture menus, the start picture and the program icon.
void MakeMenus(Output& out);

// The felt the program's icon sits on.
extern const QColor kIconFelt;
// The program's icon on a transparent square of `size` pixels.
QImage ProgramIcon(int size);
// icons/hicolor/<n>x<n>/apps/<appId>.png: the icon for the desktop, on a
// rounded felt tile, at each size of the icon theme.
void MakeDesktopIcons(Output& out, const QString& appId);

}  // namespace art
