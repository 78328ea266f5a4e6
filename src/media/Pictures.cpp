/*
 * Keeps each picture slot's image together with its mask and cutout, reads picture files by their
 * content, and names and configures every table slot. Show replaces the image and rebuilds the
 * mask at once, so mask and cutout belong to the current image; Clear empties all of them and the
 * tag.
 */
#include "media/Pictures.h"

#include <QImageReader>

namespace fh {

void PictureSlot::Clear() {
  image = QImage();
  mask = QImage();
  cutout = QImage();
  tag.clear();
}

void PictureSlot::Show(const QImage& picture, const std::string& file) {
  image = picture;
  tag = file;
  BuildMask();
}

void PictureSlot::BuildMask() {
  mask = QImage();
  cutout = QImage();
  // Both were reset above, so MaskRule::None or a null image leaves them null.
  if (maskRule == MaskRule::None || image.isNull()) return;
  const QImage source = image.convertToFormat(QImage::Format_ARGB32);
  // TopLeft takes pixel (0,0); pixels are compared with alpha forced opaque, so a half-transparent
  // black pixel still matches black.
  const QRgb clear = maskRule == MaskRule::Black ? qRgb(0, 0, 0) : (source.pixel(0, 0) | 0xff000000u);
  mask = QImage(source.size(), QImage::Format_RGB32);
  cutout = source;
  for (int y = 0; y < source.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    auto* m = reinterpret_cast<QRgb*>(mask.scanLine(y));
    auto* c = reinterpret_cast<QRgb*>(cutout.scanLine(y));
    for (int x = 0; x < source.width(); ++x) {
      const bool transparent = (in[x] | 0xff000000u) == clear;
      m[x] = transparent ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
      // Transparent pixels become 0, fully clear; the others keep their colour, and the copy is
      // then premultiplied for painting.
      if (transparent) c[x] = 0;
    }
  }
  cutout = cutout.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage ReadPictureFile(const std::string& path) {
  QImageReader reader(QString::fromStdString(path));
  // Content detection decodes a file whose extension names another format.
  reader.setDecideFormatFromContent(true);
  QImage image = reader.read();
  return image;
}

TablePictures::TablePictures()
    : trickcard("picTrickcard", MaskRule::TopLeft),
      frame("picFrame", MaskRule::None),
      table("picTable", MaskRule::None),
      cards("picCards", MaskRule::None),
      deck("picDeck", MaskRule::None),
      bidCards("picBidCards", MaskRule::Black),
      bidOK("picBidOK", MaskRule::Black),
      longBidOK("picLongBidOK", MaskRule::Black),
      bidCircle("picBidCircle", MaskRule::Black),
      coach("picCoach", MaskRule::Black),
      dealIcon("picDealIcon", MaskRule::Black),
      chatCard("picChatcard", MaskRule::None),
      bidIcon("picBidIcon", MaskRule::Black),
      inviteSmall("butBrassInviteSmall", MaskRule::TopLeft),
      lock("picIconLock", MaskRule::Black),
      pause("picIconPause", MaskRule::Black),
      pieFly("picPieFly", MaskRule::Black),
      pieSplat("picPieSplat", MaskRule::Black) {
  // Slots are picBrass1..picBrass12 by size code; only the last has no mask.
  for (size_t i = 0; i < buttons.size(); ++i)
    buttons[i] = PictureSlot("picBrass" + std::to_string(i + 1),
                             i + 1 == buttons.size() ? MaskRule::None : MaskRule::TopLeft);
  for (size_t seat = 0; seat < faces.size(); ++seat) {
    // Faces keep their fixed size instead of taking the picture's, and have no mask.
    faces[seat] = PictureSlot("picFaces" + std::to_string(seat), MaskRule::None, false);
    happyFaces[seat] = PictureSlot("picHappyFaces" + std::to_string(seat), MaskRule::None, false);
  }
  for (size_t i = 0; i < suits.size(); ++i) suits[i] = PictureSlot("picSuit" + std::to_string(i), MaskRule::Black);
  for (size_t i = 0; i < arrows.size(); ++i)
    arrows[i] = PictureSlot("picIndicator" + std::to_string(i), MaskRule::Black);
}

}  // namespace fh
