// Personality forwarding and the counting helpers.
#include "ai/AIShared.h"

#include <bit>

#include "ai/AIDetail.h"
#include "ai/Bot.h"

namespace fh {

using namespace ai;

// Forwards personality queries to the bot and counts cards by suit and rank for the play rules.
// The constructor registers itself as the game's aiShared, and that is how the play code reaches
// these helpers. The personality getters return 0, kNone or an empty name when no bot is attached.
// The counting helpers use the seat summary's per-suit rank bitmasks when AllRanked holds.
// Otherwise they walk the seat's cards using the effective suit and rank from ESuit and ERank.
clsAIShared::clsAIShared(const AIGame& game) : m_game(game) { m_game.aiShared = this; }

int clsAIShared::GetSkill(int pers) const { return m_game.bot ? m_game.bot->GetSkill(pers) : 0; }
int clsAIShared::GetMemory(int pers) const { return m_game.bot ? m_game.bot->GetMemory(pers) : 0; }
int clsAIShared::GetPredict(int pers) const { return m_game.bot ? m_game.bot->GetPredict(pers) : 0; }
int clsAIShared::GetAggress(int pers) const { return m_game.bot ? m_game.bot->GetAggress(pers) : 0; }
int clsAIShared::FindPerson(const std::string& name) const { return m_game.bot ? m_game.bot->FindPerson(name) : kNone; }
int clsAIShared::GetPers(int seat) const { return m_game.bot ? m_game.bot->GetPers(seat) : 0; }
std::string clsAIShared::GetName(int pers) const { return m_game.bot ? m_game.bot->GetName(pers) : std::string(); }

int clsAIShared::CardCount(int seat, int suit) const { return SuitCards(m_game, seat, suit); }

// Mean effective rank of the seat's cards in a suit, or in all suits; for example, ranks 9 and 11
// give 10. It returns 0 when there are no such cards.
float clsAIShared::SuitMean(int seat, int suit) const {
  if (seat >= 0 && seat <= 3 && AllRanked(SeatOf(m_game, seat))) return MeanRankOf(SeatOf(m_game, seat), suit);
  int n = 0, sum = 0;
  for (int card : CardsOf(m_game, seat))
    if (suit == kAnySuit || ESuit(m_game, card) == suit) {
      ++n;
      sum += ERank(m_game, card);
    }
  return n ? static_cast<float>(sum) / static_cast<float>(n) : 0.0f;
}

int clsAIShared::RankCount(int seat, int rank) const {
  int n = 0;
  for (int card : CardsOf(m_game, seat))
    if (ERank(m_game, card) == rank) ++n;
  return n;
}

// Seat -1 sums seats 0 to 3. Other seats out of range give 0. A single suit is counted from its
// rank bitmask, and suit indexes 0 to 4 are accepted.
int clsAIShared::BelowRankCount(int seat, int suit, int rank) const {
  if (seat == -1) {
    int n = 0;
    for (int s = 0; s < 4; ++s) n += BelowRankCount(s, suit, rank);
    return n;
  }
  if (seat < 0 || seat > 3) return 0;
  const clsHand::SeatSummary& view = SeatOf(m_game, seat);
  if (suit != kAnySuit) return suit >= 0 && suit <= 4 ? std::popcount(RanksBelow(view.ranks[suit], rank)) : 0;
  int n = 0;
  if (AllRanked(view)) {
    for (std::uint32_t ranks : view.ranks) n += std::popcount(RanksBelow(ranks, rank));
    return n;
  }
  for (int card : CardsOf(m_game, seat))
    if (ERank(m_game, card) < rank) ++n;
  return n;
}

// Seat -1 sums only the seats that are playing. For a single suit the bitmask count is used, and
// when that suit is trump, a held joker whose effective suit is another suit is added too.
int clsAIShared::AboveRankCount(int seat, int suit, int rank) const {
  if (seat == -1) {
    int n = 0;
    for (int s = 0; s < 4; ++s)
      if (!m_game.player->IsNotPlaying(s)) n += AboveRankCount(s, suit, rank);
    return n;
  }
  const int trump = Trump(m_game);
  int n = 0;
  if (seat >= 0 && seat <= 3 && AllRanked(SeatOf(m_game, seat))) {
    const clsHand::SeatSummary& view = SeatOf(m_game, seat);
    if (suit == kAnySuit) {
      for (std::uint32_t ranks : view.ranks) n += std::popcount(RanksAbove(ranks, rank));
      return n;
    }
    if (suit >= kDiamonds && suit <= kNoTrump) n = std::popcount(RanksAbove(view.ranks[suit], rank));
    // A joker of another suit counts with the trump suit too.
    if (suit == trump)
      for (int joker : {kLowJoker, kHighJoker})
        if (m_game.hand->HasCardValue(seat, joker) && ESuit(m_game, joker) != suit && ERank(m_game, joker) > rank) ++n;
    return n;
  }
  for (int card : CardsOf(m_game, seat)) {
    const bool inSuit = suit == kAnySuit || ESuit(m_game, card) == suit || (IsJoker(card) && suit == trump);
    if (inSuit && ERank(m_game, card) > rank) ++n;
  }
  return n;
}

int clsAIShared::ShortSuitCount(int seat) const { return seat < 0 ? 0 : ShortestCount(SeatOrNone(m_game, seat)); }

int clsAIShared::LongSuitCount(int seat) const { return seat < 0 ? 0 : LongestCount(SeatOrNone(m_game, seat)); }

int clsAIShared::LongestSuit(int seat) const { return seat < 0 ? kNone : LongestSuitOf(SeatOrNone(m_game, seat)); }

int clsAIShared::LongestSuitDealt(int seat) const {
  return seat < 0 ? kNone : LongestDealtOf(m_game, seat, SeatOrNone(m_game, seat));
}

// Skips the trump suit. On equal counts the later suit wins, so counts 2, 1, 1 give the third
// suit. Between two voids, the later one replaces the earlier only if it has never been led.
int clsAIShared::ShortestSuit(int seat) const {
  if (seat < 0) return kNone;
  const int trump = Trump(m_game);
  int best = kNone, bestCount = 99;
  for (int s = 0; s < 4; ++s) {
    if (s == trump) continue;
    const int c = CountedSuit(m_game, seat, s);
    if (c > bestCount) continue;
    // Of two voids, keep the one already chosen unless this one was never led.
    if (c == 0 && bestCount == 0 && m_game.playfield->SuitRounds(s) > 0) continue;
    best = s;
    bestCount = c;
  }
  return best;
}

int clsAIShared::SuitCountsInRange(int seat, int min, int max) const {
  if (seat < 0) return 0;
  // Before round 2, counts come from SuitCountNoTrump instead of CountedSuit.
  const bool early = m_game.playfield->GetRound() < 2;
  int n = 0;
  for (int s = 0; s < 4; ++s) {
    const int c = early ? m_game.hand->SuitCountNoTrump(seat, s) : CountedSuit(m_game, seat, s);
    if (c >= min && c <= max) ++n;
  }
  return n;
}

bool clsAIShared::IsOnlySuitLeft(int seat, int suit) const {
  if (seat < 0 || suit == kAnySuit || suit == kNone) return false;
  const SeatCards cards = CardsOf(m_game, seat);
  // An empty hand never counts as holding only one suit.
  if (cards.count == 0) return false;
  for (int card : cards)
    if (ESuit(m_game, card) != suit) return false;
  return true;
}

// Among non-trump suits with at least one card including the kitty, returns the one with the
// fewest cards. Ties go to the suit with the higher top card, and kDiamonds is returned when no
// suit qualifies.
int clsAIShared::ShortestNonVoidSuitInKitty() const {
  const int trump = Trump(m_game);
  int best = kNone, bestCount = 99, bestTop = -99;
  for (int s = 0; s < 4; ++s) {
    if (s == trump) continue;
    const int c = m_game.hand->SuitCountWithKitty(s);
    if (c < 1) continue;
    const int top = ERank(m_game, PickHighRankWithKitty(s));
    if (c < bestCount || (c == bestCount && top > bestTop)) {
      best = s;
      bestCount = c;
      bestTop = top;
    }
  }
  return best == kNone ? kDiamonds : best;
}

std::string clsAIShared::SingletonEtc(int n) {
  switch (n) {
    case 0:
      return "void";
    case 1:
      return "singleton";
    case 2:
      return "doubleton";
    case 3:
      return "tripleton";
    default:
      // For example, 5 gives "from 5-card suit".
      return "from " + std::to_string(n) + "-card suit";
  }
}

}  // namespace fh
