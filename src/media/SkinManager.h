#pragma once
// Skins: the pictures of the table and where they come from. Loads every
// table picture through the file search (so an applied skin or an installed
// plug-in replaces any of them by name), applies a skin from its package or
// skin file, and exports the current settings as a skin.
//
// The parts of the program outside the core that a skin touches (the startup
// log, the window's drawing scale and switches, the sound manager, the
// option reset) are reached through the links the program sets; a link left
// empty skips its step.
#include <array>
#include <functional>
#include <string>

#include "media/FileSearch.h"
#include "media/Pictures.h"
#include "media/SkinFile.h"
#include "platform/core/CrashMarker.h"

namespace fh {

class Core;
class SkinSounds;

// Where skin makers find help, and where they may send their skins.
inline constexpr const char* kSkinHelpAddress = "https://fivehundred.example.org/skins";
inline constexpr const char* kSkinSubmitAddress = "skins@fivehundred.example.org";

// The file names of the current pictures (the skin group of the options).
struct SkinPictureNames {
  std::string m_strPicCardFrontFname = "Modern.gif";
  std::string m_strDeckFname = "Classic.gif";
  std::string m_strPicFrameFname = "BrassFrame.gif";
  std::string m_strPicPieFlyFname = "PieFly.gif";
  std::string m_strPicPieSplatFname = "PieSplat.gif";
  std::string m_strPicTableFname = "Vegas Green.jpg";
  std::string m_strPicTrickCrdFname = "Notepad.gif";
  // Turn arrows pointing at seats 0..3 (down, left, up, right).
  std::array<std::string, 4> arrows = {"H_Arrow0.gif", "H_Arrow1.gif", "H_Arrow2.gif", "H_Arrow3.gif"};
};

struct Paths;

// Names the picture being read, so that the next start can put aside a
// picture whose reading killed the program.
CrashMarker PictureLoadMarker(const Paths& folders);

struct SkinLinks {
  // Appends a line to the startup log.
  std::function<void(const std::string&)> writeStartupLog;
  // The table's drawing scale (0.75, 1, 1.5 or 2); 1 without a window.
  std::function<double()> drawScale;
  // The score pad takes the height of its background picture.
  std::function<void(int)> setScorePadHeight;
  // Lays the table out again after its cloth changed.
  std::function<void()> relayoutTable;
  // Drop shadows on or off (on only where blending is available).
  std::function<void(bool)> setShadows;
  // The players' faces shown or hidden.
  std::function<void(bool)> setFacesShown;
  // True while a saved game is being loaded.
  std::function<bool()> loadingSavedGame;
  // Sets the difficulty again from the current level.
  std::function<void()> refreshDifficulty;
  // Resets every option to its default (after a failed picture load).
  std::function<void()> resetAllOptions;
  // Default personalities, opponents and coach.
  std::function<void()> resetStyles;
  // Prepares the sounds again.
  std::function<void()> reloadSounds;
};

class SkinManager {
 public:
  explicit SkinManager(Core& core);

  FileSearch search;
  TablePictures pictures;
  SkinPictureNames names;
  SkinLinks links;
  // The sound manager, when there is one.
  SkinSounds* sounds = nullptr;

  // Loads the picture that `path` names into the control; true when the
  // control shows it (already or now). See the .cpp for the steps.
  bool SafeFindLoadPicture(PictureSlot& slot, const std::string& path, bool allow150);
  // The button pictures, then (unless `buttonsOnly`) every table picture.
  void LoadPics(bool buttonsOnly);
  // The start's load: every picture the table's first paint shows (the
  // buttons, the frame, the score pad and the cloth). The pieces of the game
  // (faces, cards, backs, the bid panel, icons, arrows) wait for
  // LoadDeferredPics; their log lines are written in their place all the same.
  void LoadPicsForFirstPaint();
  // Loads the pieces the start left; false when none were waiting.
  bool LoadDeferredPics();
  bool PicsDeferred() const { return m_piecesPending; }
  // Applies the skin `<skins root>/<name>` (its skin file, or its package).
  void ApplySkin(const std::string& skinPath);
  // Writes the current settings as a skin file and optionally packs the
  // skin folder.
  void ExportSkin();
  // The picture names back to the program's own.
  void ResetPictureNames() { names = SkinPictureNames(); }

 private:
  bool IsStartingUp() const;
  void Log(const std::string& line);
  double DrawScale() const;
  void LoadFace(int seat);
  void LoadTable(bool deferPieces);
  void LoadButtons();
  void LoadFaces();
  // The pieces, each group under its log line.
  bool LoadScaled(PictureSlot& slot, const std::string& folder, const std::string& file);
  void LoadCards();
  void LoadDeck();
  void LoadBidPictures();
  void LoadDealIcon();
  void LoadIcons();
  void LoadArrowsAndPies();
  std::string FacePath(int seat);
  std::string RandomCardBack();
  bool FaceFrameMissing();
  bool ApplySkinFile(const std::string& name, const std::string& file, const std::string& previousSkin);
  void ApplySkinPictures(const SkinEntries& e);
  void ApplySkinSounds(const SkinEntries& e);
  void WritePers(const SkinEntries& e);
  SkinEntries CurrentEntries(const std::string& name);

  Core& m_core;
  bool m_ignorePictureFailures = false;
  bool m_piecesPending = false;
};

}  // namespace fh
