/*
 * Runs the table-cloth, card-back and card-face pickers from one table of settings per kind. Each
 * setting names a skin folder, the status and title texts, a thumbnail size, and the
 * `SkinPictureNames` member that receives the choice. `PickSkinPicture` loads every listed picture
 * of the folder into a thumbnail and shows them in the picture chooser. It stores the chosen file
 * name, or the browsed file, in the skin names, then reloads the pictures and redraws the table.
 */
#include "view/SkinPickers.h"

#include <filesystem>
#include <string>
#include <vector>

#include "cards/Vocabulary.h"
#include "flow/Core.h"
#include "media/PictureListing.h"
#include "media/SkinManager.h"
#include "view/PictureChooser.h"
#include "view/TableWindow.h"

namespace fh {

namespace {

struct PickerKind {
  const char* folder;
  const char* status;
  const char* title;
  // The thumbnail's size; the picture keeps its proportions inside it
  // unless `stretch`.
  QSize thumbnail;
  bool stretch;
  std::string SkinPictureNames::*name;
};

// Any value other than the table cloth or the card back gets the card-face settings.
const PickerKind& KindOf(SkinPicker which) {
  static const PickerKind kCloth{"Tables", "Select a table background pattern to use...",
                                 "Select a table background pattern to use", QSize(90, 60), true,
                                 &SkinPictureNames::m_strPicTableFname};
  static const PickerKind kBack{"Decks", "Select a card back to use...", "Select a card back to use",
                                QSize(60, 80), false, &SkinPictureNames::m_strDeckFname};
  static const PickerKind kFaces{"Cards", "Select the card faces to use...", "Select the card faces to use",
                                 QSize(60, 80), false, &SkinPictureNames::m_strPicCardFrontFname};
  switch (which) {
    case SkinPicker::TableCloth: return kCloth;
    case SkinPicker::CardBack: return kBack;
    case SkinPicker::CardFaces: break;
  }
  return kFaces;
}

// A card-face sheet holds 14 columns (the ranks, then the jokers) by the
// four suits; its ace of spades stands for it.
constexpr int kSheetColumns = 14;
constexpr int kSheetRows = 4;

// A card-face sheet shows only its ace of spades cell: a 1036x392 sheet gives 74x98 cells. Table
// cloths are stretched to fill the thumbnail; the others keep their proportions.
QImage Thumbnail(const QImage& picture, SkinPicker which) {
  const PickerKind& kind = KindOf(which);
  QImage shown = picture;
  if (which == SkinPicker::CardFaces) {
    const int cardW = picture.width() / kSheetColumns, cardH = picture.height() / kSheetRows;
    shown = picture.copy(kAce * cardW, kSpades * cardH, cardW, cardH);
  }
  return shown.scaled(kind.thumbnail, kind.stretch ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio,
                      Qt::SmoothTransformation);
}

// The file's name without its extension.
QString Label(const std::string& file) { return QString::fromStdString(std::filesystem::path(file).stem().string()); }

}  // namespace

bool PickSkinPicture(frmView& view, const DialogLook& look, SkinPicker which) {
  SkinManager* skins = view.Skins();
  Core* core = view.GetCore();
  if (!skins || !core) return false;
  const PickerKind& kind = KindOf(which);

  std::vector<std::string> files;
  std::vector<ChooserItem> items;
  // Pictures that fail to load are skipped, and `files` and `items` grow together, so the
  // chooser's index maps straight back into `files`.
  for (const std::string& file : ListPickerPictures(skins->search, kind.folder)) {
    PictureSlot slot("picSelect", MaskRule::None);
    if (!skins->SafeFindLoadPicture(slot, std::string("\\") + kind.folder + "\\" + file, false)) continue;
    files.push_back(file);
    items.push_back({Thumbnail(slot.image, which), Label(file)});
  }

  // The status bar shows the picker's prompt only while the chooser is open; the earlier text is
  // put back on both outcomes.
  const std::string previousStatus = view.GetStatbarText();
  view.SetStatbarText(kind.status);
  frmSelect chooser(core->host, look, view);
  chooser.setWindowTitle(kind.title);
  chooser.SetItems(std::move(items), ChooserLayout{});
  chooser.EnableBrowse(kind.folder);
  const int chosen = chooser.Choose();
  view.SetStatbarText(previousStatus);
  // A negative index means the chooser was closed without a choice, and nothing changes.
  if (chosen < 0) return false;

  // A picture brought in through Browse is chosen over the listed ones.
  const std::string& custom = chooser.CustomFile();
  skins->names.*kind.name = custom.empty() ? files[static_cast<size_t>(chosen)] : custom;
  // Reload, rescale, lay out, draw and refresh run in that order so the new picture reaches the
  // buffers before the table is drawn with them.
  skins->LoadPics(false);
  view.ScaleBitmapBuffers();
  view.LayOutTable();
  view.DrawTable(true);
  view.RefreshView();
  return true;
}

}  // namespace fh
