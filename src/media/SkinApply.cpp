// Applying a skin: unpacking its package, reading its skin file, and taking
// its player names, pictures and sounds.
#include <fstream>
#include <system_error>

#include "ai/Bot.h"
#include "cards/Vocabulary.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "media/AtomicFiles.h"
#include "media/BusyCursor.h"
#include "media/SkinManager.h"
#include "media/SkinPackage.h"
#include "media/SkinSounds.h"
#include "platform/core/Files.h"
#include "platform/core/Host.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/TextUtil.h"
#include "platform/qt/QtHost.h"
#include "players/Player.h"

namespace fh {

namespace fs = std::filesystem;

namespace {

bool IsNoSkin(const std::string& name) {
  return EqualsNoCase(name, "default") || name == "<none>" || name == "<default>";
}

// Returns the first ".thm" file in directory order, which the file system decides; the extension's
// case is ignored.
fs::path FirstSkinFile(const fs::path& folder) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && EqualsNoCase(it->path().extension().string(), ".thm")) return it->path();
  return {};
}

// The folder and value are joined with backslashes, the same form the FindFile lookups use.
std::string NotInstalled(const std::string& folder, const std::string& value, const std::string& what) {
  return "Unable to open \\" + folder + "\\" + value + " for " + what +
         ".  Your skin does not appear to be correctly installed.  This is usually because the entries in the "
         "skin file are in the wrong order or the image files are not correctly installed.  Use Reset to "
         "defaults under the Options menu if the game becomes unplayable.";
}

}  // namespace

void SkinManager::ApplySkin(const std::string& skinPath) {
  const std::string name = fs::path(skinPath).filename().string();
  // Only the last component of the path is used as the skin's name; a name that is not plain
  // returns before any state changes.
  if (!IsPlainFileName(name)) return;
  SettingsStore& settings = m_core.host.Settings();
  clsTable* table = m_core.table.get();

  // Sound devices are closed and events pumped before the busy cursor appears. The music state is
  // captured here and restored near the end.
  if (sounds) sounds->CloseDevices();
  m_core.host.PumpEvents();
  BusyCursor busy;
  const bool musicOn = sounds && sounds->IsMusicOn();
  const std::string musicSource = sounds ? sounds->GetMusicSource() : "";
  auto status = [&](const std::string& text) {
    if (table) table->SetStatbarText(text);
  };
  const std::string restoring = "Restoring skin, this may take a few minutes...";
  status(restoring);
  if (table) {
    table->SetStatusPrompt(restoring);
    table->RefreshView();
  }

  const std::string previous = settings.GetSetting("Skin", "Current", "<none>");
  bool contrast = false;
  if (IsNoSkin(name)) {
    // The program's own look: nothing to unpack or read.
    settings.DeleteSetting("Skin", "Current");
    ResetPictureNames();
    if (sounds) sounds->ResetOptions();
    if (m_core.bot) m_core.bot->ResetPersonalities(false, kNone);
    LoadPics(false);
    if (links.refreshDifficulty) links.refreshDifficulty();
    if (links.setShadows) links.setShadows(true);
  } else {
    const fs::path expanded = search.SkinsRoot() / name;
    // An already expanded skin at "<skinPath>/Skins/<name>.thm" is used as it is; only without it
    // is the package unpacked.
    fs::path file = fs::path(skinPath) / "Skins" / (name + ".thm");
    std::error_code ec;
    bool ready = fs::is_regular_file(file, ec);
    // For a skinPath ending in "Blue", the package is "Blue.zip" in the same folder.
    const fs::path package = skinPath + ".zip";
    bool refused = false;
    if (!ready && fs::is_regular_file(package, ec)) {
      const std::string old = search.CurrentSkin();
      // The previous skin's folder is removed before extraction, except for "default" or an empty
      // name.
      if (!old.empty() && !EqualsNoCase(old, "default") && fs::is_directory(search.GetSkinFolder() / old, ec)) {
        status("Removing the previously applied skin's files...");
        fs::remove_all(search.GetSkinFolder() / old, ec);
      }
      status("Extracting files from " + name + "...");
      // Unpacked beside the skin's folder first, so that a refused package
      // leaves the installed files as they were.
      const fs::path fresh = search.SkinsRoot() / ("." + name + ".new");
      fs::remove_all(fresh, ec);
      const PackageResult unpacked = UnpackPackage(package, fresh);
      // SwapFolder puts the unpacked files in place; if it fails, the fresh folder is discarded
      // and the skin counts as refused.
      if (unpacked.ok && SwapFolder(fresh, expanded)) {
        status("Extract was successful, applying THM...");
      } else if (unpacked.ok) {
        fs::remove_all(fresh, ec);
        refused = true;
        m_core.host.ShowMessage("Could not put the files of " + name + " in place at " + expanded.string() + ".",
                                kButtonsOk, "");
      } else {
        fs::remove_all(fresh, ec);
        refused = true;
        m_core.host.ShowMessage(unpacked.message, kButtonsOk, "");
      }
    }
    // The skin file is then looked for in the expanded folder. If the expected name is missing,
    // the first other ".thm" there is renamed to it.
    if (!ready) {
      file = expanded / "Skins" / (name + ".thm");
      if (!fs::is_regular_file(file, ec)) {
        const fs::path other = FirstSkinFile(expanded / "Skins");
        if (!other.empty()) fs::rename(other, file, ec);
      }
      ready = fs::is_regular_file(file, ec);
      // When the package was already refused, that message stands alone.
      if (!ready && !refused)
        m_core.host.ShowMessage("ERROR: The " + (expanded / "Skins").string() +
                                    " directory does not contain a valid skin file.  The skin .zip file you "
                                    "applied was not created correctly.  Please see " +
                                    kSkinHelpAddress + " for tips on creating your own skins.",
                                kButtonsOk, "");
    }
    // ApplySkinFile runs only when a skin file exists; it reports whether the skin is
    // high-contrast.
    if (ready) contrast = ApplySkinFile(name, file.string(), previous);
  }

  // Whatever happened, the table goes on with a fresh bidding round.
  if (table) table->SetStatusPrompt("<old>");
  busy.Release();
  // Restores the music state captured before the devices were closed.
  if (sounds) sounds->SetMusic(musicOn, musicSource);
  // Faces are shown again unless a high-contrast skin was applied.
  if (!contrast && links.setFacesShown) links.setFacesShown(true);
  if (m_core.engine) m_core.engine->m_flgRebidHand = true;
  status("");
  m_core.host.RefreshView();
}

// Reads and takes the skin file; true when it is a high-contrast skin.
bool SkinManager::ApplySkinFile(const std::string& name, const std::string& file, const std::string& previousSkin) {
  // The status lambda does nothing without a table.
  SettingsStore& settings = m_core.host.Settings();
  clsTable* table = m_core.table.get();
  auto status = [&](const std::string& text) {
    if (table) table->SetStatbarText(text);
  };
  auto restorePrevious = [&] {
    if (previousSkin == "<none>")
      settings.DeleteSetting("Skin", "Current");
    else
      settings.SaveSetting("Skin", "Current", previousSkin);
  };

  // The new name is saved before reading; each refusal below calls restorePrevious to put the old
  // value back.
  settings.SaveSetting("Skin", "Current", name);
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    restorePrevious();
    m_core.host.ShowMessage("Could not open skin file at " + file + ".", kButtonsOk, "");
    return false;
  }
  status("Checking skin version & loading players...");
  const SkinEntries e = ReadSkinFile(in);
  // Anything below kSkinVersion is refused, and a negative result is shown as "<Unknown>".
  const int version = ParseSkinVersion(e.versionLine);
  if (version < kSkinVersion) {
    // Refused before anything changes: the skin applied before stays.
    restorePrevious();
    m_core.host.ShowMessage("Sorry this is an older skin version " +
                                (version < 0 ? std::string("<Unknown>") : std::to_string(version)) +
                                ".  Please upgrade your skin to skin version " + std::to_string(kSkinVersion) +
                                " used by " + kProgramTitle + " v" FH_VERSION ".",
                            kButtonsOk, "");
    return false;
  }
  // Picture names and sound options are reset only after the version check, so a refused skin
  // changes none of them.
  ResetPictureNames();
  if (sounds) sounds->ResetOptions();

  WritePers(e);
  status("Loading skin graphics...");
  ApplySkinPictures(e);
  status("Loading skin sounds...");
  // The skin's sounds are not applied when the skin file marks them as skipped.
  if (!e.soundsSkipped) ApplySkinSounds(e);

  // Both markers are matched case-sensitively anywhere in the file path, and "Contrast" wins when
  // both occur.
  const bool contrast = file.find("Contrast") != std::string::npos;
  if (contrast) {
    if (links.setShadows) links.setShadows(false);
    if (links.setFacesShown) links.setFacesShown(false);
  } else if (file.find("Default") != std::string::npos) {
    if (m_core.bot) m_core.bot->ResetPersonalities(false, kNone);
    if (links.setFacesShown) links.setFacesShown(true);
    if (links.setShadows) links.setShadows(true);
  }
  return contrast;
}

void SkinManager::WritePers(const SkinEntries& e) {
  clsBot* bot = m_core.bot.get();
  std::string text;
  // One "Name<i>=" line per entry, ended with CRLF. A default or empty entry takes the bot's name
  // for that index, or "" without a bot: "" and "Ann", with bot name "Bob" at index 0, give
  // "Name0=Bob\r\nName1=Ann\r\n".
  for (size_t i = 0; i < e.players.size(); ++i) {
    const std::string& entry = e.players[i];
    const std::string name = entry == kSkinDefault || entry.empty() ? (bot ? bot->GetName(static_cast<int>(i)) : "")
                                                                    : entry;
    text += "Name" + std::to_string(i) + "=" + name + "\r\n";
  }
  WriteFileAtomically(search.GetSkinFolder() / "Pers.txt", text);
  if (!bot) return;

  // Each computer seat keeps its personality under the skin's name for it.
  const std::vector<std::string> available = Split(bot->GetAvailableBotNames(true), ',');
  clsPlayer* player = m_core.player.get();
  const bool loading = links.loadingSavedGame && links.loadingSavedGame();
  if (player && !loading) {
    // Seats 1 to 3 are updated only for computer players and only while no saved game is loading.
    for (int seat = 1; seat <= 3; ++seat) {
      if (!player->IsRobot(seat)) continue;
      const int pers = bot->GetPers(seat);
      // Personality 2 reads entry 10 of the list; a negative personality, an index past the end or
      // an empty entry leaves the seat as it is.
      const size_t at = static_cast<size_t>(pers) + 8;
      if (pers >= 0 && at < available.size() && !available[at].empty()) player->SetPosition(seat, available[at]);
    }
  }
  if (m_core.table) m_core.table->m_flgCustomized = true;
  // The customization flags and personalities are saved even when no seat was renamed.
  bot->SavePersonalities();
  m_core.host.Settings().SaveSetting("Player options", "Customized", "1");
}

void SkinManager::ApplySkinPictures(const SkinEntries& e) {
  // A value is taken when it is not "<default>" and its file is found.
  auto take = [&](std::string& target, const std::string& value, const std::string& folder) {
    // A target keeps its current value when the entry is empty, default, or its file is not found.
    if (value.empty() || value == kSkinDefault) return;
    if (!search.FindFile("\\" + folder + "\\" + value).empty()) target = value;
  };
  take(names.m_strPicFrameFname, e.frame, "Images");
  for (size_t i = 0; i < names.arrows.size(); ++i) take(names.arrows[i], e.arrows[i], "Images");
  take(names.m_strPicCardFrontFname, e.cardFaces, "Cards");
  take(names.m_strPicPieFlyFname, e.pieFly, "Images");
  take(names.m_strPicPieSplatFname, e.pieSplat, "Images");
  // The startup picture falls back to "VXStartup.jpg" and is saved to the settings on every apply.
  std::string startup = "VXStartup.jpg";
  take(startup, e.startup, "Images");
  m_core.host.Settings().SaveSetting("Game options", "Startup", startup);
  take(names.m_strPicTrickCrdFname, e.trickCard, "Images");

  // A default entry reloads the current table cloth. The name is kept only when the file is found
  // and also loads; otherwise a message is shown and the old name stays.
  const std::string cloth = e.table.empty() || e.table == kSkinDefault ? names.m_strPicTableFname : e.table;
  if (!search.FindFile("\\Tables\\" + cloth).empty() &&
      SafeFindLoadPicture(pictures.table, "\\Tables\\" + cloth, true))
    names.m_strPicTableFname = cloth;
  else
    m_core.host.ShowMessage(NotInstalled("Tables", cloth, "the table background"), kButtonsOk, "");
  // The table is laid out again whether or not the cloth loaded.
  if (links.relayoutTable) links.relayoutTable();

  // Same rule as the table cloth, for the deck backs.
  const std::string back = e.deck.empty() || e.deck == kSkinDefault ? names.m_strDeckFname : e.deck;
  if (!search.FindFile("\\Decks\\" + back).empty() && SafeFindLoadPicture(pictures.deck, "\\Decks\\" + back, true))
    names.m_strDeckFname = back;
  else
    m_core.host.ShowMessage(NotInstalled("Decks", back, "the deck backs"), kButtonsOk, "");

  // A taunt file is set only when the entry names one that is found.
  if (sounds && !e.taunts.empty() && e.taunts != kSkinDefault && !search.FindFile("\\Taunts\\" + e.taunts).empty())
    sounds->SetTauntFile(e.taunts);
}

void SkinManager::ApplySkinSounds(const SkinEntries& e) {
  if (!sounds) return;
  for (int i = 0; i < kSoundSlots; ++i) {
    const std::string fallback = std::string(kDefaultSoundFiles[static_cast<size_t>(i)]) + ".wav";
    std::string value = e.sounds[static_cast<size_t>(i)];
    // A default or empty slot gets its built-in sound and keeps the slot's current on/off state.
    if (value.empty() || value == kSkinDefault) {
      sounds->SetSound(i, fallback, sounds->IsSoundOn(i));
      continue;
    }
    // A leading "-" switches the sound off.
    const bool on = value[0] != '-';
    if (!on) value.erase(0, 1);
    if (value.find('.') == std::string::npos) value += ".wav";
    // A sound file that is not found falls back to the built-in sound, but the on/off state from
    // the entry still applies.
    sounds->SetSound(i, search.FindFile("\\Sounds\\" + value).empty() ? fallback : value, on);
  }
}

}  // namespace fh
