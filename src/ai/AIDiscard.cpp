// The maker's kitty exchange: which cards to put back.
#include "ai/AIDetail.h"
#include "ai/AIEuchre.h"
#include "ai/AIShared.h"
#include "cards/Deck.h"

namespace fh {

using namespace ai;

namespace {

// The discards chosen so far (the cards of the pass selection).
int ChosenDiscards(const clsHand& hand) {
  // Counts the filled pass-selection slots, so the discard choosers know how many of the
  // kitty-size discards are still to be picked.
  int chosen = 0;
  for (int slot = 0; slot < clsHand::kMaxKitty; ++slot)
    if (hand.GetPassSelections(slot) != kNoCard) ++chosen;
  return chosen;
}
}  // namespace

void clsAIEuchre::UnHideMakerCards(int maker) {
  clsHand& hand = *m_game.hand;
  hand.UnHideAllCards(maker);
  hand.UnHideKitty(false);
  // The discards chosen so far stay out of the choice.
  for (int slot = 0; slot < clsHand::kMaxKitty; ++slot) {
    const int card = hand.GetPassSelections(slot);
    if (card >= 0 && card <= kHighJoker) hand.HideCardWithKitty(card);
  }
}

// Picks as many discards as the kitty holds, one at a time, and returns them as card texts joined
// by commas; the caller's selection is saved and cleared first so it cannot hide any cards during
// the choice.
std::string clsAIEuchre::ChooseDiscard500() {
  clsHand& hand = *m_game.hand;
  clsAIShared& sh = *m_game.aiShared;
  const int maker = m_game.trickcard->GetMaker();
  if (maker < 0) return std::string();
  sh.StartDecision(maker);
  const std::string remembered = hand.GetPassSelectionString();
  hand.SetPassSelectionString("");
  hand.UnHideAllCards(maker);
  hand.UnHideKitty(true);

  std::string result;
  const int size = hand.GetKittySize();
  // For a kitty of 3 the hints join as "first; second; and third": "; " is added while two or more
  // picks remain, "; and " when one remains. A kNoCard pick ends the loop early.
  for (int i = 0; i < size; ++i) {
    const int card = ChooseDiscard();
    if (card == kNoCard) break;
    hand.HideCardWithKitty(card);
    result += GetCardText(card) + ",";
    // The selection must hold the picks so far, because ChooseDiscard rebuilds the visible cards
    // from it and would otherwise offer the same card again.
    hand.SetPassSelectionString(result);
    const int remaining = size - i - 1;
    if (remaining >= 2)
      sh.AppendHintText("; ");
    else if (remaining == 1)
      sh.AppendHintText("; and ");
  }
  hand.SetPassSelectionString("");
  hand.UnHideAllCards(maker);
  hand.UnHideKitty(true);
  // With the tutorial running, the remembered selection is put back and the chosen cards go only
  // into the returned string.
  hand.SetPassSelectionString(TutorialRunning(m_game) ? remembered : result);
  sh.CollapseDuplicateHintText();
  // Drops the trailing comma left by the last pick.
  if (!result.empty()) result.pop_back();
  return result;
}

// The choosers hide cards while narrowing their choice, so the maker's cards are reset both before
// and after the pick. Misère contracts use their own rules.
int clsAIEuchre::ChooseDiscard() {
  const int maker = m_game.trickcard->GetMaker();
  if (maker < 0) return kNoCard;
  m_game.aiShared->SetDecidingSeat(maker);
  UnHideMakerCards(maker);
  const int card = m_game.trickcard->IsMisere() ? ChooseMisereDiscard(maker) : ChooseNormalDiscard(maker);
  UnHideMakerCards(maker);
  return card;
}

// Misère rules tried in order, each returning at its first hit. Cards a rule finds harmlessly low
// are hidden, so later rules no longer see them. In each suit loop a later suit overwrites the
// candidate, so the highest-numbered matching suit wins.
int clsAIEuchre::ChooseMisereDiscard(int maker) {
  clsHand& hand = *m_game.hand;
  clsAIShared& sh = *m_game.aiShared;
  // low is the lowest rank in the deck and left is the number of discards still to be made; rank
  // thresholds below are measured from low.
  const int low = m_game.deck->LowRankInDeck();
  const int left = hand.GetKittySize() - ChosenDiscards(hand);
  const auto count = [&](int s) { return hand.SuitCountWithKitty(s); };
  const auto high = [&](int s) { return sh.PickHighRankWithKitty(s); };
  const auto lowest = [&](int s) { return sh.PickLowRankWithKitty(s); };
  const auto rank = [&](int c) { return ERank(m_game, c); };
  const auto take = [&](int card, const char* suffix) {
    sh.AddHintText("", card, suffix);
    return card;
  };
  const char* kHighest = ", since you want to discard your highest cards";

  // Label " discards joker ".
  const int top = high(kAnySuit);
  // A bower or joker ranks at kLeftBowerRank or above, and it is thrown away first.
  if (top != kNoCard && rank(top) >= kLeftBowerRank) return take(top, ", since it is a high card");

  // Label " high singleton ".
  int candidate = kNoCard;
  for (int s = 0; s < 4; ++s) {
    if (count(s) != 1) continue;
    const int c = high(s);
    // Example with low 0 and left 2: a singleton of rank 4 or more is a candidate, one of rank 0
    // or 1 is hidden as harmless, and ranks 2..3 are left for later rules.
    if (rank(c) > low + left + 1)
      candidate = c;
    else if (rank(c) <= low + 1)
      hand.HideCardWithKitty(c);
  }
  if (candidate != kNoCard) return take(candidate, ", since it is a high singleton card");

  // Labels " high low card ", " AK double/triple ", " JQ double ".
  for (int s = 0; s < 4; ++s)
    if (count(s) > 0 && rank(lowest(s)) >= kEight) candidate = high(s);
  if (candidate != kNoCard) return take(candidate, kHighest);
  for (int s = 0; s < 4; ++s)
    if (count(s) > 0 && count(s) < 4 && rank(high(s)) >= kKing) candidate = high(s);
  if (candidate != kNoCard) return take(candidate, kHighest);
  for (int s = 0; s < 4; ++s)
    if (count(s) > 0 && count(s) < 3 && rank(high(s)) >= kJack) candidate = high(s);
  if (candidate != kNoCard) return take(candidate, kHighest);

  // Label " void a suit ".
  for (int s = 0; s < 4; ++s) {
    const int c = count(s);
    if (c == 0) continue;
    // A suit whose top rank is at most low plus its length, e.g. 3 cards topped at low+3, is
    // hidden whole as harmless; otherwise, if it fits into the remaining discards, its top card
    // starts voiding it.
    if (rank(high(s)) <= low + c)
      hand.HideSuitWithKitty(s);
    else if (c <= left)
      candidate = high(s);
  }
  if (candidate != kNoCard) return take(candidate, ", in order to void the suit");

  // Label " high doubleton ".
  for (int s = 0; s < 4; ++s) {
    // The doubleton test uses the maker's own highest card, but the discard is the suit's highest
    // card with the kitty counted.
    const int inHand = sh.PickHighRank(maker, s);
    if (count(s) == 2 && inHand != kNoCard && rank(inHand) >= kNine) candidate = high(s);
  }
  if (candidate != kNoCard) return take(candidate, kHighest);

  // Label " risky singleton ".
  for (int s = 0; s < 4; ++s) {
    if (count(s) != 1) continue;
    const int c = high(s);
    if (rank(c) > low + 1)
      candidate = c;
    else
      hand.HideCardWithKitty(c);
  }
  if (candidate != kNoCard) return take(candidate, ", to get rid of a risky singleton");

  // Label " AKQ or QJ short suit ".
  for (int s = 0; s < 4; ++s) {
    const int c = count(s);
    if (c == 0) continue;
    const int r = rank(high(s));
    if ((r == kAce && c < 5) || (r == kKing && c < 4) || (r == kQueen && c < 3) ||
        (r == kQueen && c < 4 && hand.HasCardWithKitty(maker, s, kJack)))
      candidate = high(s);
  }
  if (candidate != kNoCard) return take(candidate, kHighest);

  // Label " high mean ".
  for (int s = 0; s < 4; ++s)
    if (count(s) > 0 && sh.SuitMean(maker, s) > static_cast<float>(count(s) + 4)) candidate = high(s);
  if (candidate != kNoCard) return take(candidate, ", since it contributes to a suit with a high card average");

  // Label " highest in shortest ".
  const int shortest = high(sh.ShortestNonVoidSuitInKitty());
  if (shortest != kNoCard && rank(shortest) >= kSeven)
    return take(shortest, ", to get rid of the highest card in the shortest suit");

  // Label " highest rank ".
  UnHideMakerCards(maker);
  return take(high(kAnySuit), kHighest);
}

// c starts at marker (kLowJoker plus the deck's joker count), which stands for "nothing chosen
// yet"; each later step tests for it.
int clsAIEuchre::ChooseNormalDiscard(int maker) {
  clsHand& hand = *m_game.hand;
  clsAIShared& sh = *m_game.aiShared;
  // No trump reads as kNoTrump, so t never equals a plain suit 0..3 in that case.
  const int t = Trump(m_game) == kNone ? kNoTrump : Trump(m_game);
  const bool suitContract = t >= 0 && t <= 3;
  const int skill = sh.GetSkill(sh.GetPers(maker));
  const int marker = kLowJoker + JokersInDeck(m_game);
  const int left = hand.GetKittySize() - ChosenDiscards(hand);
  const auto count = [&](int s) { return hand.SuitCountWithKitty(s); };
  const auto rank = [&](int c) { return ERank(m_game, c); };
  const auto hideTrumps = [&] {
    UnHideMakerCards(maker);
    if (suitContract) hand.HideSuitWithKitty(t);
  };
  const char* kLowestSide = ", since it is the lowest, non-trump card";

  std::string prefix, suffix;
  int c = marker;
  bool searched = true;
  if (skill == 0) {
    // Label "(beginner lowest):".
    c = sh.PickLowRankWithKitty(kAnySuit);
    prefix = "low ";
    searched = false;
  } else if (suitContract) {
    // Label "(low opp trump singleton):".
    const int colour = (t + 2) % 4;
    const int card = sh.PickLowRankWithKitty(colour);
    if (count(colour) == 1 && card != kNoCard && rank(card) < kJack) {
      c = card;
      prefix = "low ";
      searched = false;
    }
  }

  bool tutorialKing = false;
  if (searched) {
    // Label "(dont discard long run suit):".
    const int longest = sh.LongestSuit(maker);
    // A long suit holding both ace and king is hidden so none of its cards is chosen.
    if (longest >= 0 && hand.HasCardWithKitty(maker, longest, kAce) && hand.HasCardWithKitty(maker, longest, kKing))
      hand.HideSuitWithKitty(longest);

    // Label "(trying shortest):": the shortest side suit whose low card may go.
    const bool fullHand = hand.CountCards(maker) >= 6;
    const int partner = IsTeams(m_game) ? m_game.player->GetPartner(maker) : kNone;
    int bestCount = 10;
    for (int s = 0; s < 4 && !tutorialKing; ++s) {
      if (s == t) continue;
      const int d = count(s);
      if (d == 0) continue;
      const int top = sh.PickHighRankWithKitty(s);
      const int low = sh.PickLowRankWithKitty(s);
      const auto setAside = [&] {
        if (fullHand) hand.HideSuitWithKitty(s);
      };
      if (rank(top) == kKing && d == 2) {
        setAside();  // "(dont discard doubleton King protection):"
        continue;
      }
      if (rank(top) == kAce && d == 2 && hand.HasCardWithKitty(maker, s, kQueen)) {
        setAside();  // "(dont discard doubleton Ace Queen finesse):"
        continue;
      }
      if (rank(top) == kKing && d >= 2 && d <= left && suitContract && count(t) + 2 < count(kAnySuit)) {
        setAside();  // "(dont discard tripleton King protection):"
        continue;
      }
      if (rank(top) == kAce && hand.HasCardWithKitty(maker, s, kKing) && hand.HasCardWithKitty(maker, s, kQueen) &&
          d < count(kAnySuit)) {
        hand.HideSuitWithKitty(s);  // "(dont discard AKQxx):"
        continue;
      }
      if (partner >= 0 && d < 2 && m_game.trickcard->WasSuitBidPreviously(partner, s)) {
        if (TutorialRunning(m_game)) {
          c = MakeCard(kKing, kClubs);  // "(force KC discard in tutorial):"
          tutorialKing = true;
        } else if (CountedSuit(m_game, maker, s) == 1) {
          hand.HideSuitWithKitty(s);  // "(dont discard singleton from pard's bid suit):"
        }
        continue;
      }
      const int r = rank(low);
      // Takes the low card of the shortest side suit if it is a queen or lower or a singleton; an
      // ace, or a king that is bare under no trump or counted as a singleton, is kept. An equally
      // short suit replaces the pick only with a lower queen-or-less card.
      if (d >= 1 && d < bestCount && (r <= kQueen || d == 1)) {
        const bool keep = r == kAce || (r == kKing && (t == kNoTrump || CountedSuit(m_game, maker, s) == 1));
        if (!keep) {
          c = low;
          bestCount = d;
        }
      } else if (d == bestCount && r <= kQueen && c != marker && r < rank(c)) {
        c = low;
      }
    }
    suffix = kLowestSide;

    // Nothing picked: with trumps hidden, the shortest side suit whose low card is a queen or
    // lower gives its low card; ties favour a lower card below the king.
    if (c == marker && !tutorialKing) {
      // Label "(lowest in shortest non-trump):".
      hideTrumps();
      int bestLen = 99;
      for (int s = 0; s < 4; ++s) {
        if (s == t || count(s) == 0) continue;
        const int low = sh.PickLowRankWithKitty(s);
        if (rank(low) > kQueen) continue;
        if (count(s) < bestLen || (count(s) == bestLen && rank(low) < kKing && rank(low) < rank(c))) {
          c = low;
          bestLen = count(s);
        }
      }
    }
  }

  if (!tutorialKing) {
    // Label "(before discarding King/Ace, unhide King doubles):".
    if (c != marker && c != kNoCard && !IsTrump(m_game, c)) {
      UnHideMakerCards(maker);
      const int r = rank(c);
      if (r == kAce || (r == kKing && count(ESuit(m_game, c)) >= 2)) {
        hideTrumps();
        const int lowest = sh.PickLowRankWithKitty(kAnySuit);
        if (lowest != kNoCard && !IsTrump(m_game, lowest)) {
          c = lowest;
          prefix.clear();
          suffix = kLowestSide;
        }
      }
    }
  }
  // Label "(forced to discard AK before trump):".
  if (suitContract && (c == marker || c == kNoCard || IsJoker(c) || IsTrump(m_game, c))) {
    hideTrumps();
    const int lowest = sh.PickLowRankWithKitty(kAnySuit);
    if (lowest != kNoCard && !IsTrump(m_game, lowest)) {
      c = lowest;
      prefix.clear();
      suffix = ", since all other cards are trumps";
    }
  }
  // Label "(forced to discard trump):".
  if (c == marker || c == kNoCard || IsJoker(c) || (suitContract && IsTrump(m_game, c))) {
    UnHideMakerCards(maker);
    c = sh.PickLowRankWithKitty(kAnySuit);
    prefix.clear();
    suffix = " trump card, since it is your least useful card";
  }
  // The maker's cards are reset before the hint is written and the choice returned.
  UnHideMakerCards(maker);
  sh.AddHintText(prefix, c, suffix);
  return c;
}

}  // namespace fh
