// Loading the table's pictures.
#include "cards/Vocabulary.h"
#include "media/SkinManager.h"

#include <system_error>
#include <utility>

#include "ai/Bot.h"
#include "cards/Deck.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "platform/core/Files.h"
#include "platform/core/Host.h"
#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/TextUtil.h"
#include "platform/qt/QtHost.h"
#include "players/Player.h"

namespace fh {

namespace fs = std::filesystem;

namespace {

// "Classic.gif" -> "Classic150.gif".
std::string Variant150(const std::string& name) {
  // The extension is the last dot after the last slash or backslash. A name without one, or whose
  // only dot sits in a folder name such as "v1.0\\Back", gets "150" appended at its end.
  const size_t dot = name.rfind('.');
  const size_t slash = name.find_last_of("/\\");
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return name + "150";
  return name.substr(0, dot) + "150" + name.substr(dot);
}

}  // namespace

// The Core is held by reference, so it must outlive the manager.
SkinManager::SkinManager(Core& core) : search(core.host), m_core(core) {}

bool SkinManager::IsStartingUp() const {
  // Without an engine the manager never counts as starting up.
  return m_core.engine && m_core.engine->m_GameState == GameState::Startup;
}

void SkinManager::Log(const std::string& line) {
  // Writes only during the startup state, and only when the log link is set.
  if (IsStartingUp() && links.writeStartupLog) links.writeStartupLog(line);
}

// With no link this is 1.0, so SafeFindLoadPicture then never swaps in a 150 variant.
double SkinManager::DrawScale() const { return links.drawScale ? links.drawScale() : 1.0; }

CrashMarker PictureLoadMarker(const Paths& folders) {
  return CrashMarker(folders.WritableFolder() / "LoadingPicture.txt");
}

// Returns true at once when the slot already shows a picture tagged with the requested path or the
// found file, so repeated loads read nothing. That check runs before the not-found check, so a
// slot still counts as loaded after its file is gone.
bool SkinManager::SafeFindLoadPicture(PictureSlot& slot, const std::string& path, bool allow150) {
  // Anything from the first "*" on is dropped for the search, while the tag check below still
  // compares the full path.
  const std::string requested = path.substr(0, path.find('*'));
  std::string name = search.FindFile(requested);
  // The 150 variant is taken only when the caller allows it, the drawing scale is at least 1.5,
  // the slot's name lacks "Unscaled" and the variant is a regular file. E.g. "Decks\\Red.gif" at
  // scale 2 becomes "Decks\\Red150.gif" when that file exists.
  if (!name.empty() && DrawScale() >= 1.5 && allow150 && slot.name.find("Unscaled") == std::string::npos) {
    const std::string variant = Variant150(name);
    std::error_code ec;
    if (fs::is_regular_file(variant, ec)) name = variant;
  }
  if (slot.HasPicture() && (slot.tag == path || slot.tag == name)) return true;
  if (name.empty()) return false;

  const bool large = name.find("150.") != std::string::npos;
  Log("SafeFindLoadPicture: Loading " + name + "...");
  // Should the program die while reading a broken picture, the next start
  // finds the marker and puts the picture aside.
  const CrashMarker marker = PictureLoadMarker(m_core.host.Folders());
  marker.Begin(name);
  // The slot is emptied before the read, so a failed read leaves it blank rather than showing the
  // old picture.
  slot.Clear();
  const QImage picture = ReadPictureFile(name);
  marker.End();
  // A picture that does not decode (too large, damaged, of a kind this build
  // cannot read) stays where it is: the caller falls back to another one.
  // Only a picture that killed a run is put aside, at the next start.
  if (picture.isNull()) return false;
  slot.Show(picture, name);
  // An autoSize slot takes the picture's own size; the others are fixed at 100x100, or 150x150 for
  // a file with "150." in its name.
  slot.size = slot.autoSize ? picture.size() : (large ? QSize(150, 150) : QSize(100, 100));
  const std::string text = ReplaceAll(path, "/", "\\");
  // Backslashes are used so that either separator in `path` matches. A button picture gets a
  // top-left mask only when the slot has no mask rule yet, so a rule set earlier is kept.
  if (text.find("\\Images\\but") != std::string::npos && slot.maskRule == MaskRule::None) {
    slot.maskRule = MaskRule::TopLeft;
    slot.BuildMask();
  }
  return true;
}

// Seat 0 with a player first tries the player's own face under Faces with .gif, .jpg and .bmp in
// that order, then the bot's picture for the player's picture 0. Other seats, and seat 0 with no
// player, take the picture of the bot's personality for that seat. With no bot the result is the
// unknown face.
std::string SkinManager::FacePath(int seat) {
  clsBot* bot = m_core.bot.get();
  clsPlayer* player = m_core.player.get();
  if (seat == 0 && player) {
    for (const char* extension : {".gif", ".jpg", ".bmp"}) {
      const std::string found = search.FindFile("Faces\\" + player->SouthFaceName() + extension);
      if (!found.empty()) return found;
    }
    if (bot) return bot->GetFindPic(player->GetPicture(0));
  }
  if (bot) return bot->GetFindPic(bot->GetPers(seat));
  return "Faces\\Unknown.gif";
}

// When the face itself fails to load, the happy face is left as it was.
void SkinManager::LoadFace(int seat) {
  std::string face = search.FindFile(FacePath(seat));
  if (face.empty()) face = search.FindFile("Faces\\Unknown.gif");
  if (!SafeFindLoadPicture(pictures.faces[seat], face, false)) return;
  // The smiling face has the same name in the "Happy" folder beside it.
  const fs::path plain(face);
  // E.g. "Faces\\Pilot.gif" gives "Faces\\Happy\\Pilot.gif"; when that is not found or fails, the
  // plain face doubles as the happy one.
  const std::string happy = search.FindFile((plain.parent_path() / "Happy" / plain.filename()).string());
  if (happy.empty() || !SafeFindLoadPicture(pictures.happyFaces[seat], happy, false))
    SafeFindLoadPicture(pictures.happyFaces[seat], face, false);
}

// Gathers every picture file in each search folder's Decks folder (matched without case), leaving
// out "150" variants and the Random picture itself. With none found the result is "Classic.gif";
// with no deck the first one found is taken.
std::string SkinManager::RandomCardBack() {
  std::vector<std::string> backs;
  for (const fs::path& folder : search.SearchFolders()) {
    const fs::path decks = FindNoCase(folder, "Decks");
    std::error_code ec;
    // A missing Decks folder sets ec, so that folder adds nothing; an error part way through stops
    // that folder's scan.
    for (fs::directory_iterator it(decks, ec), end; !ec && it != end; it.increment(ec)) {
      const fs::path& file = it->path();
      const std::string stem = file.stem().string(), extension = ToLower(file.extension().string());
      const bool picture = extension == ".gif" || extension == ".jpg" || extension == ".bmp" || extension == ".png";
      // The stem must be longer than three characters to count as a variant, so a file named just
      // "150.gif" is still offered.
      const bool large = stem.size() > 3 && stem.compare(stem.size() - 3, 3, "150") == 0;
      if (it->is_regular_file(ec) && picture && !large && !EqualsNoCase(stem, "Random"))
        backs.push_back(file.filename().string());
    }
  }
  if (backs.empty()) return "Classic.gif";
  const int pick = m_core.deck ? m_core.deck->RandomBetween(0, static_cast<int>(backs.size()) - 1, 0) : 0;
  return backs[static_cast<size_t>(pick)];
}

bool SkinManager::FaceFrameMissing() {
  return search.FindFile("\\Images\\" + names.m_strPicFrameFname).empty();
}

void SkinManager::LoadButtons() {
  for (size_t i = 0; i < pictures.buttons.size(); ++i)
    SafeFindLoadPicture(pictures.buttons[i], std::string("\\Images\\") + kBrassButtonFiles[i], false);
}

void SkinManager::LoadFaces() {
  for (int seat = 0; seat < 4; ++seat) LoadFace(seat);
}

void SkinManager::LoadPics(bool buttonsOnly) {
  LoadButtons();
  if (!buttonsOnly) LoadTable(false);
}

void SkinManager::LoadPicsForFirstPaint() {
  LoadButtons();
  LoadTable(true);
}

// The flag is cleared before loading, so a second call returns false. The faces come first, then
// the pieces in the same order as LoadTable's list.
bool SkinManager::LoadDeferredPics() {
  if (!m_piecesPending) return false;
  m_piecesPending = false;
  LoadFaces();
  for (auto piece : {&SkinManager::LoadCards, &SkinManager::LoadDeck, &SkinManager::LoadBidPictures,
                     &SkinManager::LoadDealIcon, &SkinManager::LoadIcons, &SkinManager::LoadArrowsAndPies})
    (this->*piece)();
  return true;
}

void SkinManager::LoadTable(bool deferPieces) {
  // A deferred load leaves the faces and pieces to LoadDeferredPics; everything else below is
  // loaded now.
  m_piecesPending = deferPieces;
  if (!deferPieces) LoadFaces();

  // Pictures that older skins named differently.
  const std::string& frame = names.m_strPicFrameFname;
  // Old frame and trick-card names are replaced only when the named file cannot be found, so a
  // skin that ships those files keeps them.
  if (FaceFrameMissing() && (EqualsNoCase(frame, "PicFrame.gif") || EqualsNoCase(frame, "H_PicFrame.gif")))
    names.m_strPicFrameFname = "BrassFrame.gif";
  const std::string& trick = names.m_strPicTrickCrdFname;
  if ((EqualsNoCase(trick, "Trickcrd.gif") || EqualsNoCase(trick, "H_Trickcrd.gif")) &&
      search.FindFile("\\Images\\" + trick).empty())
    names.m_strPicTrickCrdFname = "Notepad.gif";
  // Cancel returns without loading the remaining pictures. m_ignorePictureFailures stops the
  // nested LoadPics from asking again if the frame is still missing.
  if (FaceFrameMissing() && !m_ignorePictureFailures) {
    const std::string text = std::string(kProgramTitle) + " was unable to load " + search.LastSearchedPath() +
                             " from " + (search.ProgramFolder() / "Images" / "").string() + " or " +
                             search.GetSkinFolder().string() +
                             ".  Most likely this savegame used a skin that you have since removed.  "
                             "Click OK to reset to defaults.";
    if (m_core.host.ShowMessage(text, kButtonsOkCancel, "Reset to defaults?") != kAnswerOk) return;
    if (links.resetAllOptions) links.resetAllOptions();
    ResetPictureNames();
    if (m_core.bot) m_core.bot->ResetPersonalities(false, kNone);
    if (links.resetStyles) links.resetStyles();
    if (links.reloadSounds) links.reloadSounds();
    m_ignorePictureFailures = true;
    // This nested load is not deferred, so it also clears m_piecesPending and loads the faces and
    // every piece.
    LoadPics(false);
    m_ignorePictureFailures = false;
    return;
  }

  Log("STEP 13c: LoadPics: Loading trickcard... ");
  // The score pad takes the trick card's height only when that picture loaded.
  if (SafeFindLoadPicture(pictures.trickcard, "\\Images\\" + names.m_strPicTrickCrdFname, false) &&
      links.setScorePadHeight)
    links.setScorePadHeight(pictures.trickcard.image.height());

  Log("STEP 13c: LoadPics: Loading picFrame... ");
  SafeFindLoadPicture(pictures.frame, "\\Images\\" + names.m_strPicFrameFname, false);

  Log("STEP 13c: LoadPics: Loading picTable... ");
  const std::string& cloth = names.m_strPicTableFname;
  // The cloth name is tried as given, then under Tables, then the Blue cloth.
  if (!SafeFindLoadPicture(pictures.table, cloth, false) &&
      !SafeFindLoadPicture(pictures.table, "\\Tables\\" + cloth, false))
    SafeFindLoadPicture(pictures.table, "\\Tables\\Blue.gif", false);

  using Piece = void (SkinManager::*)();
  static constexpr std::pair<const char*, Piece> kPieces[] = {
      {"STEP 13c: LoadPics: Loading picCards... ", &SkinManager::LoadCards},
      {"STEP 13c: LoadPics: Loading picDeck... ", &SkinManager::LoadDeck},
      {"STEP 13c: LoadPics: Loading picBidCards... ", &SkinManager::LoadBidPictures},
      {"STEP 13c: LoadPics: Creating dealer and other masks... ", &SkinManager::LoadDealIcon},
      {"STEP 13c: LoadPics: Loading picChatcard... ", &SkinManager::LoadIcons},
      {"STEP 13c: LoadPics: Loading picIndicator... ", &SkinManager::LoadArrowsAndPies},
  };
  // Each piece's log line is written whether or not the piece is deferred, so the startup log
  // keeps the same steps.
  for (const auto& [line, piece] : kPieces) {
    Log(line);
    if (!deferPieces) (this->*piece)();
  }

  Log("STEP 13c: LoadPics: Drawing table... ");
  m_core.host.RefreshView();
}

bool SkinManager::LoadScaled(PictureSlot& slot, const std::string& folder, const std::string& file) {
  const std::string variant = folder + Variant150(file);
  // The card scale, not the drawing scale, selects the 150 variants of cards and backs; with no
  // deck it counts as 1.
  const float cardScale = m_core.deck ? m_core.deck->m_sngScaleFactor : 1.0f;
  if (cardScale >= 1.5f && !search.FindFile(variant).empty() && SafeFindLoadPicture(slot, variant, false))
    return true;
  return SafeFindLoadPicture(slot, folder + file, false);
}

void SkinManager::LoadCards() {
  int cardX = 0, cardY = 0;
  if (LoadScaled(pictures.cards, "\\Cards\\", names.m_strPicCardFrontFname)) {
    // The card picture is read as 14 columns by 4 rows, e.g. 994x384 gives 71x96 cards; the
    // Classic fallback is set to 71x96 without measuring.
    cardX = pictures.cards.image.width() / 14;
    cardY = pictures.cards.image.height() / 4;
  } else if (SafeFindLoadPicture(pictures.cards, "\\Cards\\Classic.gif", false)) {
    cardX = 71;
    cardY = 96;
  }
  // When neither picture loads, the deck keeps its earlier card size.
  if (m_core.deck && cardX > 0 && cardY > 0) {
    m_core.deck->m_iCardX = cardX;
    m_core.deck->m_iCardY = cardY;
  }
}

void SkinManager::LoadDeck() {
  // With "Random.gif", a new random back is picked each time this runs.
  const std::string back = EqualsNoCase(names.m_strDeckFname, "Random.gif") ? RandomCardBack() : names.m_strDeckFname;
  if (!LoadScaled(pictures.deck, "\\Decks\\", back)) SafeFindLoadPicture(pictures.deck, "\\Decks\\Classic.gif", false);
}

void SkinManager::LoadBidPictures() {
  SafeFindLoadPicture(pictures.bidCards, "\\Images\\500Bid.gif", false);
  SafeFindLoadPicture(pictures.bidOK, "\\Images\\500BidOK.gif", false);
  SafeFindLoadPicture(pictures.longBidOK, "\\Images\\500LongBidOK.gif", false);
  SafeFindLoadPicture(pictures.bidCircle, "\\Images\\frmBidCircle.gif", false);
  static const char* const kSuitNames[4] = {"Diamonds", "Clubs", "Hearts", "Spades"};
  // Slots 0..3 hold the small suit pictures and 4..7 the large ones, each in the order Diamonds,
  // Clubs, Hearts, Spades.
  for (int suit = 0; suit < 4; ++suit) {
    SafeFindLoadPicture(pictures.suits[suit], std::string("\\Images\\frmSuit") + kSuitNames[suit] + ".gif", false);
    SafeFindLoadPicture(pictures.suits[suit + 4], std::string("\\Images\\frmSuit") + kSuitNames[suit] + "Large.gif",
                        false);
  }
  // The Professor coach appears only when the bot's skill for the table's help style is 2; with no
  // bot or no table it is Wisp.
  const bool professor = m_core.bot && m_core.table && m_core.bot->GetSkill(m_core.table->m_iHelpStyle) == 2;
  SafeFindLoadPicture(pictures.coach, std::string("\\Images\\picCoach") + (professor ? "Professor" : "Wisp") + ".gif",
                      false);
}

void SkinManager::LoadDealIcon() { SafeFindLoadPicture(pictures.dealIcon, "\\Images\\frmDealIcon.gif", false); }

void SkinManager::LoadIcons() {
  SafeFindLoadPicture(pictures.chatCard, "\\Images\\H_ChatCard.gif", false);
  SafeFindLoadPicture(pictures.bidIcon, "\\Images\\frmBidIcon.gif", false);
  SafeFindLoadPicture(pictures.inviteSmall, "\\Images\\butBrassInviteSmall.gif", false);
  SafeFindLoadPicture(pictures.lock, "\\Images\\frmIconLock.gif", false);
  SafeFindLoadPicture(pictures.pause, "\\Images\\frmIconPause.gif", false);
}

void SkinManager::LoadArrowsAndPies() {
  for (size_t i = 0; i < pictures.arrows.size(); ++i)
    SafeFindLoadPicture(pictures.arrows[i], "Images\\" + names.arrows[i], false);
  // The pie a player may throw, and its splat.
  SafeFindLoadPicture(pictures.pieFly, "\\Images\\" + names.m_strPicPieFlyFname, false);
  SafeFindLoadPicture(pictures.pieSplat, "\\Images\\" + names.m_strPicPieSplatFname, false);
}

}  // namespace fh
