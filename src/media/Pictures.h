#pragma once
// The table's picture controls: each holds one picture, the file it came
// from, and, for pictures drawn through a mask, the mask and a ready-to-paint
// copy whose transparent colour is clear.
#include <QImage>
#include <QSize>
#include <array>
#include <string>
#include <utility>

namespace fh {

// Which colour of a picture is transparent.
enum class MaskRule { None, TopLeft, Black };

struct PictureSlot {
  PictureSlot() = default;
  PictureSlot(std::string controlName, MaskRule rule, bool sizesToPicture = true)
      : name(std::move(controlName)), maskRule(rule), autoSize(sizesToPicture) {}

  // The control's name; a name holding "Unscaled" never takes the 150 %
  // variant of a picture.
  std::string name;
  MaskRule maskRule = MaskRule::None;
  // The control takes the size of its picture; otherwise it is 100 x 100
  // (150 x 150 for a 150 % variant).
  bool autoSize = true;
  QSize size{100, 100};

  QImage image;
  // The file shown ("*" and the factor are appended once it is rescaled).
  std::string tag;
  // White where the picture is transparent, black elsewhere.
  QImage mask;
  // The picture with its transparent pixels cleared (alpha 0).
  QImage cutout;

  bool HasPicture() const { return !image.isNull(); }
  void Clear();
  // Shows `picture` loaded from `file` and builds its mask.
  void Show(const QImage& picture, const std::string& file);
  void BuildMask();
};

// Reads a picture by its content, whatever its extension says (the
// program's own ".gif" pictures hold PNG data). A null image on failure.
QImage ReadPictureFile(const std::string& path);

// The brass button pictures by size code 1..12.
inline constexpr std::array<const char*, 12> kBrassButtonFiles = {
    "butBrassTall.gif",   "butBrassLarge.gif",  "butBrassMedium.gif", "butBrassSmall0.gif",
    "butBrassSmall1.gif", "butBrassSmall2.gif", "butBrassSmall3.gif", "butBrassSmall4.gif",
    "butBrassSmall5.gif", "butBrassTiny1.gif",  "butBrassTiny2.gif",  "butBrassMini.gif"};

// Every picture control of the table that the skin fills.
struct TablePictures {
  TablePictures();

  std::array<PictureSlot, 12> buttons;  // size code - 1
  std::array<PictureSlot, 4> faces;
  std::array<PictureSlot, 4> happyFaces;
  PictureSlot trickcard;  // also the score pad's background
  PictureSlot frame;
  PictureSlot table;
  PictureSlot cards;
  PictureSlot deck;
  PictureSlot bidCards;
  PictureSlot bidOK;
  PictureSlot longBidOK;
  PictureSlot bidCircle;
  std::array<PictureSlot, 8> suits;  // 0..3 small, 4..7 large, suit order
  PictureSlot coach;
  PictureSlot dealIcon;
  PictureSlot chatCard;
  PictureSlot bidIcon;
  PictureSlot inviteSmall;
  PictureSlot lock;
  PictureSlot pause;
  std::array<PictureSlot, 4> arrows;  // down, left, up, right: seats 0..3
  PictureSlot pieFly;
  PictureSlot pieSplat;
};

}  // namespace fh
