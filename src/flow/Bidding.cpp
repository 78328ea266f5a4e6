// The auction: each seat calls in turn from the dealer's left until the bid
// mode and rebid rule say it is over; all passes and inkle auctions redeal.
#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <vector>

#include "ai/AIEuchre.h"
#include "ai/AIShared.h"
#include "cards/CardModel.h"
#include "cards/Hand.h"
#include "flow/Champion.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "flow/Tutorial.h"
#include "platform/core/Host.h"
#include "platform/core/TextUtil.h"
#include "players/Player.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"

namespace fh {

namespace {
constexpr int kSevenSpades = 140;
constexpr int kTenNoTrump = 520;

std::vector<std::string> HistoryEntries(const std::string& history) {
  std::vector<std::string> entries;
  for (const std::string& entry : Split(history, ','))
    if (!entry.empty()) entries.push_back(entry);
  return entries;
}

// The call recorded at `index` of the history; a pass past its end.
int RecordedCall(const clsTrickcard& tc, int index) {
  const std::vector<std::string> entries = HistoryEntries(tc.GetBidHistory());
  const size_t at = static_cast<size_t>(index);
  return at < entries.size() ? tc.ConvertStringToBidValue(entries[at]) : kBidPass;
}

// True when the last `count` (at most four) calls of the history are
// passes. Read in place: it is asked after every call.
bool EndsWithPasses(std::string_view history, size_t count) {
  std::array<std::string_view, 4> last;
  size_t calls = 0;
  for (size_t start = 0;;) {
    const size_t comma = history.find(',', start);
    const std::string_view entry = history.substr(start, comma == std::string_view::npos ? comma : comma - start);
    if (!entry.empty()) last[calls++ % last.size()] = entry;
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (calls < count) return false;
  for (size_t i = 0; i < count; ++i)
    if (last[(calls - 1 - i) % last.size()] != "P") return false;
  return true;
}
}  // namespace

void clsEngine::ShowBidGrid(bool shown) {
  if (m_core.table->m_flgBidGridShown == shown) return;
  m_core.table->m_flgBidGridShown = shown;
  m_core.table->RefreshView();
}

bool clsEngine::IsHumanStyle(int seat) const { return m_core.player->GetStyle(seat) < kStyleNone; }

bool clsEngine::InPlayout() const { return m_flgPlayout || m_flgPlayoutGame; }

void clsEngine::NewBid() {
  clsHand& hand = *m_core.hand;
  clsPlayer& pl = *m_core.player;
  clsTrickcard& tc = *m_core.trickcard;
  clsScorecard& sc = *m_core.scorecard;
  clsTable& table = *m_core.table;
  // 1.
  if (m_flgReplayHand) return;
  m_GameState = GameState::NewHand;
  if (m_flgRebidHand) {
    // The auction starts again with the cards as dealt: a rebid may come after
    // the kitty was taken up or cards were played.
    hand.RestoreCards();
    tc.SetTrumpsuit(kNone);
    hand.SortHands();
  }
  m_flgRebidHand = false;
  if (!m_flgReplayToRound) tc.ResetBidHistory();
  // 2.
  if (!m_flgPlayoutGame) m_flgPlayout = false;
  // 3.
  ShowBidGrid(false);
  m_iHintBidToSave = kBidNone;
  m_flgHintBidAsked = false;
  m_iReplayBidIndex = 0;
  tc.SetTrumpsuit(kNone);
  tc.SetGoAlone(kNone);
  RecomputeSeats();
  tc.SetAllBids(kBidNone, kBidNone, kBidNone, kBidNone);
  m_flgSuperRebid = false;
  tc.SetAllTaken(0, 0, 0, 0);
  if (!m_flgReplayToRound) hand.ResetPassCards();
  m_strPassedCards2.clear();
  m_core.playfield->SetCards(kNoCard, kNoCard, kNoCard, kNoCard);
  if (!InPlayout()) table.SetStatbarText("");
  for (bool& happy : m_flgHappy) happy = false;
  pl.m_iPosTaunting = kNone;
  sc.SetOldScore1("S=" + std::to_string(sc.GetScore(0)) + ", W=" + std::to_string(sc.GetScore(1)) +
                  ", N=" + std::to_string(sc.GetScore(2)) + ", E=" + std::to_string(sc.GetScore(3)));
  const int dealer = pl.GetDealer();
  table.ShowTurnIndicator(pl.NextPlayer(dealer));
  // 4.
  if (m_flgNewGame) return;
  m_flgDoneBidding = false;

  // 5. Rounds until the auction is complete.
  const std::string mode = sc.GetBidMode();
  const bool rebidNone = sc.GetWhoRebids() == "N";
  bool complete = false;
  tc.SetFirstRoundBid(true);
  while (!complete) {
    for (int i = 1; i <= 4; ++i) {
      const int seat = (dealer + i) % 4;
      table.ShowTurnIndicator(seat);
      const int before = tc.GetBid(seat);
      const bool skip = mode == "3T" && (before == kBidPass || complete);
      if (!skip && !pl.IsNotPlaying(seat)) {
        BidHand(seat);
        if (seat == 0) table.RefreshView();
      }
      // The history holds a call for every seat visited, asked or not (a seat
      // sitting out, a seat that passed in "3T"): a replay moves on to the next
      // seat's call here, not in BidHand.
      if (m_flgReplayToRound) ++m_iReplayBidIndex;
      // A turn cut short is no call: the history, which the automatic save at
      // shutdown keeps, holds only calls made.
      if (HandInterrupted()) return;
      const int after = tc.GetBid(seat);
      if (!m_flgReplayToRound) tc.AddBidToHistory(seat, after == before ? kBidPass : after);
      const int high = tc.GetHighBidder();
      if (high != kNone && mode != "1") {
        const std::string& history = tc.GetBidHistory();
        if (!m_flgReplayToRound)
          complete = (rebidNone && EndsWithPasses(history, 3)) || EndsWithPasses(history, 4);
        complete = complete || tc.GetHighestBid(high) == kTenNoTrump;
      }
      // A replayed auction ends with its recorded calls.
      if (m_flgReplayToRound && static_cast<size_t>(m_iReplayBidIndex) >= HistoryEntries(tc.GetBidHistory()).size())
        complete = true;
      if (high != kNone && complete) break;
    }
    tc.SetFirstRoundBid(false);
    TutorialRoundEnded(m_core);
    // 6.
    if (tc.GetHighBidder() == kNone && !m_flgReplayToRound) {
      m_flgDoneBidding = true;
      tc.ResetBidHistory();
      WaitToRedeal("Everyone passed during bidding.  Click here to redeal a new hand...");
      return;
    }
    if (mode == "1") complete = true;
  }

  // 7.
  const int high = tc.GetHighBidder();
  if (high != kNone) {
    const int contract = tc.GetHighestBid(high);
    if (sc.IsInkle() && !m_flgReplayToRound && contract < kSevenSpades) {
      m_flgDoneBidding = true;
      WaitToRedeal("Nobody bid over 6 tricks. Since you are playing with inkle bids, click here to redeal...");
      return;
    }
    tc.SetTrumpsuit(tc.SuitFromBidValue(contract));
  }
  // 8.
  tc.SetAllBids(tc.GetHighestBid(0), tc.GetHighestBid(1), tc.GetHighestBid(2), tc.GetHighestBid(3));
  const int maker = tc.GetMaker();
  const int contract = maker >= 0 ? tc.GetBid(maker) : kBidNone;
  if (tc.GetGoAlone() != kNone && contract != kBidMisere && contract != kBidOpenMisere) tc.SetGoAlone(kNone);
  m_flgDoneBidding = true;
}

void clsEngine::WaitToRedeal(const std::string& prompt) {
  clsTable& table = *m_core.table;
  // Nobody is there to click while the computer plays the game out.
  if (!m_flgPlayoutGame) {
    table.SetStatusPrompt(prompt);
    table.m_iSelected = kSelectNone;
    WaitForHumanSelection();
    table.SetStatusPrompt("");
  }
  if (HandInterrupted()) return;
  clsPlayer& pl = *m_core.player;
  pl.SetDealer(pl.NextPlayer(pl.GetDealer()));
  m_flgRedealHand = true;
}

int clsEngine::ComputerBid(int seat) {
  if (TheChampion().Decides(seat)) {
    std::string reason;
    const int call = TheChampion().ChooseBid(seat, reason);
    if (m_core.trickcard->IsBidValid(call)) return call;
  }
  return m_core.ai->ChooseBid(seat);
}

void clsEngine::BidHand(int seat) {
  clsTable& table = *m_core.table;
  clsTrickcard& tc = *m_core.trickcard;
  // 1.
  table.m_timePauseStart = m_core.host.TickCount();
  int call = kBidNone;
  bool decided = false;
  // 2. A replay takes the call recorded for this seat's turn.
  if (m_flgReplayToRound) {
    call = RecordedCall(tc, m_iReplayBidIndex);
    decided = true;
  }
  // 3. South chooses on the bid grid.
  if (!decided && seat == 0 && !m_flgPlayout && IsHumanStyle(0)) {
    table.SetStatusPrompt("");
    TutorialBidPrompt(m_core);
    ShowBidGrid(true);
    tc.SetBid(0, kBidChoosing);
    table.ShowTurnIndicator(0);
    if (!InPlayout()) m_core.host.PlaySoundEvent(6);
    table.RefreshView();
    AutoHint();
    for (;;) {
      // The tutorial marks the coach's bid on the grid.
      if (m_iTutorialStep != 0) {
        m_core.aiShared->m_iBidHint = m_core.ai->ChooseBid(0);
        m_core.aiShared->m_flgHinting = true;
        table.RefreshView();
      }
      table.m_iSelected = kSelectNone;
      WaitForHumanSelection();
      // Taking back a card or replaying the card play mean nothing while bidding.
      m_flgUndoPlay = m_flgReplayHand = false;
      if (HandInterrupted()) return;
      if (m_flgPlayout || !IsHumanStyle(0)) break;
      const int selected = table.m_iSelected;
      if (selected == kSelectNone) continue;
      if (m_iTutorialStep != 0) {
        if (const std::string refusal = TutorialBidRefusal(m_core, selected); !refusal.empty()) {
          ShowMessage(refusal);
          m_core.host.PlaySoundEvent(9);
          continue;
        }
      }
      if (tc.IsBidValid(selected)) {
        call = selected;
        decided = true;
        if (!InPlayout()) table.SetStatbarText("");
        ShowBidGrid(false);
        break;
      }
      ShowMessage("Sorry, you must choose a bid higher than the current high bid");
    }
  }
  // 4. The computer decides.
  const bool byComputer = !decided;
  if (byComputer) call = ComputerBid(seat);
  // 5.
  ShowBidGrid(false);
  table.SetStatusPrompt("");
  if (!m_flgReplayToRound && m_core.player->m_fltTauntFrequency > 0 && !m_flgPlayoutGame &&
      (call == kBidMisere || call == kBidOpenMisere))
    m_core.host.PlaySoundEvent(17);
  // 6. The coach's bid for South, kept for the statistics of the hand.
  if (seat == 0 && !m_flgHintBidAsked) {
    m_flgHintBidAsked = true;
    // South's seat decides with the coach's personality: when the computer
    // just bid for South, that was the coach's bid.
    const int coach = byComputer && !m_flgReplayToRound ? call : ComputerBid(0);
    if (coach != kBidPass && m_iTutorialStep == 0) m_iHintBidToSave = coach;
  }
  // 7. Pace.
  const bool human = IsHumanStyle(seat) && !(seat == 0 && m_flgPlayout);
  if (!human && m_sngDelaySecs > 0.5f && !m_flgReplayToRound && !m_flgPlayoutGame)
    Pause(table.m_timePauseStart, m_flgPlayout ? m_sngDelaySecs / 12.0 : m_sngDelaySecs / 4.0);
  if (human && m_sngDelaySecs > 0.3f && !m_flgPlayout) m_core.host.PlaySoundEvent(16);
  // 8.
  if (HandInterrupted()) return;
  StopHinting();
  tc.SetBid(seat, call);
  table.RefreshView();
  table.ShowTurnIndicator(m_core.player->NextPlayer(seat));
}

int clsEngine::TypedBidEntry() {
  clsTrickcard& tc = *m_core.trickcard;
  const std::string misere = m_core.scorecard->GetMisereName();
  const std::string answer = m_core.host.InputBox(
      "Please enter your bid. (Pass, 6-10 + Spades or Clubs or Diamonds or Hearts or No Trump, " + misere + ", Open)",
      "Bid", "");
  if (answer.empty()) return kBidNone;

  static const char* const kWords[][2] = {
      {"PASS", "P"},   {"NIL", "0"},    {"BLIND", "B"},    {"NO TRUMP", "NT"}, {"SPADES", "S"}, {"CLUBS", "C"},
      {"DIAMONDS", "D"}, {"HEARTS", "H"}, {"OPEN", "O"}, {"MISERE", "M"},     {"NULLO", "M"},  {"ALONE", "A"}};
  std::string text = ToUpper(answer);
  for (const auto& word : kWords) text = ReplaceAll(text, word[0], word[1]);
  text = ReplaceAll(text, " ", "");

  size_t digits = 0;
  while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
  int tricks = digits > 0 ? static_cast<int>(ToLong(text.substr(0, digits))) : 0;
  std::string rest = text.substr(digits);
  if (!rest.empty() && rest.back() == 'A') rest.pop_back();

  int bid = kBidNone;
  if (rest == "P") {
    bid = kBidPass;
  } else if (rest == "S" || rest == "H" || rest == "C" || rest == "D" || rest == "NT") {
    const int inHand = m_core.hand->CountCards(0);
    if (digits == 0) {
      tricks = static_cast<int>(ToLong(m_core.host.InputBox(
          "Please enter your number of tricks between 6 and " + std::to_string(inHand) + ".", "Tricks", "")));
    }
    if (tricks < 6 || tricks > inHand) {
      ShowMessage("You may only bid between 6 and " + std::to_string(inHand) + " tricks.", kButtonsOk, "Invalid Bid");
      return kBidNone;
    }
    const int suit = rest == "NT" ? kNoTrump : SuitValueFromLetter(rest) / 13;
    bid = tc.CalcBidValue(tricks, suit);
  } else if (rest == "OM" || rest == "O" || rest == "ON") {
    if (!Confirm("Are you sure you want to bid Open " + misere + "?")) return kBidNone;
    bid = kBidOpenMisere;
  } else if (rest == "M" || rest == "N") {
    if (!Confirm("Are you sure you want to bid " + misere + "?")) return kBidNone;
    bid = kBidMisere;
  } else {
    ShowMessage("Sorry, I didn't understand your bid.  Please try again.");
    return kBidNone;
  }
  m_core.table->m_iSelected = bid;
  m_core.table->m_flgNotSelected = false;
  return bid;
}

}  // namespace fh
