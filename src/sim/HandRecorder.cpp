/*
 * Records each deal as a HandRecord by following the game's display calls. ShowTurnIndicator
 * drives it: when a new hand starts with every hand and the kitty empty, it finishes the previous
 * record and starts a new one, then captures the cards once they appear, the contract at the first
 * pass or trick phase, and the suit declared for a led joker. Finish fills in bids, discards,
 * tricks, taken counts and score changes, hands the record to onRecord and drops it, and GameOver
 * calls it with the winner. ToJson writes a record, with an optional double-dummy analysis, as one
 * JSON object.
 */
#include "cards/Vocabulary.h"
#include "sim/HandRecorder.h"

#include "cards/CardModel.h"
#include "cards/Deck.h"
#include "cards/Hand.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "platform/core/TextUtil.h"
#include "players/Player.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"
#include "sim/HandAnalysis.h"

namespace fh::sim {
namespace {

std::string Quote(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          static const char* hex = "0123456789abcdef";
          out += "\\u00";
          out += hex[(c >> 4) & 0xf];
          out += hex[c & 0xf];
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::string SeatLetter(int seat) { return GetSeatName(seat).substr(0, 1); }
// Empty text is written as JSON null.
std::string OrNull(const std::string& text) { return text.empty() ? "null" : Quote(text); }
// Switches are written as the strings "Y" and "N", not as JSON booleans.
std::string YesNo(bool on) { return on ? "\"Y\"" : "\"N\""; }

std::string Cards(const std::vector<int>& cards) {
  std::string out = "[";
  for (size_t i = 0; i < cards.size(); ++i) {
    if (i) out += ',';
    out += Quote(GetCardText(cards[i]));
  }
  return out + "]";
}

std::string Numbers(const std::vector<std::pair<std::string, int>>& values) {
  std::string out = "{";
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) out += ',';
    out += Quote(values[i].first);
    out += ':';
    out += std::to_string(values[i].second);
  }
  return out + "}";
}

// Each value is already valid JSON, so the loop below writes it unquoted; the keys come out in
// this fixed order.
std::string RulesJson(const clsScorecard& sc) {
  const std::pair<const char*, std::string> rules[] = {
      {"Team", YesNo(sc.m_flgIsTeams)},
      {"Bid", YesNo(sc.IsBid())},
      {"CD", std::to_string(sc.GetCardsInDeck())},
      {"CH", std::to_string(sc.GetCardsInHand())},
      {"Jk", std::to_string(sc.m_iJokers)},
      {"BM", Quote(sc.GetBidMode())},
      {"RB", Quote(sc.GetWhoRebids())},
      // The combined keys name one of several choices; the switches under
      // them show every combination.
      {"Mis", Quote(sc.GetMisereChoice())},
      {"M", YesNo(sc.IsMisereOK())},
      {"M7", YesNo(sc.GetMisereAfter7())},
      {"OM", YesNo(sc.IsOpenMisereOK())},
      {"O8", YesNo(sc.GetOpenMisereAfter8())},
      {"Redeal", Quote(sc.GetRedealChoice())},
      {"Ink", YesNo(sc.IsInkle())},
      {"FH", YesNo(sc.IsFarmersHand())},
      {"SD", YesNo(sc.IsScrewDealer())},
      {"NT", YesNo(sc.IsNoTrumpOk())},
      {"8S", YesNo(sc.Get8SpadesOutbidsMisere())},
      {"DJ", Quote(sc.GetJokerDeclareChoice())},
      {"Aus", YesNo(sc.IsAustralian())},
      {"Am", YesNo(sc.IsAmerican())},
      {"PFT", std::to_string(sc.GetPointsForTrick())},
      {"MSD", std::to_string(sc.GetMaxScoreFromDefense())},
      {"PtOM", std::to_string(sc.GetPointsforOpenMisere())},
      {"SB", std::to_string(sc.m_iSlamBonus)},
      {"MWC", YesNo(sc.GetMustWinContractToWin())},
      {"Neg", std::to_string(sc.m_iNegGameEndScore)},
      {"G", std::to_string(sc.m_iGameEndScore)},
      {"Hands", std::to_string(sc.m_iGameHandLimit)},
      {"RRd", Quote(sc.GetRailroadChoice())},
      {"S", YesNo(sc.IsSlams())},
      {"L", YesNo(sc.IsLaps())},
      {"Hcap", std::to_string(sc.m_iHandicapPoints)},
  };
  std::string out = "{";
  bool first = true;
  for (const auto& [key, value] : rules) {
    if (!first) out += ',';
    out += Quote(key);
    out += ':';
    out += value;
    first = false;
  }
  return out + "}";
}

}  // namespace

// A side becomes "NS" or "WE", a seat its initial, and anything else, kNone included, an empty
// name.
std::string HandRecorder::SideName(int side) const {
  if (side == kSideNorthSouth) return "NS";
  if (side == kSideWestEast) return "WE";
  return side >= 0 && side < kSeatCount ? SeatLetter(side) : std::string();
}

void HandRecorder::StartDeal() {
  clsScorecard& sc = *m_core->scorecard;
  HandRecord record;
  record.game = m_game;
  record.hand = sc.GetHandNumInGame();
  record.dealer = m_core->player->GetDealer();
  record.rules = RulesJson(sc);
  for (int seat = 0; seat < 4; ++seat)
    if (!m_core->player->IsNotPlaying(seat)) record.playing.push_back(seat);
  // These are the baselines that Finish subtracts to get the hand's points. In partnerships, slot
  // 0 holds North/South and the later slots hold West/East.
  for (int i = 0; i < kSeatCount; ++i)
    m_scoresBefore[i] = sc.GetScore(sc.m_flgIsTeams ? (i == 0 ? kSideNorthSouth : kSideWestEast) : i);
  m_record = record;
  // Clearing the flags makes the deal, contract and Farmer's hand be caught once each for the new
  // record.
  m_captured = m_contracted = m_farmers = false;
  m_jokerSuits.fill(kNone);
}

void HandRecorder::CaptureDeal(bool fromCurrentHands) {
  clsHand& hand = *m_core->hand;
  for (int seat : m_record->playing) {
    std::vector<int>& cards = m_record->dealt[seat];
    cards.clear();
    // Dealt cards are read from the first ten dealt slots, while the current hands are read across
    // every slot; empty slots are skipped either way.
    for (int slot = 0; slot < (fromCurrentHands ? clsHand::kMaxCardsInHand : 10); ++slot) {
      const int card = fromCurrentHands ? hand.GetCard(seat, slot) : hand.GetCardDealt(seat, slot);
      if (card != kNoCard) cards.push_back(card);
    }
  }
  m_record->kitty.clear();
  for (int slot = 0; slot < hand.GetKittySize(); ++slot) {
    const int card = hand.GetKittyCard(slot);
    if (card != kNoCard) m_record->kitty.push_back(card);
  }
  m_record->dealNumber = m_core->deck->GetDealNumber();
  m_captured = true;
}

void HandRecorder::CaptureContract() {
  clsTrickcard& tc = *m_core->trickcard;
  m_record->maker = tc.GetMaker();
  // Without a maker, the contract is kNone and its text empty.
  m_record->contract = m_record->maker >= 0 ? tc.GetBid(m_record->maker) : kBidNone;
  m_record->contractText = m_record->maker >= 0 ? tc.BidHistoryEntry(m_record->contract) : std::string();
  m_record->trump = tc.m_iTrumpsuit;
  m_record->alone = tc.GetGoAlone();
  m_contracted = true;
}

void HandRecorder::ShowTurnIndicator(int /*seat*/) {
  if (!m_core) return;
  clsHand& hand = *m_core->hand;
  const GameState state = m_core->engine->m_GameState;
  // True only when the kitty and all four hands hold no cards.
  const auto empty = [&] {
    if (hand.CountCardsKitty() != 0) return false;
    for (int seat = 0; seat < 4; ++seat)
      if (hand.CountCards(seat) != 0) return false;
    return true;
  };
  if (state == GameState::NewHand) {
    if (empty()) {
      // A new deal: the hand before it is complete.
      if (m_record) Finish(false, kNone);
      // If onDeal returns false, no record is started, and every later call returns early until
      // the next new hand.
      if (!onDeal || onDeal()) StartDeal();
      return;
    }
    if (m_record && !m_captured) CaptureDeal(false);
    return;
  }
  if (!m_record) return;
  if (!m_captured && !empty()) CaptureDeal(false);
  if ((state == GameState::NewPass || state == GameState::NewTrick) && !m_contracted) CaptureContract();
  // A joker's declared suit is kept only in No Trump, when the joker led the trick and is still
  // the only card played. Rounds outside 1..16 and suits outside 0..3 are not kept.
  if (state == GameState::NewTrick && m_record->trump == kNoTrump) {
    const clsPlayfield& pf = *m_core->playfield;
    const int jokerSuit = m_core->trickcard->m_iJokerSuit;
    if (jokerSuit >= 0 && jokerSuit <= 3 && pf.PlayedCards() == 1 && pf.GetRound() >= 1 && pf.GetRound() <= 16) {
      const int led = pf.GetCard(pf.TrickLeader());
      if (led == kLowJoker || led == kHighJoker) m_jokerSuits[pf.GetRound()] = jokerSuit;
    }
  }
}

void HandRecorder::SetStatusPrompt(const std::string& text) {
  // A Farmer's hand is caught from the prompt text, and the deal is read from the cards now held.
  if (m_record && text.find("has a Farmer's hand") != std::string::npos) {
    m_farmers = true;
    if (!m_captured) CaptureDeal(true);
  }
}

void HandRecorder::SetStatbarText(const std::string& text) { SetStatusPrompt(text); }

int HandRecorder::ShowMessage(const std::string& /*text*/, int buttons, const std::string& /*caption*/) {
  // Yes/no prompts are answered Yes and every other prompt OK.
  return buttons == kButtonsYesNo || buttons == kButtonsYesNoCancel ? kAnswerYes : kAnswerOk;
}

void HandRecorder::GameOver(int winner) {
  if (m_record) Finish(true, winner);
}

void HandRecorder::Finish(bool gameOver, int winner) {
  HandRecord& r = *m_record;
  clsScorecard& sc = *m_core->scorecard;
  clsTrickcard& tc = *m_core->trickcard;
  clsHand& hand = *m_core->hand;
  const clsPlayfield& pf = *m_core->playfield;
  if (!m_captured) CaptureDeal(false);

  // A hand counts as played only if a contract was caught with a maker.
  const bool played = m_contracted && r.maker >= 0;
  if (!played) {
    r.maker = r.contract = r.trump = r.alone = kNone;
    r.contractText.clear();
    // The reason for a redeal is picked in order: Farmer's hand, then an empty bid history, then
    // inkle.
    if (m_farmers) {
      r.redeal = "farmers hand";
    } else if (tc.GetBidHistory().empty()) {
      r.redeal = "all passed";
      // The record forgets an auction that everybody passed.
      r.bids = "P,P,P,P,";
    } else {
      r.redeal = "inkle";
    }
    if (r.bids.empty()) r.bids = tc.GetBidHistory();
  } else {
    r.bids = tc.GetBidHistory();
    // The maker's discards are parsed from the comma-separated passed-cards text, and pieces that
    // name no card are dropped.
    for (const std::string& text : Split(hand.GetCardsPassedBufferString(r.maker), ',')) {
      const int card = CardFromText(Trim(text));
      if (card != kNoCard) r.discards.push_back(card);
    }
    // Only rounds before the playfield's current round are stored, at most 16.
    for (int round = 1; round < pf.GetRound() && round <= 16; ++round) {
      HandRecord::Trick trick;
      trick.leader = pf.GetLeader(round);
      // Plays run from the leader round the table, and seats with no card in the trick are
      // skipped.
      for (int k = 0, seat = trick.leader; k < 4 && seat >= 0; ++k, seat = (seat + 1) % 4) {
        const int card = pf.GetHistory(round, seat);
        if (card != kNoCard) trick.plays.emplace_back(seat, card);
      }
      trick.jokerSuit = m_jokerSuits[round];
      trick.winner = pf.GetWinner(round);
      r.tricks.push_back(trick);
    }
    for (int seat = 0; seat < 4; ++seat) r.taken[seat] = tc.GetTaken(seat);
    // Up to eight score lines are kept, and blank lines are left out.
    for (int line = 0; line < 8; ++line)
      if (!sc.GetScoreText(line).empty()) r.result.push_back(sc.GetScoreText(line));
  }

  if (sc.m_flgIsTeams) {
    const int ns = sc.GetScore(kSideNorthSouth), we = sc.GetScore(kSideWestEast);
    // Points are the change in score since StartDeal.
    r.points = {{"NS", ns - m_scoresBefore[0]}, {"WE", we - m_scoresBefore[1]}};
    r.scores = {{"NS", ns}, {"WE", we}};
  } else {
    for (int seat : r.playing) {
      r.points.emplace_back(SeatLetter(seat), sc.GetScore(seat) - m_scoresBefore[seat]);
      r.scores.emplace_back(SeatLetter(seat), sc.GetScore(seat));
    }
  }
  r.gameOver = gameOver;
  r.winner = gameOver ? SideName(winner) : std::string();
  if (onRecord) onRecord(r);
  // Dropping the record makes later calls do nothing until the next deal starts.
  m_record.reset();
}

std::string HandRecorder::ToJson(const HandRecord& r, const std::optional<HandAnalysis>* analysis) {
  // With no analysis pointer, the dd keys are left out. A pointer to an empty analysis writes
  // "dd_tricks":null and no per-trick values.
  const HandAnalysis* dd = analysis && analysis->has_value() ? &**analysis : nullptr;
  const auto seatOrNull = [](int seat) { return seat >= 0 && seat <= 3 ? Quote(SeatLetter(seat)) : "null"; };
  std::string out = "{";
  out += "\"game\":" + std::to_string(r.game);
  out += ",\"hand\":" + std::to_string(r.hand);
  out += ",\"dealer\":" + seatOrNull(r.dealer);
  out += ",\"deal_number\":" + std::to_string(r.dealNumber);
  out += ",\"rules\":" + r.rules;
  out += ",\"playing\":[";
  for (size_t i = 0; i < r.playing.size(); ++i) {
    if (i) out += ',';
    out += Quote(SeatLetter(r.playing[i]));
  }
  out += "],\"dealt\":{";
  for (size_t i = 0; i < r.playing.size(); ++i) {
    if (i) out += ',';
    out += Quote(SeatLetter(r.playing[i]));
    out += ':';
    out += Cards(r.dealt[r.playing[i]]);
  }
  out += "},\"kitty\":" + Cards(r.kitty);
  out += ",\"bids\":" + Quote(r.bids);
  out += ",\"redeal\":" + OrNull(r.redeal);
  out += ",\"maker\":" + seatOrNull(r.maker);
  out += ",\"contract\":" + OrNull(r.contractText);
  out += ",\"trump\":" + (r.trump == kNone ? std::string("null") : Quote(GetSuitLetter(r.trump)));
  out += ",\"alone\":" + seatOrNull(r.alone);
  out += ",\"discards\":" + Cards(r.discards);
  if (analysis) out += ",\"dd_tricks\":" + (dd ? std::to_string(dd->makerTricks) : std::string("null"));
  out += ",\"tricks\":[";
  for (size_t t = 0; t < r.tricks.size(); ++t) {
    const HandRecord::Trick& trick = r.tricks[t];
    if (t) out += ',';
    out += "{\"leader\":";
    out += seatOrNull(trick.leader);
    out += ",\"plays\":[";
    for (size_t p = 0; p < trick.plays.size(); ++p) {
      if (p) out += ',';
      out += '[';
      out += Quote(SeatLetter(trick.plays[p].first));
      out += ',';
      out += Quote(GetCardText(trick.plays[p].second));
      out += ']';
    }
    // When per-play values follow, the plays array is closed here; otherwise the bracket that
    // opens the next line closes it.
    if (dd && t < dd->tricks.size()) {
      out += "],\"dd\":[";
      const auto& values = dd->tricks[t];
      for (size_t p = 0; p < values.size(); ++p) {
        if (p) out += ',';
        out += '[' + std::to_string(values[p].first) + ',' + std::to_string(values[p].second) + ']';
      }
    }
    out += "],\"joker_suit\":" + (trick.jokerSuit >= 0 ? Quote(GetSuitLetter(trick.jokerSuit)) : "null");
    out += ",\"winner\":" + seatOrNull(trick.winner) + "}";
  }
  out += "],\"taken\":{";
  // Taken counts are written only for the playing seats.
  for (size_t i = 0; i < r.playing.size(); ++i) {
    if (i) out += ',';
    out += Quote(SeatLetter(r.playing[i]));
    out += ':';
    out += std::to_string(r.taken[r.playing[i]]);
  }
  out += "},\"points\":" + Numbers(r.points);
  out += ",\"scores\":" + Numbers(r.scores);
  out += ",\"result\":[";
  for (size_t i = 0; i < r.result.size(); ++i) {
    if (i) out += ',';
    out += Quote(r.result[i]);
  }
  out += "],\"game_over\":" + std::string(r.gameOver ? "true" : "false");
  out += ",\"winner\":" + OrNull(r.winner);
  return out + "}";
}

}  // namespace fh::sim
