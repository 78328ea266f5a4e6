// One game: hands until the game-end decision says it is over, restarting
// whenever a new game is asked for.
#include <algorithm>
#include <string>

#include "ai/AIShared.h"
#include "flow/Difficulty.h"
#include "cards/Hand.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/PlayerNames.h"
#include "flow/SavedGames.h"
#include "flow/Table.h"
#include "flow/Tutorial.h"
#include "platform/core/Host.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/TextUtil.h"
#include "players/Player.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "rules/Statistics.h"
#include "rules/Trickcard.h"

namespace fh {

// The outer loop redoes the game setup each time a hand ends with a new game asked for. It returns
// only when a game is over or the program is shutting down.
void clsEngine::NewGame() {
  for (;;) {
    // 1.
    m_core.table->RefreshView();
    m_core.player->m_iPiesLeft = 20;
    m_flgReplayToRound = false;
    // 2.
    if (m_flgShuttingDown) return;
    // 3.
    m_GameState = GameState::NewGame;
    m_flgNewGame = false;
    m_flgPlayout = false;
    m_flgPlayoutGame = false;
    // The playout flags cleared just above are raised again at once when the computer is to play
    // whole games.
    RaiseAutoPlayout();
    StopHinting();
    m_posForcePlay = m_iForcePlayCard = kNone;
    // 4.
    if (!m_flgSuperRebid && !m_flgReplayToRound) {
      // A super rebid plays the same cards again, so the score stands.
      m_core.scorecard->ResetScore();
      m_core.table->RefreshView();
    }
    // 5.
    ShowBidGrid(false);
    m_core.trickcard->SetAllTaken(0, 0, 0, 0);
    m_core.trickcard->SetAllBids(kBidNone, kBidNone, kBidNone, kBidNone);
    m_core.aiShared->m_strHintCards.clear();
    m_core.playfield->SetCards(kNoCard, kNoCard, kNoCard, kNoCard);
    m_core.player->SetNotPlayingFlags();
    m_core.trickcard->SetGoAlone(kNone);
    // 6. The first game of a run goes on with the game the last run left,
    // unless the main menu asked for a new one: that one is played under the
    // rules the last run kept (there is no choice of variation yet).
    if (m_flgSuperRebid || (m_iTutorialStep == 0 && m_flgFirstGame && !m_flgMenuNewGame))
      LoadAutoSavedGame(m_core);
    m_flgFirstGame = false;
    m_flgMenuNewGame = false;
    // 7. The level shown follows whoever is seated for this game.
    calcDifficulty(m_core);
    // 8.
    LoadTutorialHand(m_core);
    // 9. The hand loop.
    GameEnd end;
    // The end decision is tested at the top of the next pass, so the hand counters below still
    // advance after the deciding hand. A new-game flag leaves without EndOfGame, and the outer
    // loop starts over.
    for (;;) {
      if (end.over) {
        m_GameState = GameState::GameOver;
        EndOfGame(end.winner, end.score, end.otherScore, end.reason);
        return;
      }
      NewHand();
      if (m_flgNewGame) break;
      if (m_flgShuttingDown) return;
      end = DecideGameEnd();
      const int hand = m_core.scorecard->GetHandNumInGame() + 1;
      // After hand 3 of the game, for example, both the hand number and the most hands played
      // become 4.
      m_core.scorecard->SetHandNumInGame(hand);
      m_core.scorecard->SetMaxHandsPlayed(hand);
    }
  }
}

// In teams the two side scores are compared. Solo, the human is seat 0 and otherScore is the best
// of seats 1 to 3 still playing. For example, South 120, seat 1 80, seat 2 out and seat 3 150 give
// score 120 and otherScore 150. With all three out, otherScore stays -32768.
clsEngine::GameEnd clsEngine::DecideGameEnd() {
  clsScorecard& sc = *m_core.scorecard;
  GameEnd end;
  // The messages that explain why a tied game goes on are not shown while
  // the computer plays the game out.
  const clsScorecard::GameOverCheck check = sc.IsGameOver();
  if (!m_flgPlayoutGame)
    for (const std::string& text : check.tieMessages) ShowMessage(text);
  end.over = check.over;
  end.reason = sc.GetGameEndReason();
  end.winner = sc.GetWinner(false);
  if (sc.m_flgIsTeams) {
    end.score = sc.GetScore(kSideNorthSouth);
    end.otherScore = sc.GetScore(kSideWestEast);
    return end;
  }
  end.score = sc.GetScore(0);
  end.otherScore = -32768;
  for (int seat = 1; seat <= 3; ++seat)
    if (!m_core.player->IsNotPlaying(seat)) end.otherScore = std::max(end.otherScore, sc.GetScore(seat));
  return end;
}

// The scores passed in are not used; the text reads them again from the score card. Counts are
// read from the settings under the trimmed profile name, updated, and written and flushed before
// the notice is shown.
void clsEngine::EndOfGame(int winner, int score, int otherScore, const std::string& reason) {
  (void)score;
  (void)otherScore;
  m_iLastWinner = winner;
  clsScorecard& sc = *m_core.scorecard;
  clsPlayer& pl = *m_core.player;
  SettingsStore& store = m_core.host.Settings();
  const std::string profile = Trim(pl.GetMyOfflineName());
  const SeatNames names = PlayerNames(pl);
  auto readCount = [&](const std::string& suffix) {
    return ReadStatistic(store, profile + suffix);
  };
  int wins = readCount("-Wins");
  int losses = readCount("-Losses");
  int played = readCount("-GamesPlayed");

  const bool handLimit = reason == "handlimit";
  const std::string lineBreak = "\r\n";
  WinnerNotice notice;
  std::string& text = notice.text;
  bool humanWon = false;
  if (sc.m_flgIsTeams) {
    humanWon = winner == kSideNorthSouth;
    const int loser = humanWon ? kSideWestEast : kSideNorthSouth;
    const int ws = sc.GetScore(winner), ls = sc.GetScore(loser);
    // Sound event 1 is played when the human's side won and 2 when it lost, except in a computer
    // playout.
    if (!m_flgPlayoutGame) m_core.host.PlaySoundEvent(humanWon ? 1 : 2);
    text = "  " + sc.GetName(winner, names) + " won this game " + std::to_string(ws) + " to " + std::to_string(ls);
    notice.longForm = true;
    // The suffix explains how the game ended. The first case is the losing side at or below the
    // negative end score while the winner had not reached the target. The second is the hand
    // limit. Otherwise a plain "!" keeps the short notice.
    if (sc.m_iNegGameEndScore != kNone && ls <= sc.m_iNegGameEndScore && ws < sc.m_iGameEndScore) {
      text += " (below " + std::to_string(sc.m_iNegGameEndScore) + ")!";
    } else if (handLimit) {
      text += " (" + std::to_string(sc.GetMaxHands()) + "-hand limit)!";
    } else {
      text += "!";
      notice.longForm = false;
    }
    // A shut-out loser (score 0) under the slams rule counts twice: 2 wins or 2 losses.
    const int bonus = (ls == 0 && sc.IsSlams()) ? 1 : 0;
    if (humanWon)
      wins += 1 + bonus;
    else
      losses += 1 + bonus;
  } else {
    humanWon = winner == 0;
    if (!m_flgPlayoutGame) m_core.host.PlaySoundEvent(humanWon ? 1 : 2);
    if (humanWon) {
      text = "  " + names[kSouth] + " won this game" + lineBreak + std::to_string(sc.GetScore(0)) + " to ";
      if (!pl.IsNotPlaying(1)) text += std::to_string(sc.GetScore(1));
      // With seats 1 and 3 playing and seat 2 out, South's 120 against 80 and 95 reads "120 to 80
      // and 95!".
      if (!pl.IsNotPlaying(2)) text += (pl.IsNotPlaying(1) ? "" : ", ") + std::to_string(sc.GetScore(2));
      if (!pl.IsNotPlaying(3)) text += " and " + std::to_string(sc.GetScore(3));
      text += "!";
      ++wins;
    } else {
      text = "  " + sc.GetName(winner, names) + " won this game " + std::to_string(sc.GetScore(winner)) +
             " to your " + std::to_string(sc.GetScore(0)) + "!";
      ++losses;
    }
    // The hand-limit note appears only when the winner had not reached the game-end score.
    if (handLimit && sc.GetScore(winner) < sc.m_iGameEndScore) {
      text += " (" + std::to_string(sc.GetMaxHands()) + "-hand limit)";
      notice.longForm = true;
    }
  }
  if (text.find(lineBreak) == std::string::npos) {
    const std::string at = "won this game ";
    // The notice always ends up on two lines. "  West won this game 90 to 70!" becomes "  West won
    // this game \r\n90 to 70!".
    if (size_t pos = text.find(at); pos != std::string::npos) text.insert(pos + at.size(), lineBreak);
  }

  // Games played are never fewer than wins plus losses, which the slam bonus can push up by two.
  played = std::max(played, wins + losses);
  store.SaveSetting("Statistics", profile + "-Wins", std::to_string(wins));
  store.SaveSetting("Statistics", profile + "-Losses", std::to_string(losses));
  store.SaveSetting("Statistics", profile + "-GamesPlayed", std::to_string(played));

  auto tally = [&](int seat, const std::string& kind) {
    // Each tally key is the profile, then the kind, then the personality number of the computer
    // player at that seat.
    const std::string key = profile + kind + std::to_string(m_core.aiShared->GetPers(seat));
    CountStatistic(store, key);
  };
  if (humanWon) {
    if (!pl.IsNotPlaying(1)) tally(1, "-WonTo");
    if (!pl.IsNotPlaying(3)) tally(3, "-WonTo");
    // In teams seat 2 is the human's partner, so it is not counted as beaten.
    if (!sc.m_flgIsTeams && !pl.IsNotPlaying(2)) tally(2, "-WonTo");
  } else {
    // A West-East side win counts a loss to both of its seats.
    if (winner == 1 || winner == kSideWestEast) tally(1, "-LostTo");
    if (winner == 3 || winner == kSideWestEast) tally(3, "-LostTo");
    if (winner == 2) tally(2, "-LostTo");
  }
  // The game's records reach the disk before anything else can go wrong.
  store.Flush();

  // In a computer playout the statistics above are still recorded, but no notice is shown.
  if (m_flgPlayoutGame) return;
  notice.record = profile + " has now won " + std::to_string(wins) + " out of " + std::to_string(wins + losses) +
                  " solo games.";
  m_core.host.ShowWinner(notice);
}

void clsEngine::EndReplayToRound() {
  m_flgReplayToRound = false;
  m_flgPlayout = m_flgWasPlayout;
  m_flgPlayoutGame = m_flgWasPlayoutGame;
  // The saved copies are cleared so a later end of replay cannot bring back stale playout
  // settings.
  m_flgWasPlayout = m_flgWasPlayoutGame = false;
  m_core.table->SetStatusPrompt("");
  m_core.hand->SortHands();
  m_core.table->RefreshView();
}

}  // namespace fh
