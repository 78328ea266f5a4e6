// The tutorial's page counter, its start and end, its opening pages and the
// page turns of the hand.
#include "flow/Tutorial.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "ai/AIEuchre.h"
#include "ai/Bot.h"
#include "cards/Hand.h"
#include "flow/Chat.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/SavedGames.h"
#include "flow/Table.h"
#include "options/Opts.h"
#include "platform/core/Host.h"
#include "platform/core/MainWindowControl.h"
#include "platform/core/SoundSlots.h"
#include "platform/core/TextUtil.h"
#include "rules/Scorecard.h"

namespace fh {

namespace {

// A later page is preceded by a line of one blank.
constexpr const char* kPageSpacer = " ";
// A long page rolls into the panel a line at a time.
constexpr double kRollPauseSeconds = 0.1;

clsEngine& EngineOf(Core& core) { return *core.engine; }
int& Page(Core& core) { return core.engine->m_iTutorialStep; }

bool FileExists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// The page that closes the hand being played: the first hand ends on page
// 10, the second on the last page.
int ClosingPage(int page) { return page <= kTutorialSecondHandPage ? kTutorialSecondHandPage : kTutorialLastPage; }

void TurnTo(Core& core, int page) {
  Page(core) = page;
  ShowTutorialPage(core, page);
}

// The next page, short of the page that closes the hand.
void TurnWithinHand(Core& core) {
  const int page = Page(core);
  if (page > kTutorialOff && page + 1 < ClosingPage(page)) TurnTo(core, page + 1);
}

// The opening's wait for a click; false when the learner left the opening.
bool WaitForClick(Core& core) {
  clsEngine& engine = EngineOf(core);
  engine.m_flgReplayToRound = engine.m_flgReplayHand = false;
  engine.m_flgPlayout = engine.m_flgPlayoutGame = false;
  core.table->m_iSelected = kSelectNone;
  engine.WaitForHumanSelection();
  return !engine.m_flgNewGame && !engine.m_flgShuttingDown && Page(core) != kTutorialOff;
}

void EndTutorial(Core& core) {
  clsEngine& engine = EngineOf(core);
  engine.m_iTutorialStep = kTutorialOff;
  engine.m_flgFirstGame = true;
  engine.m_flgNewGame = true;
  // The player's own options come back, practice options with them.
  core.opts->ResetOptions("");
  core.opts->SetOptsString(engine.m_strOptsBeforeTutorial);
  engine.m_strOptsBeforeTutorial.clear();
  core.chat->m_flgIsVisible = false;
  core.chat->Clear();
  core.table->RefreshView();
}

void BeginTutorial(Core& core) {
  clsEngine& engine = EngineOf(core);
  if (!FileExists(TutorialFile(core, kTutorialFirstHand)) || !FileExists(TutorialFile(core, kTutorialLessons))) {
    engine.ShowMessage("Sorry, the tutorial files are missing.  Please reinstall the game to restore them.");
    return;
  }
  // The game in progress is kept for after the tutorial (a read-only saved
  // game is left as it is).
  if (engine.m_GameState != GameState::Startup && engine.m_GameState != GameState::StartupDone)
    SaveAutoSavedGame(core);
  // The window shows again, maximised, with the tutorial's first page.
  if (MainWindowControl* window = MainWindowOf(core.host)) window->HideMainWindow();
  engine.m_strOptsBeforeTutorial = core.opts->GetOptsString("", false);
  engine.m_iTutorialStep = kTutorialFirstPage;
  // With the counter set, the options reset to the tutorial's own.
  core.opts->ResetOptions("");
  core.bot->ResetPersonalities(false, clsBot::kAllPersonalities);
  core.table->ShowTurnIndicator(kSouth);
  core.chat->m_flgIsVisible = true;
  engine.m_flgNewGame = true;
  core.table->RefreshView();
}

}  // namespace

std::filesystem::path TutorialFile(const Core& core, const char* name) {
  return core.host.Folders().installFolder / "SaveGame" / name;
}

bool TutorialRuns(const Core& core) { return core.engine->m_iTutorialStep > kTutorialOff; }

void StartOrStopTutorial(Core& core) {
  if (!TutorialRuns(core)) {
    BeginTutorial(core);
    return;
  }
  // On page 10 the new game plays the second hand.
  if (Page(core) == kTutorialSecondHandPage)
    EngineOf(core).m_flgNewGame = true;
  else
    EndTutorial(core);
}

void RequestTutorial(Core& core) {
  const GameState state = EngineOf(core).m_GameState;
  if (state == GameState::Startup || state == GameState::StartupDone)
    EngineOf(core).m_flgTutorialRequested = true;
  else if (!TutorialRuns(core))
    StartOrStopTutorial(core);
}

void StartRequestedTutorial(Core& core) {
  clsEngine& engine = EngineOf(core);
  if (!engine.m_flgTutorialRequested) return;
  engine.m_flgTutorialRequested = false;
  if (!TutorialRuns(core)) StartOrStopTutorial(core);
}

void ShowTutorialPage(Core& core, int page) {
  clsEngine& engine = EngineOf(core);
  clsChat& chat = *core.chat;
  const std::filesystem::path path = TutorialFile(core, kTutorialLessons);
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine.ShowMessage("The " + path.string() + " file is missing!");
    return;
  }
  std::string text, line;
  for (int n = 1; n <= page && std::getline(in, line); ++n) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    text = line;
  }
  if (!chat.AtEnd()) chat.ScrollToEnd();
  if (page != kTutorialFirstPage) chat.AddChat(kPageSpacer);
  auto roll = [&core, &engine] {
    core.table->RefreshView();
    engine.Pause(-1, kRollPauseSeconds);
  };
  const std::string sound = chat.AddChat(text, page > kTutorialFirstPage ? roll : std::function<void()>());
  if (const int slot = SoundSlotNamed(sound); slot >= 0) core.host.PlaySoundEvent(slot);
  core.table->RefreshView();
}

bool RunTutorialOpening(Core& core) {
  const int page = Page(core);
  if (page == kTutorialFirstPage) {
    core.table->ShowTurnIndicator(kSouth);
    core.chat->Clear();
    if (MainWindowControl* window = MainWindowOf(core.host)) window->ShowMainWindowMaximized();
    core.hand->SortHands();
    ShowTutorialPage(core, kTutorialFirstPage);
    core.table->RefreshView();
    if (!WaitForClick(core)) return false;
    for (int next = 2; next <= 3; ++next) {
      TurnTo(core, next);
      if (!WaitForClick(core)) return false;
    }
    TurnTo(core, 4);
    return true;
  }
  if (page == kTutorialSecondHandPage) {
    core.table->ShowTurnIndicator(kSouth);
    TurnTo(core, 11);
    core.table->RefreshView();
    if (!WaitForClick(core)) return false;
    TurnTo(core, 12);
    if (!WaitForClick(core)) return false;
    TurnTo(core, 13);
    core.scorecard->SetHandNumInGame(core.scorecard->GetHandNumInGame() + 1);
  }
  return true;
}

void LoadTutorialHand(Core& core) {
  clsEngine& engine = EngineOf(core);
  if (!TutorialRuns(core)) return;
  engine.m_flgFirstGame = false;
  const std::filesystem::path path =
      TutorialFile(core, Page(core) == kTutorialSecondHandPage ? kTutorialSecondHand : kTutorialFirstHand);
  // Without its file the tutorial plays freshly dealt cards.
  if (!FileExists(path) || !LoadGameFile(core, path.string()).empty()) return;
  engine.m_flgSuperRebid = true;
  engine.m_flgRebidHand = true;
}

void TutorialBidPrompt(Core& core) {
  const int page = Page(core);
  if (page == 2 || page == 11)
    TurnTo(core, page + 1);
  else if (page >= 9)
    TurnWithinHand(core);
}

void TutorialRoundEnded(Core& core) { TurnWithinHand(core); }

void TutorialExchangeBegins(Core& core) {
  if (Page(core) == 2) TurnTo(core, 3);
}

void TutorialPlayPrompt(Core& core) { TurnWithinHand(core); }

void TutorialLastTrick(Core& core) {
  if (Page(core) == kTutorialSecondHandPage - 1) TurnTo(core, kTutorialSecondHandPage);
}

void TutorialHandScored(Core& core) {
  const int page = Page(core);
  if (page <= kTutorialOff) return;
  if (page < ClosingPage(page)) TurnTo(core, page + 1);
  if (Page(core) != ClosingPage(page)) return;
  // The closing page asks for a click, then the tutorial goes on.
  core.table->m_iSelected = kSelectNone;
  EngineOf(core).WaitForHumanSelection();
  if (!EngineOf(core).HandInterrupted() && TutorialRuns(core)) StartOrStopTutorial(core);
}

std::string TutorialBidRefusal(Core& core, int bid) {
  const int coach = core.ai->ChooseBid(kSouth);
  if (bid == coach) return "";
  if (coach == kBidPass) return "Sorry, you must pass as shown in the tutorial";
  return "Sorry, you must bid " + std::to_string(coach) + " as shown in the tutorial!  Please try again.";
}

std::string TutorialDiscardRefusal(Core& core, const std::string& selection) {
  const std::string coach = core.ai->ChooseDiscard500();
  const std::vector<std::string> allowed = Split(coach, ',');
  for (const std::string& card : Split(selection, ','))
    if (std::find(allowed.begin(), allowed.end(), Trim(card)) == allowed.end())
      return "Sorry, you must discard the " + coach + " as shown in the tutorial!";
  return "";
}

}  // namespace fh
