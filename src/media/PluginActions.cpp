/*
 * Carries out the plug-in manager's actions on the current tab: listing, showing, applying or
 * installing, deleting, and importing or exporting items. Skins live under the skins root and
 * other plug-ins under the plug-ins root, and TabRoot picks between them by m_tab. Apply, Delete
 * and Browse end with ForgetInstalledPlugins so the file search lists plug-ins anew, and Apply and
 * Delete also rebuild the bot's available names. Apply and Delete do nothing while Busy() is true
 * or for names that are not plain file names.
 */
#include "media/PluginActions.h"

#include <system_error>

#include "ai/Bot.h"
#include "flow/Core.h"
#include "flow/Tutorial.h"
#include "media/PluginFiles.h"
#include "media/SkinManager.h"
#include "media/SkinSounds.h"
#include "options/Opts.h"
#include "platform/core/Files.h"
#include "platform/core/Host.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/TextUtil.h"
#include "players/Player.h"

namespace fh {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSetupProgram = "setup.exe";
constexpr const char* kNoSkin = "<none>";
constexpr const char* kDefaultStartPicture = "VXStartup.jpg";
// Lets a file that was just in use be let go before it is deleted.
constexpr int kDeletePauseMs = 500;

// Sets the flag for this object's lifetime and clears it on destruction, also when the scope is
// left by an exception; copying is disabled so only one object clears it.
class Flag {
 public:
  explicit Flag(bool& flag) : m_flag(flag) { m_flag = true; }
  ~Flag() { m_flag = false; }
  Flag(const Flag&) = delete;
  Flag& operator=(const Flag&) = delete;

 private:
  bool& m_flag;
};

std::string ProceedQuestion(const std::string& name) {
  return "While Corvanta Games does test these plugins for viruses, user-created content will change the look of "
         "your game and may contain offensive images or sounds.  If you don't like the results, simply Delete this "
         "skin or plugin using this manager or use 'Reset' on the Options menu to restore the game to defaults.  "
         "Proceed with downloading " +
         name + "?  ";
}

}  // namespace

PluginActions::PluginActions(Core& core, SkinManager& skins)
    : m_core(core), m_skins(skins), m_catalog(core.host, skins.search) {
  std::error_code ec;
  // Errors go into ec and are ignored, so construction does not fail on a root that cannot be
  // created.
  fs::create_directories(skins.search.SkinsRoot(), ec);
  fs::create_directories(skins.search.PluginsRoot(), ec);
}

fs::path PluginActions::TabRoot() const {
  return m_tab == PluginTab::Skins ? m_skins.search.SkinsRoot() : m_skins.search.PluginsRoot();
}

PluginList PluginActions::RefreshPluginList() {
  // m_rebuilding stays true for the whole call, catalog lookups included.
  Flag rebuilding(m_rebuilding);
  const FileSearch& search = m_skins.search;
  std::string available, installed;
  if (m_tab == PluginTab::Skins) {
    available = m_catalog.GetAvailableSkins();
    installed = search.GetInstalledSkins();
  } else {
    const bool music = m_tab == PluginTab::Music;
    available = m_catalog.GetAvailablePlugins(music);
    installed = search.GetInstalledPlugins(music);
  }
  // selected stays -1 only for an empty list; otherwise it is 0, or on the skins tab the last item
  // whose name exactly equals the stored current skin.
  PluginList list{MergePluginItems(installed, available), -1};
  if (list.items.empty()) return list;
  list.selected = 0;
  if (m_tab == PluginTab::Skins) {
    const std::string current = m_core.host.Settings().GetSetting("Skin", "Current", kNoSkin);
    for (size_t i = 0; i < list.items.size(); ++i)
      if (list.items[i].name == current) list.selected = static_cast<int>(i);
  }
  return list;
}

PluginDetails PluginActions::ShowItem(const std::string& name) {
  PluginDetails details{name, {}, {}};
  // Such a name yields details holding only the name.
  if (!IsPlainFileName(name)) return details;
  const fs::path root = TabRoot();
  const fs::path preview = root / (name + ".gif"), descriptor = root / (name + ".txt");
  // Preview and descriptor are each set only when DownloadPluginFile reports success for that
  // file.
  if (m_catalog.DownloadPluginFile(preview)) details.preview = preview;
  if (m_catalog.DownloadPluginFile(descriptor)) details.descriptor = ReadPluginDescriptor(descriptor);
  return details;
}

PluginApplied PluginActions::Apply(const std::string& name) {
  Host& host = m_core.host;
  if (TutorialRuns(m_core)) {
    host.ShowMessage("Sorry, but you cannot change your skin while playing the tutorial.", kButtonsOk, "");
    return {};
  }
  if (Busy() || !IsPlainFileName(name)) return {};
  const fs::path root = TabRoot(), folder = root / name, package = root / (name + ".zip");
  std::error_code ec;
  // Only when the item's folder is missing is the user asked and the package downloaded; an
  // installed item applies without a question.
  if (!fs::exists(folder / "Skins" / (name + ".thm"), ec) && !fs::is_directory(folder, ec)) {
    if (host.ShowMessage(ProceedQuestion(name), kButtonsYesNo, "") != kAnswerYes) return {};
    m_catalog.DownloadPluginFile(package);
  }
  // A failed download leaves neither folder nor package, so nothing is applied.
  if (!fs::exists(folder, ec) && !fs::exists(package, ec)) return {};

  PluginApplied applied;
  if (m_tab == PluginTab::Skins) {
    ApplySkinNamed(name);
    applied.applied = true;
  } else {
    applied = InstallPlugin(name, package);
    // A failed install returns at once, without forgetting plug-ins or rebuilding names.
    if (!applied.applied) return applied;
  }
  m_skins.search.ForgetInstalledPlugins();
  RebuildNames();
  applied.followUp = FollowUpOf(name);
  return applied;
}

void PluginActions::ApplySkinNamed(const std::string& name) {
  clsPlayer& player = *m_core.player;
  clsBot* bot = m_core.bot.get();
  const std::string southPicture = player.GetSouthPicName();
  // South's picture and its person are looked up before ApplySkin, so the person is found under
  // the old skin's names.
  const int pers = bot ? bot->FindPerson(southPicture) : kNone;
  m_skins.ApplySkin((m_skins.search.SkinsRoot() / name).string());
  m_core.host.Settings().SaveSetting("Skin", "Current", name);
  // A South who took a character's picture keeps that character under the new skin.
  if (bot && pers != kNone && bot->GetName(pers) != southPicture) player.SetSouthPicName(bot->GetSkinnedName(pers));
  // Pictures, sounds and the view are reloaded only after the South name is settled.
  m_skins.LoadPics(false);
  if (m_skins.links.reloadSounds) m_skins.links.reloadSounds();
  m_core.host.RefreshView();
}

PluginApplied PluginActions::InstallPlugin(const std::string& name, const fs::path& package) {
  Host& host = m_core.host;
  const fs::path root = m_skins.search.PluginsRoot(), folder = root / name;
  std::error_code ec;
  fs::create_directories(root, ec);
  // Without a package the existing folder counts as installed and only the follow-up steps run.
  if (fs::exists(package, ec)) {
    const PackageResult installed = InstallPluginPackage(root, name);
    if (!installed.ok) {
      host.ShowMessage(installed.message, kButtonsOk, "");
      return {};
    }
  }
  PluginApplied applied{true, name + " downloaded and installed!", PluginFollowUp::None};
  if (SwitchesMusicOn(name)) {
    // For a plug-in "X" this gives "<plug-ins root>/X/Music/" with a trailing separator, stored as
    // the sound source before the next piece is asked for.
    const std::string music = (folder / "Music" / "").lexically_normal().string();
    host.Settings().SaveSetting("Sounds", "Music", music);
    if (m_skins.sounds) m_skins.sounds->SetMusic(true, music);
    if (m_skins.links.reloadSounds) m_skins.links.reloadSounds();
    if (nextMusicPiece) nextMusicPiece();
  }
  if (IsUtilityPlugin(name)) OfferSetupProgram(folder);
  return applied;
}

void PluginActions::OfferSetupProgram(const fs::path& folder) {
  const fs::path setup = folder / kSetupProgram;
  std::error_code ec;
  // Only an existing regular file named setup.exe leads to the question; a yes opens the folder,
  // not the program.
  if (!fs::is_regular_file(setup, ec)) return;
  const std::string question =
      "This plugin comes with its own setup program, " + setup.string() + ".  " + kProgramTitle +
      " never runs programs it downloads: run it yourself only if you trust the plugin's author, since a program "
      "can do anything on your computer.  Do you want to open the folder that holds it?";
  if (m_core.host.ShowMessage(question, kButtonsYesNo, "") == kAnswerYes) m_core.host.OpenDocument(folder.string());
}

bool PluginActions::Delete(const std::string& name, bool ask) {
  if (Busy() || !IsPlainFileName(name)) return false;
  const bool deleted = m_tab == PluginTab::Skins ? DeleteSkin(name, ask) : DeletePlugin(name);
  if (!deleted) return false;
  // Notes are deleted only after the item's own deletion reports success.
  DeleteItemNotes(TabRoot(), name);
  m_skins.search.ForgetInstalledPlugins();
  RebuildNames();
  return true;
}

bool PluginActions::DeletePlugin(const std::string& name) {
  Host& host = m_core.host;
  if (host.ShowMessage("Are you sure you want to delete the " + name +
                           " plugin?  This deletion may also require some of your options to be reset.",
                       kButtonsYesNo, "") != kAnswerYes)
    return false;
  // Music is switched off and the devices closed before the plug-in's files are removed.
  if (IsMusicPlugin(name) && m_skins.sounds) {
    m_skins.sounds->SetMusic(false, "");
    m_skins.sounds->CloseDevices();
  }
  // A non-empty path names what could not be removed; the deletion still counts as done and
  // options are still reset.
  if (const fs::path left = DeleteInstalledItem(m_skins.search.PluginsRoot(), name); !left.empty())
    host.ShowMessage(CouldNotDeleteText(left), kButtonsOk, "");
  clsOpts& opts = *m_core.opts;
  // Any other result resets nothing.
  switch (ResetAfterDeleting(name)) {
    case DeletionReset::SkinOptions:
      opts.ResetOptions(opts.GetSkinRestoreOpts());
      break;
    case DeletionReset::SoundOptions:
      opts.ResetOptions(opts.GetSoundOpts());
      break;
    case DeletionReset::AllOptions:
      opts.ResetOptions("");
      break;
  }
  return true;
}

bool PluginActions::DeleteSkin(const std::string& name, bool ask) {
  Host& host = m_core.host;
  // With ask false the skin is deleted without confirmation.
  if (ask && host.ShowMessage("Are you sure you want to delete the " + name + "?", kButtonsYesNo, "") != kAnswerYes)
    return false;
  host.Sleep(kDeletePauseMs);
  if (const fs::path left = DeleteInstalledItem(m_skins.search.SkinsRoot(), name); !left.empty())
    host.ShowMessage(CouldNotDeleteText(left), kButtonsOk, "");
  SettingsStore& settings = host.Settings();
  // Only deleting the applied skin, compared case-insensitively, restores the default startup
  // picture and no skin, resets player, sound and skin options, and reloads the pictures.
  if (EqualsNoCase(name, settings.GetSetting("Skin", "Current", kNoSkin))) {
    settings.SaveSetting("Game options", "Startup", kDefaultStartPicture);
    settings.SaveSetting("Skin", "Current", kNoSkin);
    clsOpts& opts = *m_core.opts;
    opts.ResetOptions(opts.GetPlayerOpts() + "," + opts.GetSoundOpts() + "," + opts.GetSkinRestoreOpts());
    m_skins.LoadPics(false);
    host.RefreshView();
  }
  return true;
}

std::string PluginActions::Browse() {
  Host& host = m_core.host;
  const std::string chosen = host.ChooseFile(false, "*.ZIP");
  std::error_code ec;
  // A cancelled dialog or a name that is not a regular file returns "" and changes nothing.
  if (chosen.empty() || !fs::is_regular_file(chosen, ec)) return "";
  const fs::path zip(chosen);
  const std::string base = zip.stem().string();
  // A base name that marks a skin package switches the tab to Skins, so the package goes to the
  // skins root.
  if (IsSkinPackageName(base)) m_tab = PluginTab::Skins;
  if (m_tab == PluginTab::Skins) {
    if (!ImportSkinPackage(zip, m_skins.search.SkinsRoot())) {
      host.ShowMessage("Could not copy " + chosen + " to " + m_skins.search.SkinsRoot().string() + ".", kButtonsOk,
                       "");
      return "";
    }
  } else if (const PackageResult unpacked = UnpackPlugin(zip, m_skins.search.PluginsRoot(), base); !unpacked.ok) {
    host.ShowMessage(unpacked.message, kButtonsOk, "");
    return "";
  }
  // Returns the base name on success; names are not rebuilt here.
  m_skins.search.ForgetInstalledPlugins();
  return base;
}

void PluginActions::Export() { m_skins.ExportSkin(); }

void PluginActions::Unload() { RebuildNames(); }

void PluginActions::RebuildNames() {
  // Does nothing without a bot.
  if (m_core.bot) m_core.bot->GetAvailableBotNames(true);
}

}  // namespace fh
