// The table's popup menus. The main popup also carries the table window's
// command groups (File, Practice, Difficulty, View, History) as submenus:
// the hint bar's Menu button, Escape and Tab open it.
#include <QCursor>
#include <QMenu>
#include <QScreen>
#include <algorithm>

#include "cards/Hand.h"
#include "flow/Difficulty.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/Help.h"
#include "flow/Table.h"
#include "flow/Tutorial.h"
#include "media/SkinManager.h"
#include "media/SoundManager.h"
#include "players/Player.h"
#include "players/ProgramVersion.h"
#include "rules/Playfield.h"
#include "rules/Trickcard.h"
#include "view/Balloons.h"
#include "view/MenuActions.h"
#include "view/ScorePadRows.h"
#include "view/SkinPickers.h"
#include "view/TableControls.h"
#include "view/SoundsWindow.h"
#include "view/TableWindow.h"
#include "view/ViewSwitches.h"

namespace fh {

namespace {

// Room kept for a popup at the right and bottom of the screen (a little less
// below the score pad), and how far into the popup the pointer goes.
constexpr int kPopupRoom = 200;
// Only the score pad popup uses this smaller bottom room; the right-hand room is kPopupRoom for
// every popup.
constexpr int kPopupRoomBelowPad = 150;
// The pointer lands 8 pixels right of and below the menu's corner, which puts it on the first
// item.
constexpr int kPointerIntoMenu = 8;

// South's sort orders besides the four suits.
constexpr int kSortByRank = 4;
// These values share m_iSortSuit and the Sort command with the four suit constants.
constexpr int kSortManual = 6;

// The action is the connection's context, so the lambda is dropped when the action is destroyed
// with its menu. The caption is converted from UTF-8 here, before any temporary string behind it
// ends.
QAction* AddItem(QMenu& menu, const char* caption, std::function<void()> run) {
  QAction* action = menu.addAction(QString::fromUtf8(caption));
  QObject::connect(action, &QAction::triggered, action, std::move(run));
  return action;
}

// Returns the same action so that setEnabled can be chained on it.
QAction* Checked(QAction* action, bool checked) {
  action->setCheckable(true);
  action->setChecked(checked);
  return action;
}

// Disabling the submenu's own action greys its entry, so none of its items can be reached whatever
// their own enabled state.
QMenu* AddSubmenu(QMenu& menu, const char* caption, bool enabled) {
  QMenu* sub = menu.addMenu(QString::fromUtf8(caption));
  sub->menuAction()->setEnabled(enabled);
  return sub;
}

}  // namespace

// The member is called on whatever m_commands holds when the item is chosen, not when the menu is
// built.
QAction* TableControls::AddCommand(QMenu& menu, const char* caption, void (TableCommands::*command)()) {
  return AddItem(menu, caption, [this, command] { (m_commands.get()->*command)(); });
}

QAction* TableControls::AddCommand(QMenu& menu, const char* caption, std::function<void()> run) {
  return AddItem(menu, caption, std::move(run));
}

// The lambda keeps a reference to `which`, so the switch must outlive the menu. The check mark is
// the flag's value when the menu is built.
QAction* TableControls::AddSwitch(QMenu& menu, const ViewSwitch& which) {
  QAction* action = AddItem(menu, which.caption, [this, &which] { FlipSwitch(which); });
  return Checked(action, which.flag(m_view));
}

// A fresh menu is built on every opening. Nothing is shown when no item was added, as for the
// Player popup outside seats 1..3.
void TableControls::OpenPopup(TablePopup popup, QPoint at, int seat, const std::string& defaultItem) {
  QMenu menu(&m_view);
  FillPopup(menu, popup, seat, defaultItem);
  if (menu.isEmpty()) return;
  // The menu stays on the screen, and the pointer goes onto its first item.
  QPoint anchor = m_view.mapToGlobal(at);
  // The anchor is only pulled up and left, so at least 200 pixels stay to its right and 200 below
  // (150 for the score pad). On a 1080-high screen a point at y=1000 moves to 1079-200 = 879.
  if (const QScreen* screen = m_view.screen()) {
    const QRect area = screen->geometry();
    const int roomBelow = popup == TablePopup::Scorecard ? kPopupRoomBelowPad : kPopupRoom;
    anchor.setX(std::min(anchor.x(), area.right() - kPopupRoom));
    anchor.setY(std::min(anchor.y(), area.bottom() - roomBelow));
  }
  // exec runs its own event loop and returns when the menu closes; a chosen item's lambda runs
  // before that.
  QCursor::setPos(anchor + QPoint(kPointerIntoMenu, kPointerIntoMenu));
  menu.exec(anchor);
}

void TableControls::FillPopup(QMenu& menu, TablePopup which, int seat, const std::string& defaultItem) {
  switch (which) {
    case TablePopup::Main:
      FillMainPopup(menu);
      break;
    case TablePopup::South:
      FillSouthPopup(menu);
      break;
    case TablePopup::Player:
      // Seat 0 is South, which has its own popup; other seat values add no items.
      if (seat > 0 && seat <= 3) {
        AddCommand(menu, "&Change Player...", [this, seat] { ChangePlayer(seat); });
        AddCommand(menu, "&Throw Pie", [this, seat] { ThrowPieAt(seat); });
        AddCommand(menu, "View Player &Details...", [this, seat] { ShowPlayerDetails(seat); });
      }
      break;
    case TablePopup::Trickcard:
      FillTrickcardPopup(menu);
      break;
    case TablePopup::Scorecard:
      FillScorecardPopup(menu, seat);
      break;
  }
  // Only top-level items are matched, by their full text with the & included. When several match,
  // the last one becomes the default.
  for (QAction* action : menu.actions())
    if (!defaultItem.empty() && action->text().toStdString() == defaultItem) menu.setDefaultAction(action);
}

// ---------------------------------------------------------------- the main popup

void TableControls::FillMainPopup(QMenu& menu) {
  // All check marks and enabled states below are read once, at build time.
  clsEngine& engine = *m_core.engine;
  const bool enabled = m_view.CommandsEnabled();
  // Pass is offered only while South bids.
  if (m_commands->SouthBids()) {
    AddCommand(menu, "&Pass", &TableCommands::Pass)->setEnabled(enabled);
    menu.addSeparator();
  }
  // The recommended item appears only with a non-empty caption. It is greyed outside practice and
  // while the tutorial runs (m_iTutorialStep non-zero).
  const std::string recommended = m_commands->RecommendedCaption();
  if (!recommended.empty())
    AddCommand(menu, recommended.c_str(), &TableCommands::Recommended)
        ->setEnabled(enabled && engine.flgAllowPractice && engine.m_iTutorialStep == 0);
  // The jukebox item exists only when the window has a sound manager, and is greyed while music is
  // off.
  if (SoundManager* sounds = m_view.Sounds())
    AddCommand(menu, "&Next jukebox selection", [sounds] { sounds->NextJukeboxSelection(); })
        ->setEnabled(sounds->IsMusicOn());
  AddCommand(menu, "&Display hint", &TableCommands::Hint)->setEnabled(enabled);
  AddCommand(menu, "&Undo play", &TableCommands::TakeBack)->setEnabled(enabled);
  Checked(AddCommand(menu, "&Computer playout", &TableCommands::Playout), engine.m_flgPlayout)->setEnabled(enabled);
  AddPieItems(menu);
  menu.addSeparator();
  AddFileMenu(menu);
  AddPracticeMenu(menu);
  AddDifficultyMenu(menu);
  AddViewMenu(menu);
  AddHistoryMenu(menu);
  AddSoundMenu(menu);
  AddHelpMenu(menu);
  menu.addSeparator();
  // Cancel does nothing; choosing it only closes the menu.
  AddCommand(menu, "Cance&l", [] {});
}

void TableControls::AddPieItems(QMenu& menu) {
  // There is no pie submenu without a skin manager or without a flying pie picture.
  if (!m_view.Skins() || !m_view.Skins()->pictures.pieFly.HasPicture()) return;
  QMenu* pies = menu.addMenu(QStringLiteral("&Throw pie at..."));
  for (int seat = 1; seat <= 3; ++seat) {
    // Seats not playing are skipped; if all three sit out, the submenu is left with no items.
    if (m_core.player->IsNotPlaying(seat)) continue;
    AddCommand(*pies, m_core.player->GetName(seat).c_str(), [this, seat] { ThrowPieAt(seat); });
  }
}

void TableControls::AddFileMenu(QMenu& menu) {
  // Greying the File entry also makes New Game and Exit unreachable while commands are disabled.
  QMenu* file = AddSubmenu(menu, "&File", m_view.CommandsEnabled());
  AddCommand(*file, "&New Game...", &TableCommands::NewGame);
  AddCommand(*file, "Change &name/profile...", &TableCommands::ChangeProfile);
  // One item both starts and stops the tutorial; it is checked while the tutorial runs.
  Checked(AddCommand(*file, "&101 Intro Tutorial for 500...", [this] { StartOrStopTutorial(m_core); }),
          TutorialRuns(m_core));
  file->addSeparator();
  AddCommand(*file, "&Load hands and score...", &TableCommands::LoadHandsAndScore);
  AddCommand(*file, "&Save hands and score...", &TableCommands::SaveHandsAndScore);
  AddCommand(*file, "Print hands...", &TableCommands::PrintHands);
  file->addSeparator();
  AddCommand(*file, "&General options...", [this] { m_menus->GeneralOptions(); });
  AddCommand(*file, "Ga&me options...", [this] { m_menus->GameOptions(); });
  AddCommand(*file, "&Scoring options...", [this] { m_menus->ScoringOptions(); });
  // Changing players is greyed during the tutorial.
  AddCommand(*file, "Change &players...", [this] { m_menus->ChangePlayers(); })
      ->setEnabled(m_core.engine->m_iTutorialStep == 0);
  AddCommand(*file, "&Reset to defaults...", [this] { m_menus->ResetToDefaults(); });
  file->addSeparator();
  AddCommand(*file, "&Check for a newer release...", [this] { CheckForNewerRelease(); });
  // The caption's temporary string lives to the end of this statement, which covers the conversion
  // inside AddItem.
  AddCommand(*file, ("&About Five Hundred v" + ProgramVersion() + "...").c_str(), [this] { m_menus->About(); });
  AddCommand(*file, "E&xit", &TableCommands::Exit);
}

void TableControls::AddPracticeMenu(QMenu& menu) {
  QMenu* practice = AddSubmenu(menu, "Pr&actice", m_view.CommandsEnabled());
  Checked(AddCommand(*practice, "&Auto hint", &TableCommands::AutoHint), m_core.table->m_flgAutoHintMode);
  practice->addSeparator();
  AddCommand(*practice, "&Replay hand", &TableCommands::Replay);
  AddCommand(*practice, "Re&bid hand", &TableCommands::Rebid);
  AddCommand(*practice, "Re&deal hand", &TableCommands::Redeal);
  AddCommand(*practice, "Assi&gn cards...", &TableCommands::AssignCards)
      ->setEnabled(m_commands->AssignCardsAvailable());
  practice->addSeparator();
  // Partner's cards is offered only when there is a partner.
  if (m_commands->PartnerExists())
    Checked(AddCommand(*practice, "&Partner's cards", &TableCommands::ViewPartnersCards),
            m_core.hand->m_flgViewPartnersCards);
  Checked(AddCommand(*practice, "&All cards", &TableCommands::ViewAllCards), m_core.hand->m_flgViewCards);
}

void TableControls::AddDifficultyMenu(QMenu& menu) {
  // Not while the tutorial runs: it seats its own players.
  QMenu* levels = AddSubmenu(menu, "Difficult&y", m_view.CommandsEnabled() && m_core.engine->m_iTutorialStep == 0);
  // The captions are indexed by the level itself, so kLevelBeginner..kLevelChampion must stay
  // within these six entries.
  static constexpr const char* kLevelCaptions[] = {"&0 Beginner", "&1 Novice", "&2 Apprentice", "&3 Challenger",
                                                   "&4 Master", "&5 Champion"};
  for (int level = kLevelBeginner; level <= kLevelChampion; ++level)
    AddCommand(*levels, kLevelCaptions[level], [this, level] { m_commands->Level(level); });
  levels->addSeparator();
  AddCommand(*levels, "&Random players", &TableCommands::RandomPlayers);
}

void TableControls::AddViewMenu(QMenu& menu) {
  // The whole View menu is greyed during the tutorial.
  QMenu* view = AddSubmenu(menu, "&View", m_view.CommandsEnabled() && m_core.engine->m_iTutorialStep == 0);
  Checked(AddCommand(*view, "&Prompt", &TableCommands::TogglePrompt), m_core.table->m_flgViewPrompt);
  Checked(AddCommand(*view, "&Indicator", &TableCommands::ToggleIndicator), m_view.Indicator()->IsShown());
  // A separator goes before the switch at kViewDrawingSwitchesFrom, splitting the list in two
  // groups.
  for (size_t i = 0; i < kViewMenuSwitches.size(); ++i) {
    if (i == kViewDrawingSwitchesFrom) view->addSeparator();
    AddSwitch(*view, kViewMenuSwitches[i]);
  }
  view->addSeparator();
  AddCommand(*view, "&Refresh", &TableCommands::Refresh);
  AddCommand(*view, "&Default size", &TableCommands::DefaultSize);
  view->addSeparator();
  AddCommand(*view, "Change &decks...", [this] { PickSkinPicture(m_view, Look(), SkinPicker::CardBack); });
  AddCommand(*view, "Change &card faces...", [this] { PickSkinPicture(m_view, Look(), SkinPicker::CardFaces); });
  AddCommand(*view, "Change &tables...", [this] { PickSkinPicture(m_view, Look(), SkinPicker::TableCloth); });
  AddCommand(*view, "Plugin/Skin Manager...", [this] { m_menus->PluginManager(); });
}

void TableControls::AddHistoryMenu(QMenu& menu) {
  QMenu* history = AddSubmenu(menu, "&History", m_view.CommandsEnabled());
  AddCommand(*history, "&Last trick", &TableCommands::LastTrick);
  AddCommand(*history, "Discard&ed cards", &TableCommands::ShowPassed);
  AddCommand(*history, "&Game info summary", &TableCommands::GameInfo);
  AddCommand(*history, "&Analyse this hand...", &TableCommands::AnalyseHand);
  AddCommand(*history, "Last ha&nd scoring", &TableCommands::LastHandScoring);
  AddCommand(*history, "&Statistics", &TableCommands::Statistics);
  AddCommand(*history, "Sc&ore history", &TableCommands::ScoreHistory);
  history->addSeparator();
  AddCommand(*history, "&Copy chat history", &TableCommands::CopyChatHistory);
  AddCommand(*history, "Sa&ve chat history...", &TableCommands::SaveChatHistory);
}

void TableControls::AddSoundMenu(QMenu& menu) {
  SoundManager* sounds = m_view.Sounds();
  if (!sounds) return;
  // The Sound menu exists only with a sound manager and is greyed during the tutorial.
  QMenu* sound = AddSubmenu(menu, "&Sound", m_view.CommandsEnabled() && m_core.engine->m_iTutorialStep == 0);
  AddCommand(*sound, "&Sound options...",
             [this, sounds] { ShowSoundSettings(*sounds, *m_core.opts, m_core.host, &m_view); });
  AddCommand(*sound, "Adjust &volumes...", [this] { AdjustVolumes(m_core.host); });
  sound->addSeparator();
  const Jukebox& music = sounds->Music();
  const bool musicOn = sounds->IsMusicOn();
  // When TitleIsState holds, the item's caption is the title text itself and it is unchecked;
  // otherwise the caption is prefixed and checked. Choosing it toggles between the two.
  const std::string title = music.TitleIsState() ? music.m_strMusicTitlePlaying
                                                 : "NOW PLAYING: " + music.m_strMusicTitlePlaying;
  Checked(AddCommand(*sound, title.c_str(), [sounds] { sounds->ToggleMusicTitle(); }), !music.TitleIsState());
  // Autostart and Next are greyed while music is off; Request stays enabled.
  Checked(AddCommand(*sound, "&Autostart jukebox selections", [sounds] { sounds->ToggleAutostart(); }),
          music.m_flgAutoStartNextMidi)
      ->setEnabled(musicOn);
  AddCommand(*sound, "&Next jukebox selection", [sounds] { sounds->NextJukeboxSelection(); })->setEnabled(musicOn);
  AddCommand(*sound, "&Request jukebox selection", [sounds] { sounds->RequestJukeboxSelection(); });
  // The score pad's status pane shows the title too.
  Repaint();
}

// Adjusting volumes needs no sound manager; the jukebox commands do nothing without one.
void TableControls::RunSoundCommand(SoundCommand command) {
  if (command == SoundCommand::AdjustVolumes) {
    AdjustVolumes(m_core.host);
    return;
  }
  SoundManager* sounds = m_view.Sounds();
  if (!sounds) return;
  // Any command other than Next and AdjustVolumes runs Request.
  if (command == SoundCommand::NextJukeboxSelection)
    sounds->NextJukeboxSelection();
  else
    sounds->RequestJukeboxSelection();
}

void TableControls::AddHelpMenu(QMenu& menu) {
  QMenu* help = AddSubmenu(menu, "H&elp", m_view.CommandsEnabled());
  Host& host = m_core.host;
  // Help items keep a reference to the core's Host, which must outlive the menu.
  AddCommand(*help, "&General game help...", [&host] { OpenHelp(host, HelpTopic::Start); });
  AddCommand(*help, "Five Hundred Rules...", [&host] { OpenHelp(host, HelpTopic::Rules); });
  AddCommand(*help, "&Customizing...", [&host] { OpenHelp(host, HelpTopic::Customizing); });
  help->addSeparator();
  AddCommand(*help, "Report a &bug or bad play...", &TableCommands::ReportBug);
}

// ---------------------------------------------------------------- the other popups

void TableControls::FillSouthPopup(QMenu& menu) {
  clsEngine& engine = *m_core.engine;
  // The check mark shows the engine's highlight flag as the menu opens.
  Checked(AddCommand(menu, "Pop up valid plays", &TableCommands::ToggleShowValid), engine.m_flgHighlight);
  AddSwitch(menu, kSouthDimInvalid);
  Checked(AddCommand(menu, "Allow play ahead", &TableCommands::TogglePlayAhead), engine.m_flgPlayAhead);
  QMenu* sort = menu.addMenu(QStringLiteral("&Sort cards by..."));
  struct Order {
    const char* caption;
    int order;
  };
  // Sorting by "S&mart" is kept out of the menu.
  static constexpr Order kOrders[] = {{"&Diamonds", kDiamonds}, {"&Clubs", kClubs},       {"&Hearts", kHearts},
                                      {"&Spades", kSpades},     {"&Rank", kSortByRank}, {"M&anual", kSortManual}};
  // Each item captures its order by value and is checked when it matches the hand's current order;
  // an order not listed here leaves every item unchecked.
  for (const Order& o : kOrders)
    Checked(AddCommand(*sort, o.caption, [this, order = o.order] { m_commands->Sort(order); }),
            m_core.hand->m_iSortSuit == o.order);
}

void TableControls::FillTrickcardPopup(QMenu& menu) {
  AddCommand(menu, "Show &last trick...", &TableCommands::LastTrick)->setEnabled(m_commands->LastTrickAvailable());
  // After the hand's last trick its plays are the previous hand's.
  const bool handOver = m_core.playfield->GetRound() > clsTrickcard::kTricksPerHand;
  AddCommand(menu, handOver ? "Show previous play &history..." : "Show play &history...", &TableCommands::PlayHistory)
      ->setEnabled(m_commands->PlayHistoryAvailable());
  menu.addSeparator();
  clsTrickcard& tc = *m_core.trickcard;
  // The caption names the change that choosing makes. The flag is flipped on the trick card
  // directly and the table repainted.
  AddCommand(menu, tc.m_flgCombineBids ? "Separate &bids" : "&Combine bids", [this] {
    m_core.trickcard->m_flgCombineBids = !m_core.trickcard->m_flgCombineBids;
    Repaint();
  });
  // Here too the caption offers the opposite of the current hashmark setting.
  AddCommand(menu, m_view.Settings().m_flgViewHashes ? "Show &numbers" : "Show &hashmarks",
             [this] { m_menus->ToggleHashmarks(); });
}

void TableControls::FillScorecardPopup(QMenu& menu, int seat) {
  // The details item needs a seat; kNone means the point was not on a seat's column.
  if (seat != kNone) {
    const std::string details = ScorePadDetailsCaption(m_core, seat);
    AddCommand(menu, details.c_str(), [this, seat] { ShowPlayerDetails(seat); });
  }
  AddCommand(menu, "Show &last trick...", &TableCommands::LastTrick)->setEnabled(m_commands->LastTrickAvailable());
  AddCommand(menu, "Show &game summary...", &TableCommands::GameInfo);
  AddCommand(menu, "Show &discarded cards...", &TableCommands::ShowPassed)
      ->setEnabled(m_commands->PassedCardsAvailable());
  menu.addSeparator();
  // Not while the tutorial runs.
  const bool records = m_core.engine->m_iTutorialStep == 0;
  AddCommand(menu, "Show &last hand scoring...", &TableCommands::LastHandScoring)->setEnabled(records);
  AddCommand(menu, "Show &score history...", &TableCommands::ScoreHistory)->setEnabled(records);
}

}  // namespace fh
