/*
 * Maps menu item names from the options dialogs and picture menus to actions on the table, the
 * options and the views. ItemClickedAction strips accelerator ampersands and dispatches on the
 * name. Items that open options pages go through ShowOptsDialog. That function keeps one
 * frmOptsDlg and a caption stack in m_dialog. A call made while the window is already showing runs
 * nested, in a local event loop, and then restores the parent page. Most option pages save the
 * options to the auto-save afterwards, unless the page was left with Back.
 */
#include "view/MenuActions.h"

#include <QEventLoop>
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "cards/Hand.h"
#include "flow/Core.h"
#include "flow/Difficulty.h"
#include "flow/Engine.h"
#include "flow/Help.h"
#include "flow/OptionMenus.h"
#include "flow/SavedGames.h"
#include "flow/Tutorial.h"
#include "media/PluginFiles.h"
#include "media/SkinManager.h"
#include "media/SoundManager.h"
#include "options/Opts.h"
#include "platform/core/Host.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/TextUtil.h"
#include "players/Player.h"
#include "view/AboutWindow.h"
#include "view/Balloons.h"
#include "view/OptionsDialog.h"
#include "view/PictureMenus.h"
#include "view/PluginManagerWindow.h"
#include "view/SkinPickers.h"
#include "view/SoundsWindow.h"
#include "view/TableControls.h"
#include "view/TableWindow.h"
#include "view/ViewSwitches.h"

namespace fh {
namespace {

// The Art Settings items that open a picker of table pictures.
std::optional<SkinPicker> SkinPickerNamed(const std::string& name) {
  // Item names map to picker kinds; any other name gives nullopt, so the caller falls through to
  // the next test.
  if (name == "Change Decks...") return SkinPicker::CardBack;
  if (name == "Change Card Faces...") return SkinPicker::CardFaces;
  if (name == "Change Tables...") return SkinPicker::TableCloth;
  return std::nullopt;
}

constexpr const char* kGameOptions = "Game Options";
constexpr const char* kGeneralOptions = "General Options";
// The picture menus a nested dialog hides for.
constexpr const char* kRulesRefusal = "You may not change game rules while in the tutorial.";
constexpr const char* kChangePlayersPrompt = "To change a player, click on the player's portrait that you want to change...";
constexpr const char* kPlayerOptionsSection = "Player Options";
constexpr const char* kMenuOnStartupKey = "MenuOnStartup";
constexpr const char* kCoachKey = "Hlp";
// The coach personalities of the coach menu.
constexpr const char* kWispCoach = "4";
constexpr const char* kProfessorCoach = "7";
// A full reset gives the human the picture of the persona Jingles.
constexpr int kJinglesPicture = 7;

// True when `name` equals one of `names`; the list is checked in order.
bool Is(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The table's view switches by the names the menus give them.
struct NamedSwitch {
  const char* name;
  const char* caption;
};
// Menu name, then the caption used to find the switch in kViewMenuSwitches.
constexpr NamedSwitch kNamedSwitches[] = {
    {"Scale graphics", "&Scale graphics"}, {"Select deal cut card?", "Dec&k cut selection"},
    {"Shadows", "Shado&ws"},               {"Animations", "&Animations"},
    {"Dim invalid cards", "Dim i&nvalid cards"}, {"Dim invalid faces", "Di&m player faces"},
    {"Avatar", "A&vatar"},                 {"Faces", "&Faces"},
    {"Scorepad", "S&corepad"},             {"Status bar", "Status bar"},
};

// The difficulty levels by name.
struct NamedLevel {
  const char* name;
  int level;
};
// Two names lead to kLevelRandom, and the four named steps follow kLevelBeginner one by one.
constexpr NamedLevel kNamedLevels[] = {{"Beginner", kLevelBeginner},     {"Novice", kLevelBeginner + 1},
                                       {"Apprentice", kLevelBeginner + 2}, {"Challenger", kLevelBeginner + 3},
                                       {"Master", kLevelMaster},         {"Champion", kLevelChampion},
                                       {"Random", kLevelRandom},
                                       {"Random Players", kLevelRandom}};

}  // namespace

MenuActions::MenuActions(Core& core, frmView& view, TableControls& controls)
    : m_core(core), m_view(view), m_controls(controls), m_dialog(*core.opts) {}

MenuActions::~MenuActions() = default;

// ---------------------------------------------------------------- showing a dialog

bool MenuActions::ShowOptsDialog(const std::string& caption) {
  // Marks the menu as showing; EndShowingMenu at the end of this function balances it.
  m_dialog.BeginShowingMenu();
  // When the window is already visible, this call comes from an item clicked inside it, so it
  // reuses that window instead of opening a second one.
  const bool nested = m_window && m_window->isVisible();
  // Captured now, because the nested page is about to replace the window's contents.
  const bool parentHasBack = nested && m_window->HasBackButton();
  if (!m_window) {
    // The window calls back into ItemClickedAction for each item clicked, which is how nested
    // calls arise.
    m_window = std::make_unique<frmOptsDlg>(m_core, m_dialog, m_controls.Look(), &m_view,
                                            [this](const std::string& name) { return ItemClickedAction(name); });
    QObject::connect(m_window.get(), &frmOptsDlg::helpRequested, [this] { OpenHelp(m_core.host, HelpTopic::Start); });
  }
  frmOptsDlg& window = *m_window;
  m_dialog.SetDialogBasedOnGameSettings(caption);
  window.InitForm(nested);
  m_dialog.PushCaption(caption);
  // A nested call cannot start exec() again on the open window, so it runs local event loops until
  // the page reports that it is done.
  if (nested) {
    QEventLoop wait;
    QObject::connect(&window, &frmOptsDlg::finishedShowing, &wait, &QEventLoop::quit);
    while (!window.IsDone()) wait.exec();
  } else {
    window.show();
    window.raise();
    window.activateWindow();
    window.exec();
  }
  const bool ok = window.OkClicked();
  bool back = window.BackClicked();
  // A nested scoring page always reports Back to its caller.
  if (caption == clsOptsDlg::kGameScoring && nested) back = true;
  m_dialog.PopCaption();
  // Options are applied only on OK with a change. Changing the Game Options page also asks for a
  // redeal.
  if (ok && window.OptionsChanged()) {
    m_dialog.SetGameBasedOnDialogSettings();
    if (caption == kGameOptions) m_core.engine->m_flgRedealHand = true;
  }
  m_view.RefreshView();
  const std::string parent = m_dialog.PeekCaption();
  // After a nested page, the caption beneath it decides what happens: a picture-menu parent hides
  // the window, any other parent is rebuilt from the current settings.
  if (nested && !parent.empty()) {
    // Over a picture menu the dialog goes; under another dialog that one returns.
    if (parent == kGameMenuCaption || parent == kGameVariationCaption) {
      window.hide();
    } else {
      m_dialog.SetDialogBasedOnGameSettings(parent);
      window.InitForm(parentHasBack);
    }
  }
  // Only the outermost call owns the window. Nested calls leave it alive for the caller still
  // waiting on it.
  if (!nested) m_window.reset();
  m_dialog.EndShowingMenu();
  return back;
}

void MenuActions::HideDialog() {
  // Finish is called before hiding, so a nested ShowOptsDialog waiting in its loop can see IsDone
  // and return.
  if (m_window && m_window->isVisible()) {
    m_window->Finish();
    m_window->hide();
  }
}

// ---------------------------------------------------------------- the items

bool MenuActions::ItemClickedAction(const std::string& itemName) {
  // Accelerator marks are removed, so "&Help" and "Help" select the same action.
  const std::string name = ReplaceAll(itemName, "&", "");
  TableCommands& commands = m_controls.Commands();
  clsEngine& engine = *m_core.engine;

  if (name == "Game Menu") {
    if (m_pictureMenus) m_pictureMenus->ShowGameMenu();
    return true;
  }
  // These branches return the Back result of the page they open, straight to the calling options
  // window.
  if (Is(name, {"Help Menu", "Help...", "Help"})) return SubMenu(HelpMenu(m_core));
  if (Is(name, {"Game Options", "Game Rules..."})) return GameRules();
  if (Is(name, {"General Options", "Player Preferences..."})) return PlayerPreferences();
  if (Is(name, {"Settings...", "Settings Menu", "Settings"})) return SubMenu(SettingsMenu(m_core));
  if (Is(name, {"History...", "History Menu", "History", "SaveLoad"})) return SubMenu(HistoryMenu());
  if (Is(name, {"Practice...", "Practice"})) return Practice();
  if (Is(name, {"Appearance...", "Art Settings..."})) return ArtSettings();
  if (Is(name, {"Profile", "Profile...", "Player Profile..."})) {
    commands.ChangeProfile();
  } else if (Is(name, {"Show Hint", "Hint"})) {
    commands.Hint();
  } else if (name == "Play Hint") {
    commands.Recommended();
  } else if (name == "Undo") {
    commands.TakeBack();
    // The result is the engine's undo flag, read after TakeBack.
    return engine.m_flgUndoPlay;
  } else if (name == "Playout") {
    HideDialog();
    commands.Playout();
  } else if (name == "Next Track") {
    NextTrack();
  } else if (name == "Change Players...") {
    HideDialog();
    ChangePlayers();
  } else if (Is(name, {"New Game", "NewGame"})) {
    HideDialog();
    commands.NewGame();
  } else if (Is(name, {"Print Hands", "Print Moves"})) {
    HideDialog();
    commands.PrintHands();
  } else if (name == "Report a Bug or Bad Play...") {
    HideDialog();
    commands.ReportBug();
  } else if (name == "Check for a Newer Release") {
    m_controls.CheckForNewerRelease();
  } else if (name == "PlugIn and Skin Manager...") {
    HideDialog();
    PluginManager();
  } else if (const auto picker = SkinPickerNamed(name)) {
    PickSkinPicture(m_view, m_controls.Look(), *picker);
  } else if (name == "Save Game...") {
    HideDialog();
    commands.SaveHandsAndScore();
  } else if (name == "Load Game...") {
    HideDialog();
    commands.LoadHandsAndScore();
  } else if (name == "General...") {
    GeneralOptions();
    return true;
  } else if (name == "Game...") {
    GameOptions();
    return true;
  } else if (Is(name, {"Sound...", "Sound Settings..."})) {
    if (SoundManager* sounds = m_view.Sounds()) ShowSoundSettings(*sounds, *m_core.opts, m_core.host, &m_view);
    return true;
  } else if (Is(name, {"Scoring...", "Game Scoring..."})) {
    ScoringOptions();
    return true;
  } else if (name == "Reset to Defaults") {
    HideDialog();
    ResetToDefaults();
  } else if (name == "Refresh") {
    HideDialog();
    commands.Refresh();
  } else if (name == "Default Size") {
    commands.DefaultSize();
  } else if (name == "Toggle Hashmarks") {
    ToggleHashmarks();
  } else if (Is(name, {"Last Trick", "Last Move", "Last Play"})) {
    commands.LastTrick();
  } else if (Is(name, {"Passed Cards", "Upcard"})) {
    commands.ShowPassed();
  } else if (name == "Last Hand Scoring") {
    commands.LastHandScoring();
  } else if (name == "Statistics") {
    commands.Statistics();
  } else if (name == "Score History") {
    commands.ScoreHistory();
  } else if (name == "Play History") {
    HideDialog();
    commands.PlayHistory();
  } else if (name == "Analyse This Hand") {
    HideDialog();
    commands.AnalyseHand();
  } else if (name == "Game Info Summary") {
    HideDialog();
    commands.GameInfo();
  } else if (name == "Partner's Cards") {
    commands.ViewPartnersCards();
  } else if (name == "All Cards") {
    commands.ViewAllCards();
  } else if (name == "Auto Hint") {
    commands.AutoHint();
  } else if (Is(name, {"Replay Hand", "Replay"})) {
    HideDialog();
    commands.Replay();
  } else if (Is(name, {"Rebid Hand", "Rebid"})) {
    HideDialog();
    commands.Rebid();
  } else if (Is(name, {"Redeal Hand", "Replay Game", "Redeal"})) {
    HideDialog();
    commands.Redeal();
    // The result is the engine's redeal flag, read after Redeal.
    return engine.m_flgRedealHand;
  } else if (name == "Assign Cards") {
    HideDialog();
    commands.AssignCards();
  } else if (name == "Prompt") {
    commands.TogglePrompt();
  } else if (name == "Indicator") {
    commands.ToggleIndicator();
  } else if (name == "Main Menu") {
    // What Escape on the table does.
    if (m_pictureMenus) m_pictureMenus->ShowGameMenu();
  } else if (name == "General Game Help") {
    HideDialog();
    OpenHelp(m_core.host, HelpTopic::Start);
  } else if (name == "Five Hundred Rules") {
    HideDialog();
    OpenHelp(m_core.host, HelpTopic::Rules);
  } else if (name == "Five Hundred Tutorial") {
    HideDialog();
    StartOrStopTutorial(m_core);
  } else if (name == AboutItemName()) {
    HideDialog();
    About();
  } else if (name == "Exit") {
    HideDialog();
    commands.Exit();
  } else if (name == "Coach to suggest hints...") {
    CoachChoice();
  } else if (name == "Wisp") {
    m_core.opts->SetOpt(kCoachKey, kWispCoach);
  } else if (name == "Professor") {
    m_core.opts->SetOpt(kCoachKey, kProfessorCoach);
  } else {
    // Names not matched above are tried as difficulty levels and then as view switches. A name
    // matching neither does nothing.
    for (const NamedLevel& level : kNamedLevels)
      if (name == level.name) commands.Level(level.level);
    FlipViewSwitch(name);
  }
  return false;
}

// Finds the menu name in kNamedSwitches, then flips the switch with the same caption. Returns
// false when either lookup fails.
bool MenuActions::FlipViewSwitch(const std::string& name) {
  for (const NamedSwitch& named : kNamedSwitches) {
    if (name != named.name) continue;
    for (const ViewSwitch& which : kViewMenuSwitches) {
      if (std::string_view(which.caption) != named.caption) continue;
      m_controls.FlipSwitch(which);
      return true;
    }
  }
  return false;
}

bool MenuActions::GameRules() {
  clsOpts& opts = *m_core.opts;
  // Rules stay fixed while the tutorial runs; the refusal reports no Back.
  if (TutorialRuns(m_core)) {
    m_core.engine->ShowMessage(kRulesRefusal);
    return false;
  }
  const std::string rules = opts.GetGameOpts() + "," + opts.GetScoringOpts();
  // A snapshot of the game and scoring options, taken before the dialog can change them.
  const std::string before = opts.GetOptsString(rules, false);
  opts.UpdateGameVarButton(false);
  const bool back = ShowOptsDialog(clsOptsDlg::kGameRules);
  // Back throws away anything changed, including changes made in nested pages. A real change asks
  // for a redeal, saves and relayouts.
  if (back) {
    opts.SetOptsString(before);
  } else if (opts.GetOptsString(rules, false) != before) {
    m_core.engine->m_flgRedealHand = true;
    StoreOptionsInAutoSave(m_core);
    m_controls.Relayout();
  }
  return back;
}

bool MenuActions::PlayerPreferences() {
  const bool back = ShowOptsDialog(clsOptsDlg::kPlayerPreferences);
  if (!back) {
    StoreOptionsInAutoSave(m_core);
    m_core.hand->SortHands();
    m_controls.Relayout();
  }
  // The startup-menu setting is saved whether the page ended with Back or not.
  m_core.host.Settings().SaveSetting(kPlayerOptionsSection, kMenuOnStartupKey,
                                     m_core.engine->m_flgMenuOnStartup ? "Y" : "N");
  return back;
}

bool MenuActions::SubMenu(const std::string& descriptor) {
  const bool back = ShowOptsDialog(descriptor);
  if (!back) StoreOptionsInAutoSave(m_core);
  return back;
}

bool MenuActions::Practice() {
  const int page = m_core.engine->m_iTutorialStep;
  const bool back = ShowOptsDialog(PracticeMenu(m_core));
  // Options are saved only when the tutorial step is unchanged, so leaving by a practice item that
  // moved the tutorial saves nothing.
  if (!back && page == m_core.engine->m_iTutorialStep) StoreOptionsInAutoSave(m_core);
  return back;
}

bool MenuActions::ArtSettings() {
  const bool back = ShowOptsDialog(ArtSettingsMenu());
  if (!back) {
    StoreOptionsInAutoSave(m_core);
    m_controls.RefreshWindow();
  }
  return back;
}

void MenuActions::CoachChoice() {
  if (!m_pictureMenus) return;
  HideDialog();
  const std::string coach = m_core.opts->GetOpt(kCoachKey);
  m_pictureMenus->PromptCoach();
  // Pictures are reloaded only when the coach option actually changed and a skin manager exists.
  if (m_core.opts->GetOpt(kCoachKey) != coach && m_view.Skins()) {
    m_view.Skins()->LoadPics(false);
    m_controls.Repaint();
  }
}

void MenuActions::NextTrack() {
  SoundManager* sounds = m_view.Sounds();
  if (!sounds) return;
  // Turning music on is remembered for the player.
  if (!sounds->IsMusicOn()) sounds->SetMusicOn(true);
  sounds->NextJukeboxSelection();
}

// ---------------------------------------------------------------- the table's commands

bool MenuActions::ConfirmMidGame(const char* question) {
  // At the very start of a game no question is asked, and the call returns true.
  return JustStarted(m_core) || m_core.engine->Confirm(question);
}

// Routed through ItemClickedAction, which ends in PlayerPreferences.
void MenuActions::GeneralOptions() { ItemClickedAction(kGeneralOptions); }

void MenuActions::GameOptions() {
  if (!ConfirmMidGame("Are you sure you want to change Game options in the middle of a game?")) return;
  // Routed through ItemClickedAction, which ends in GameRules, including its tutorial check.
  ItemClickedAction(kGameOptions);
}

void MenuActions::ScoringOptions() {
  if (!ConfirmMidGame("Are you sure you want to change Scoring options in the middle of a game?")) return;
  // The Back result is not used here.
  ShowOptsDialog(clsOptsDlg::kGameScoring);
}

void MenuActions::ChangePlayers() { m_view.Indicator()->SetSpecialPrompt(kChangePlayersPrompt); }

void MenuActions::ResetToDefaults() {
  if (!m_core.engine->Confirm("Are you sure you want to reset all options to their defaults?")) return;
  // Add-ons are removed and the installed plugins forgotten before the options reset.
  const FileSearch search(m_core.host);
  RemoveAddOnsOnReset(m_core.host, search.PluginsRoot(), search.SkinsRoot());
  if (m_view.Skins()) m_view.Skins()->search.ForgetInstalledPlugins();
  // The human's picture changes only when the reset reports that every option is at its default.
  if (m_core.opts->ResetOptions("").allDefaults) m_core.player->SetPicture(kSouth, kJinglesPicture);
  StoreOptionsInAutoSave(m_core);
  m_controls.RefreshWindow();
}

void MenuActions::PluginManager() {
  // Does nothing while the tutorial runs. The callback lets the manager start the change-players
  // prompt.
  if (!TutorialRuns(m_core)) OpenPluginManager(m_core, m_view, m_controls.Look(), [this] { ChangePlayers(); });
}

void MenuActions::ToggleHashmarks() {
  // Flips the hashmark view flag and repaints the table at once.
  m_view.Settings().m_flgViewHashes = !m_view.Settings().m_flgViewHashes;
  m_controls.Repaint();
}

void MenuActions::About() {
  // The About window lives only for this call; Run centres it over the table.
  frmAbout window(m_controls.Look(), &m_view);
  window.Run(&m_view);
}

}  // namespace fh
