// Exporting the current settings as a skin file, and packing the skin folder.
#include <QDate>
#include <system_error>

#include "ai/Bot.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "media/AtomicFiles.h"
#include "media/BusyCursor.h"
#include "media/SkinManager.h"
#include "media/SkinPackage.h"
#include "media/SkinSounds.h"
#include "platform/core/Host.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/TextUtil.h"
#include "platform/qt/QtHost.h"

namespace fh {

namespace fs = std::filesystem;

// Collects, from the live settings, the entries that export writes: the picture names, each
// personality's skinned name, the startup picture from the settings store and the sound files. Bid
// cards, chat card and music are always "<default>". The names and sounds fall back to "<default>"
// when there is no bot or no sound manager.
SkinEntries SkinManager::CurrentEntries(const std::string& name) {
  SkinEntries e;
  const std::string today = QDate::currentDate().toString(Qt::ISODate).toStdString();
  e.versionLine = MakeSkinVersionLine(name, kProgramTitle, FH_VERSION, today);
  for (size_t i = 0; i < e.players.size(); ++i)
    e.players[i] = m_core.bot ? m_core.bot->GetSkinnedName(static_cast<int>(i)) : kSkinDefault;
  e.frame = names.m_strPicFrameFname;
  e.arrows = names.arrows;
  e.cardFaces = names.m_strPicCardFrontFname;
  e.pieFly = names.m_strPicPieFlyFname;
  e.pieSplat = names.m_strPicPieSplatFname;
  e.startup = m_core.host.Settings().GetSetting("Game options", "Startup", "VXStartup.jpg");
  e.bidCards = kSkinDefault;
  e.trickCard = names.m_strPicTrickCrdFname;
  e.chatCard = kSkinDefault;
  e.table = names.m_strPicTableFname;
  e.deck = names.m_strDeckFname;
  e.taunts = sounds ? sounds->GetTauntFile() : kSkinDefault;
  e.music = kSkinDefault;
  // A sound that is switched off keeps its file with "-" in front, e.g. "Deal.wav" turned off
  // becomes "-Deal.wav"; a sound that is on gets the empty prefix and stays unchanged.
  for (int i = 0; i < kSoundSlots; ++i)
    e.sounds[static_cast<size_t>(i)] =
        sounds ? (sounds->IsSoundOn(i) ? "" : "-") + sounds->GetSoundFile(i) : std::string(kSkinDefault);
  return e;
}

// Asks for a target name and writes the current settings as a skin file. When the name ends in
// .zip, it also packs the whole skin folder, holding that file, into the package. An answer with
// no extension is taken as a .zip.
void SkinManager::ExportSkin() {
  Host& host = m_core.host;
  clsTable* table = m_core.table.get();
  const std::string current = search.CurrentSkin();
  if (current.empty()) {
    host.ShowMessage("Sorry, you need to apply a skin before you can export a new one!", kButtonsOk, "");
    return;
  }
  const fs::path skinFolder = search.GetSkinFolder();
  std::string answer =
      host.ChooseFile(true, "*.ZIP", (search.SkinsRoot() / (current + ".zip")).string());
  // The answer is cut at its first NUL and its line breaks become blanks before trimming, so an
  // empty or cancelled choice ends the export here.
  answer = Trim(ReplaceAll(answer.substr(0, answer.find('\0')), "\n", " "));
  if (answer.empty()) return;
  if (answer.find("Skin - ") == std::string::npos)
    host.ShowMessage("NOTE: If you do not name your skin like 'Skin - <NAME>.zip', it wont show up in the plugin "
                     "manager for skins!",
                     kButtonsOk, "");

  const fs::path chosen(answer);
  // For "Skin - Red" the extension is ".zip" and base and tail are "Skin - Red". The file then
  // goes to <skin folder>/Skins/Skin - Red.thm and the package to "Skin - Red.zip" beside the
  // chosen path. For "Red.thm" nothing is packed and the skin file is written at that very path.
  const std::string extension = chosen.has_extension() ? chosen.extension().string() : ".zip";
  const fs::path base = chosen.has_extension() ? fs::path(chosen).replace_extension() : chosen;
  const std::string tail = base.filename().string();
  const bool packing = EqualsNoCase(extension, ".zip");
  const fs::path zip = base.string() + extension;
  const fs::path target = packing ? skinFolder / "Skins" / (tail + ".thm") : chosen;
  std::error_code ec;
  // Packing is refused while the skin's files sit in the program folder itself; a failed
  // comparison sets ec and counts as a different folder.
  if (packing && fs::equivalent(skinFolder, search.ProgramFolder(), ec)) {
    host.ShowMessage("Sorry, you need to first move your skin files to " + (skinFolder / tail).string() +
                         " before you can create a .Zip skin file",
                     kButtonsOk, "");
    return;
  }

  // When packing, the package holds the exported skin file in place of the
  // skin's own, which stays where it is and is only left out of the package.
  const fs::path own = skinFolder / "Skins" / (current + ".thm");
  // Both paths are made canonical, so another spelling of the same file still counts as the skin's
  // own.
  const bool ownIsTarget = fs::weakly_canonical(own, ec) == fs::weakly_canonical(target, ec);

  BusyCursor busy;
  if (table) {
    table->SetStatbarText("Exporting current settings to .thm file...");
    table->SetStatusPrompt("Exporting skin, this may take a few minutes...");
    table->RefreshView();
  }
  fs::create_directories(target.parent_path(), ec);
  std::array<std::string, kSkinSounds> labels;
  for (int i = 0; i < kSoundSlots; ++i)
    labels[static_cast<size_t>(i)] = sounds ? sounds->GetSoundLabel(i) : kDefaultSoundLabels[static_cast<size_t>(i)];
  const SkinEntries entries = CurrentEntries(tail);
  // On a failed write nothing is packed, and the status prompt gets the same "<old>" as at the
  // normal end.
  if (!WriteFileAtomically(target, [&](std::ostream& out) { WriteSkinFile(out, entries, labels, kSkinHelpAddress); })) {
    host.ShowMessage("Could not write " + target.string() + ".", kButtonsOk, "");
    if (table) table->SetStatusPrompt("<old>");
    return;
  }

  if (packing) {
    if (table) table->SetStatbarText("Compressing your skin's files...");
    // The busy cursor ends before the overwrite question and the closing messages.
    busy.Release();
    // The question is asked only when the package already exists; with no file there, packing
    // starts straight away.
    const bool overwrite =
        !fs::exists(zip, ec) ||
        host.ShowMessage(zip.string() + " already exists.  Are you sure you want to overwrite the zip file with the "
                                        "current skin files contained in " +
                             skinFolder.string() + "?",
                         kButtonsYesNo, "") == kAnswerYes;
    if (overwrite) {
      const PackageResult packed = PackFolder(skinFolder, zip, ownIsTarget ? fs::path() : own);
      if (!packed.ok) {
        host.ShowMessage(packed.message, kButtonsOk, "");
      } else {
        host.ShowMessage("Congratulations!  You have created a compressed skin.  You can now send out " +
                             zip.string() + " to your friends or submit it to " + kSkinSubmitAddress +
                             " for possible inclusion on the Corvanta Free Add-Ons page for other players to enjoy!",
                         kButtonsOk, "");
        // The skin's description and preview travel with the package.
        for (const char* kind : {".txt", ".gif"}) {
          // The source is the file named after the skin folder itself, e.g. folder "Skins/Red"
          // gives "Skins/Red.txt", and the copy goes beside the package; a copy already there is
          // kept.
          const fs::path from = skinFolder.string() + kind, to = base.string() + kind;
          if (fs::exists(from, ec) && !fs::exists(to, ec)) CopyFileAtomically(from, to);
        }
      }
    }
  } else {
    host.ShowMessage("The current game settings have been saved to your skin file at " + answer +
                         ".  To create a full compressed skin, move all your graphics and sounds (along with their "
                         "subdirectories and skin file) to " +
                         (skinFolder / tail).string() +
                         " and then Export the skin again to your desired compressed skin ZIP file.  Be careful, if "
                         "you apply another skin before exporting to a ZIP, you may lose this skin's image and sound "
                         "files.",
                     kButtonsOk, "");
  }

  // When it is not the skin's own, the exported file was needed only for the package; it is
  // removed even when the overwrite was declined.
  if (packing && !ownIsTarget) fs::remove(target, ec);
  if (table) table->SetStatusPrompt("<old>");
  host.RefreshView();
  // Reached only when the skin file was written; the early returns above leave this flag alone.
  if (m_core.engine) m_core.engine->m_flgRebidHand = true;
}

}  // namespace fh
