// Choosing the card to play: forced plays, the lead, and the situation rules
// for the second, third and last seat to play.
#include "ai/AIDetail.h"
#include "ai/AIEuchre.h"
#include "ai/AIShared.h"

namespace fh {

using namespace ai;

// Picks the card a seat plays to the current trick. ChoosePlay gathers trick, hand and score facts
// into a PlayContext, and DecidePlay tries its rules in order: forced plays, helping the maker,
// the lead, then the misere, second, third or last-seat rules. When a rule sets the settle flag,
// SettleTrump may swap a chosen trump for PickTrumpCard's choice. The result passes through
// LegalFallback before it becomes a hand index. Each rule leaves a reason prefix and suffix, and
// these are shown with the final card only while reasons are collected for seat 0.
struct clsAIEuchre::PlayContext {
  int seat = kNone;
  int skill = 0;
  int trump = kNone;
  // The suit led, read from the playfield; it only matters once played is above zero.
  int led = kNone;
  // The trick's current high card, which is what the closest-winner and closest-loser picks are
  // measured against.
  int high = kNoCard;
  // The seat currently winning the trick.
  int winner = kNone;
  // The number of cards already in the trick; zero means this seat leads.
  int played = 0;
  // Stays kNone without teams or when the partner sits out, so partnerWinning is then always
  // false.
  int partner = kNone;
  int maker = kNone;
  int left = kNone;  // the next seat to play
  // Taken from TricksNeeded(seat, true) and compared with tricksLeft. It is equal when every
  // remaining trick is needed and negative when none are.
  int need = 0;
  int tricksLeft = 0;
  int trumps = 0;  // the seat's trump count
  bool teams = false;
  // Set from IsNotPlaying(-1); when true, a seat following a single card is handled by the
  // third-seat rules rather than the second-seat rule.
  bool absent = false;
  bool misere = false;
  // True only when following and holding no card of the led suit.
  bool isVoid = false;
  bool partnerWinning = false;
  // Cards marked for the trump settlement.
  bool settle = false;
  // The reason for the card is kept only while South's reasons are
  // collected; otherwise no text is made.
  bool reasons = false;
  // Text placed before and after the card name in the shown reason.
  std::string prefix;
  std::string suffix;

  // Every call overwrites both parts, so the last Hint reached before a rule returns is the reason
  // that is shown.
  void Hint(const char* p, const char* s) {
    if (!reasons) return;
    prefix = p;
    suffix = s;
  }
  // A reason whose ending is made from the position.
  template <class Suffix>
  void HintWith(const char* p, Suffix&& s) {
    // The lambda runs only when reasons is set, so the string building is skipped for other seats.
    if (!reasons) return;
    prefix = p;
    suffix = s();
  }
  std::string HighText() const { return GetCardText(high); }
};

// Returns the hand index of the chosen card, or kNone for a seat outside 0..3, an empty hand, or
// no legal card.
int clsAIEuchre::ChoosePlay(int seat) {
  if (seat < 0 || seat > 3) return kNone;
  clsHand& hand = *m_game.hand;
  clsAIShared& sh = *m_game.aiShared;
  clsPlayfield& trick = *m_game.playfield;
  clsTrickcard& tc = *m_game.trickcard;
  sh.StartDecision(seat);
  // Clears any hidden cards first, so that suits hidden by an earlier decision do not change the
  // counts and picks below.
  hand.UnHideAllCards(seat);
  if (SuitCards(m_game, seat, kAnySuit) == 0) return kNone;

  PlayContext ctx;
  ctx.seat = seat;
  ctx.reasons = seat == 0 && !sh.m_flgIgnoreHintText;
  ctx.skill = sh.GetSkill(sh.GetPers(seat));
  ctx.trump = Trump(m_game);
  ctx.led = trick.m_iSuitLed;
  ctx.high = trick.HighCard();
  ctx.winner = trick.TrickWinner();
  ctx.played = trick.PlayedCards();
  ctx.teams = IsTeams(m_game);
  ctx.partner = ctx.teams ? m_game.player->GetPartner(seat) : kNone;
  // A partner who sits out is treated as no partner at all.
  if (ctx.partner >= 0 && m_game.player->IsNotPlaying(ctx.partner)) ctx.partner = kNone;
  ctx.maker = tc.GetMaker();
  ctx.left = m_game.player->NextPlayer(seat);
  ctx.need = TricksNeeded(seat, true);
  ctx.tricksLeft = trick.GetRoundsLeft();
  ctx.trumps = ctx.trump == kNone ? 0 : SuitCards(m_game, seat, ctx.trump);
  ctx.absent = m_game.player->IsNotPlaying(-1);
  ctx.misere = tc.IsMisere();
  // Stays false on the lead, because played is zero.
  ctx.isVoid = ctx.played > 0 && SuitCards(m_game, seat, ctx.led) == 0;
  ctx.partnerWinning = ctx.partner >= 0 && ctx.played > 0 && ctx.winner == ctx.partner;

  int card = DecidePlay(ctx);
  // The trump settlement runs only for rules that set settle and only when a card was chosen.
  if (ctx.settle && card != kNoCard) card = SettleTrump(ctx, card);
  // PrepareSuitRun may have hidden the trump and run suits during DecidePlay, so the hand is
  // unhidden again before the legality check.
  hand.UnHideAllCards(seat);
  const int legal = LegalFallback(seat, card);
  // When LegalFallback replaces the card, the reason is cut down to a bare "play the" so it does
  // not explain a different card.
  if (legal != card) ctx.Hint("play the ", "");
  sh.AddHintText(ctx.prefix, legal, ctx.suffix);
  return legal == kNoCard ? kNone : hand.Card2Index(seat, legal);
}

// Tries the numbered rules in order and returns from the first one that yields a card. The lead
// always returns from step 3, while the following rules fall through to step 8 when they produce
// kNoCard.
int clsAIEuchre::DecidePlay(PlayContext& ctx) {
  clsAIShared& sh = *m_game.aiShared;
  clsScorecard& sc = *m_game.scorecard;
  const int seat = ctx.seat;

  // 1. Forced plays. Label "(must play):".
  if (SuitCards(m_game, seat, kAnySuit) == 1) {
    ctx.Hint("play the ", ", since it is the only card you can play");
    // With only one card left, the highest card of any suit is that card.
    return sh.PickHighRank(seat, kAnySuit);
  }
  // Holding exactly one card of the led suit leaves no choice, so that card is returned whatever
  // it is.
  if (ctx.played > 0 && SuitCards(m_game, seat, ctx.led) == 1) {
    const int card = sh.PickHighRank(seat, ctx.led);
    if (!IsTrump(m_game, card))
      ctx.Hint("play the ", ", following suit as required");
    else if (ctx.partnerWinning)
      ctx.HintWith("play the ", [&] {
        return sh.Beats(card, ctx.high) ? std::string(", since you are forced to beat your partner")
                                        : ", since your partner can win with the " + ctx.HighText();
      });
    else
      ctx.Hint("trump the winner with the ", "");
    // This overrides the reason when the high card is a trump this card cannot beat. That is the
    // case when it is the right bower, or when it is the left bower and this card is not the right
    // bower.
    const int highRank = ERank(m_game, ctx.high);
    if (IsTrump(m_game, ctx.high) &&
        (highRank == kRightBowerRank || (highRank == kLeftBowerRank && ERank(m_game, card) != kRightBowerRank)))
      ctx.HintWith("play the ",
                   [&] { return ", since you cannot beat the " + ctx.HighText() + " bower and must follow suit"; });
    return card;
  }

  // 2. Without teams, help the last-placed maker stop the leader's win.
  // Label "(HELP lowman maker to prevent game win):".
  if (!ctx.teams && ctx.skill == 2 && ctx.maker >= 0 && seat != ctx.maker && sc.GetLoser(false) == ctx.maker) {
    const int leader = sc.GetWinner(false);
    // Falls back to 500 when no positive game-end score is set.
    const int gameEnd = sc.m_iGameEndScore > 0 ? sc.m_iGameEndScore : 500;
    // Acts when the leader would reach the end if the maker is defeated. For example, a score of
    // 470 plus 40 from PointsForDefeating gives 510, which is at least 500, so the seat plays to
    // help the maker.
    if (leader != seat && leader >= 0 && sc.GetScore(leader) + PointsForDefeating(leader) >= gameEnd) {
      int card = kNoCard;
      // On the lead this plays the lowest card. When following, it tries the closest loser, then
      // the highest led card, then the lowest legal card.
      if (ctx.played == 0) {
        card = sh.PickLowRank(seat, kAnySuit);
      } else {
        card = sh.PickClosestLoser(seat, ctx.led, ctx.high);
        if (card == kNoCard) card = sh.PickHighRank(seat, ctx.led);
        if (card == kNoCard) card = PickDumpLow(seat);
      }
      ctx.HintWith("play the ", [&] {
        return ", to help the maker and prevent " + m_game.player->GetName(leader) + "'s Euchre from ending the game";
      });
      return card;
    }
  }

  // 3. Leading.
  if (ctx.played == 0) {
    // PickLeadCard chooses the suit and card, and PickHighestInRun may move the choice within a
    // run of touching cards.
    int card = sh.PickHighestInRun(seat, PickLeadCard(seat));
    // In No Trump, when the deck holds jokers, a led joker is replaced by the seat's best
    // non-joker card if one exists.
    if (ctx.trump == kNoTrump && !ctx.misere && JokersInDeck(m_game) > 0 && IsJoker(card)) {
      // A joker led in No Trump belongs to no suit; lead the best other card.
      const int other = SeatWithout(m_game, seat, kJokers).high;
      if (other != kNoCard) card = other;
    }
    if (card == kNoCard) {
      ctx.HintWith("dump the lowest legal card, the ", [&] {
        return ctx.misere ? std::string(", since misere could possibly win the trick")
                          : ", since your highest card does not beat the " + ctx.HighText();
      });
      return PickDumpLow(seat);
    }
    // The reason depends on the card. A plain card is a high card, or in misere the lowest. For a
    // trump the reason depends on whether it is the right bower, the left bower without the trump
    // jack in hand, or a trump in a suit that has or has not been led before.
    const int rank = ERank(m_game, card);
    if (!IsTrump(m_game, card))
      ctx.Hint("lead the ", ctx.misere ? ", since it is the lowest card in your hand and you might avoid the trick"
                                       : ", since it is a high card in a non-trump suit and might win the trick");
    else if (rank == kRightBowerRank)
      ctx.Hint("lead the ", " bower, guaranteeing you the win");
    else if (rank == kLeftBowerRank && !m_game.hand->HasCardValue(seat, MakeCard(kJack, ctx.trump)))
      ctx.Hint("lead the ", " bower, hoping your opponents do not have the high bower");
    else
      ctx.Hint("lead the ", m_game.playfield->SuitRounds(ctx.trump) > 0 ? " trump card, hoping for a win"
                                                                        : " trump card, to draw out a bower");
    return card;
  }

  int card = kNoCard;
  // Every misere follow is marked for settlement, whatever FollowMisere returns.
  if (ctx.misere) {
    card = FollowMisere(ctx);
    ctx.settle = true;
  } else {
    // This may hide the trump and run suits, so the second-seat picks below then ignore them until
    // ChoosePlay unhides the hand.
    PrepareSuitRun(ctx);
    const bool second = ctx.played == 1 && !ctx.absent;
    // For example, played 1 with a seat sitting out counts as third, while played 3 falls to the
    // last-seat rules.
    const bool third = ctx.played == 2 || (ctx.played == 1 && ctx.absent);
    if (second) {
      // 5. Second to play. Label "(2nd prob try to win):".
      card = sh.PickClosestWinner(seat, ctx.led, ctx.high);
      if (card != kNoCard) {
        ctx.Hint("beat the lead card with the ", "");
        ctx.settle = true;
        // A first round means there is no trump suit, or the led suit has not been led in any
        // earlier round.
        const bool firstRound = ctx.trump == kNoTrump || m_game.playfield->SuitRounds(ctx.led) == 0;
        // When a plain card wins the first round of a plain suit, the seat checks its top led
        // card. If that card is the highest unplayed, it plays the Queen from Ace and Queen, and
        // otherwise the top card. If it is not, the closest winner stands.
        if (!IsTrump(m_game, card) && ctx.led != ctx.trump && firstRound) {
          const int top = sh.PickHighRank(seat, ctx.led);
          if (sh.HighestNotPlayed(top)) {
            if (m_game.hand->HasCard(seat, ctx.led, kAce) && m_game.hand->HasCard(seat, ctx.led, kQueen)) {
              card = MakeCard(kQueen, ctx.led);  // "(play Q from AQx, finesse King):"
              ctx.Hint("play the ", ", to finesse or promote your partner's King");
            } else {
              card = top;  // "(play highest on 1st round or NT):"
              ctx.Hint("play the high ", ", since there is no trump suit");
            }
          } else {
            ctx.Hint("up the winner with the ", " , and take the trick");
          }
        }
      }
    } else if (third) {
      card = FollowThird(ctx);
    } else {
      card = FollowLast(ctx);
    }
  }

  // 8. Nothing chosen: throw the lowest legal card.
  if (card == kNoCard) {
    ctx.HintWith("dump the lowest legal card, the ", [&] {
      return ctx.misere ? std::string(", since misere could possibly win the trick")
                        : ", since your highest card does not beat the " + ctx.HighText();
    });
    ctx.settle = true;
    card = PickDumpLow(seat);
  }
  return card;
}

// Plays to a misere trick. safe means the maker has already played and is not winning.
// cannotGoUnder means even the lowest led card beats the high card. The branches are tried in
// order, and then a skill-0 defender's choice is overridden.
int clsAIEuchre::FollowMisere(PlayContext& ctx) {
  clsAIShared& sh = *m_game.aiShared;
  clsHand& hand = *m_game.hand;
  const int seat = ctx.seat;
  const int mc = m_game.playfield->GetCard(ctx.maker);
  const bool safe = mc != kNoCard && ctx.winner != ctx.maker;
  const bool defender = seat != ctx.maker;
  const bool holdsLed = !ctx.isVoid;
  const int lowestLed = sh.PickLowRank(seat, ctx.led);
  const bool cannotGoUnder = holdsLed && sh.Beats(lowestLed, ctx.high);
  const int winner = sh.PickClosestWinner(seat, ctx.led, ctx.high);
  int card = kNoCard;
  bool mustPlayJoker = false;

  // A void seat holding a joker plays its highest card of any suit. mustPlayJoker keeps the
  // beginner override from replacing it.
  if (ctx.isVoid && hand.CountJokers(seat) > 0 &&
      (hand.HasCardValue(seat, kLowJoker) || hand.HasCardValue(seat, kHighJoker))) {
    // "(must play joker if void in Misere):"
    card = sh.PickHighRank(seat, kAnySuit);
    ctx.Hint("must play the ", ", because you are void in the led suit");
    mustPlayJoker = true;
  } else if (defender && !safe && cannotGoUnder) {
    // Goes high only when the closest winner is in the led suit, the maker's card is of that suit,
    // and this winner outranks the maker's card.
    if (winner != kNoCard && ESuit(m_game, winner) == ctx.led && mc != kNoCard &&
        ESuit(m_game, winner) == ESuit(m_game, mc) && ERank(m_game, winner) > ERank(m_game, mc)) {
      card = sh.PickHighRank(seat, ctx.led);  // "(misere safe, go high):"
      ctx.Hint("go high with the ", ", since you cannot go under and misere is safe");
    } else if (winner != kNoCard) {
      card = winner;  // "(cant go under):"
      ctx.Hint("play the ", ", since you cannot go under");
    } else {
      card = lowestLed;  // "(go lowest to take trick):"
      ctx.Hint("go with the low ", " and take the trick");
    }
  } else if (defender && !safe && holdsLed) {
    // Take the trick only with the card just above the high card while the
    // maker is still to play; otherwise go under.
    if (mc == kNoCard && winner != kNoCard && winner == ctx.high + 1) {
      card = winner;
      ctx.Hint("go with the ", ", the closest winning card");
    }
  } else if ((!defender || safe || ctx.isVoid) && SuitCards(m_game, seat, ctx.trump) > 0 &&
             (m_game.playfield->SuitTrumped(ctx.led, ctx.maker) > 0 || sh.HighestNotPlayed(ctx.high))) {
    // "(overtrump highest or Misere void suit if possible):"
    card = winner;
    if (card != kNoCard) {
      ctx.Hint("play the ", ", the closest winning card");
    } else {
      card = sh.PickClosestLoser(seat, ctx.led, ctx.high);
      ctx.HintWith("play the closest card, ",
                   [&] { return ", since you cannot win this trick due to the " + ctx.HighText(); });
    }
  } else if (safe && defender) {
    // "(misere safe):"
    if (holdsLed) {
      card = sh.PickHighRank(seat, ctx.led);
      ctx.Hint("play the high ", ", since Misere is safe");
    } else {
      card = sh.PickHighRank(seat, kAnySuit);
      ctx.Hint("play the high ", ", since you are void in the led suit");
    }
  } else {
    // "(avoid trick):"
    card = sh.PickClosestLoser(seat, ctx.led, ctx.high);
    ctx.Hint("play the ", ", to avoid taking the trick");
    if (card == kNoCard) {
      card = lowestLed;
      ctx.Hint("play the low ", ", since you cannot go under");
    }
    if (card == kNoCard) {
      card = sh.PickHighRank(seat, kAnySuit);
      ctx.Hint("play the high ", ", since you are void in the led suit");
    }
  }

  // "(beginner):" a beginning defender simply tries to win the trick. (A
  // maker taking a trick would lose its own contract, and a void seat with
  // the joker has no choice.)
  if (ctx.skill == 0 && defender && !mustPlayJoker) {
    if (winner != kNoCard) {
      card = winner;
      ctx.Hint("play the ", ", and attempt to take the trick");
    } else {
      card = PickDumpLow(seat);
      ctx.HintWith("dump the low ", [&] { return ", since you cannot beat the " + ctx.HighText(); });
    }
  }
  return card;
}

// Only at skill 2 in a suit contract. It hides the trump and run suits so that following uses
// other cards. It bails out when there is no run suit, when every remaining trick is needed, when
// trump or the run suit is led, or when trumps held reach 5 minus the rounds trump was led (for
// example, 4 trumps after one trump round).
void clsAIEuchre::PrepareSuitRun(PlayContext& ctx) {
  // Label "(save trump to run suit):" keep the trumps for drawing the
  // opponents' trumps later and running a long suit.
  if (ctx.skill != 2 || !IsSuitContract(m_game)) return;
  clsAIShared& sh = *m_game.aiShared;
  const int run = sh.SuitToRun(ctx.seat);
  if (run == kNone || ctx.need >= ctx.tricksLeft || ctx.led == ctx.trump || ctx.led == run) return;
  if (ctx.trumps >= 5 - m_game.playfield->SuitRounds(ctx.trump)) return;
  m_game.hand->HideSuit(ctx.seat, ctx.trump);
  m_game.hand->HideSuit(ctx.seat, run);
  const int lowest = sh.PickLowRank(ctx.seat, kAnySuit);
  // "(only winners left, trump):"
  if (lowest == kNoCard || sh.HighestNotPlayed(lowest)) m_game.hand->UnHideAllCards(ctx.seat);
}

// Third to play when the partner is not winning. The seat dumps low when its partner is not the
// maker, the maker has played, and neither the maker nor the maker's partner is winning. Otherwise
// it takes the trick, going highest in a plain led suit that it holds.
int clsAIEuchre::FollowThird(PlayContext& ctx) {
  if (ctx.partnerWinning) return FollowThirdPartnerWinning(ctx);
  clsAIShared& sh = *m_game.aiShared;
  const int seat = ctx.seat;
  const int makerPartner = ctx.teams ? m_game.player->GetPartner(ctx.maker) : kNone;
  if (ctx.partner != ctx.maker && ctx.winner != ctx.maker && ctx.winner != makerPartner &&
      m_game.playfield->GetCard(ctx.maker) != kNoCard) {
    ctx.Hint("dump the low ", ", since the maker is already losing");  // "(maker already losing, dump):"
    return PickDumpLow(seat);
  }
  int card = sh.PickClosestWinner(seat, ctx.led, ctx.high);  // "(3rd play to win):"
  if (card != kNoCard) {
    ctx.settle = true;
    ctx.Hint("play the closest winning card, the ", "");
    if (ctx.led != ctx.trump && !ctx.isVoid) {
      card = sh.PickHighRank(seat, ctx.led);  // "(4th can take, play high):"
      ctx.Hint("play the high ", ", since the last player might be able go high as well");
    }
    return card;
  }
  ctx.HintWith("dump the low ", [&] { return ", since you cannot win this trick due to the " + ctx.HighText(); });
  return PickDumpLow(seat);
}

// Third to play while the partner is winning. Rules a to k are tried in order, and kNoCard is
// returned when none applies, so DecidePlay dumps low. leftCanBeat asks whether the next seat's
// own cards hold a closest winner. oneAbove tests whether a card is the same suit as the high card
// and exactly one rank above it.
int clsAIEuchre::FollowThirdPartnerWinning(PlayContext& ctx) {
  clsAIShared& sh = *m_game.aiShared;
  clsHand& hand = *m_game.hand;
  clsPlayfield& trick = *m_game.playfield;
  const int seat = ctx.seat;
  const int pc = trick.GetCard(ctx.partner);
  const int pcRank = ERank(m_game, pc);
  const bool ledBefore = trick.SuitRounds(ctx.led) > 0;
  const auto leftCanBeat = [&](int card) { return sh.PickClosestWinner(ctx.left, ctx.led, card) != kNoCard; };
  const auto oneAbove = [&](int card) {
    return card != kNoCard && ESuit(m_game, card) == ESuit(m_game, ctx.high) &&
           ERank(m_game, card) == ERank(m_game, ctx.high) + 1;
  };
  const bool trumpLed = ctx.led == ctx.trump;

  // a. "(try to win 1st round):"
  if (!ledBefore && pcRank <= kQueen) {
    int card = kNoCard;
    if (ctx.isVoid) {
      card = sh.PickClosestWinner(seat, ctx.led, ctx.high);
      ctx.Hint("go over the winner with the ", ", and try to take the trick");
    } else {
      card = sh.PickHighRank(seat, ctx.led);
      ctx.Hint("", "");
    }
    // Winning only one rank above the partner gains nothing, so the seat dumps low instead, and
    // also when it has no card to play.
    if (card == kNoCard || oneAbove(card)) {
      ctx.settle = true;
      ctx.HintWith("dump the low ", [&] { return ", since you cannot win this trick due to the " + ctx.HighText(); });
      return PickDumpLow(seat);
    }
    return card;
  }
  // b. "(have Q&A, take it for lead):"
  if (!trumpLed && ctx.led >= 0 && ctx.led <= 3 && hand.HasCard(seat, ctx.led, kAce) &&
      hand.HasCard(seat, ctx.led, kQueen)) {
    ctx.Hint(" take the lead with the ", ", since you have the Queen and Ace");
    return sh.PickHighRank(seat, ctx.led);
  }
  // c. "(pard win, but take for lead):" and d. "(pard win, 4th cant trump):"
  if (ctx.skill == 2 && !leftCanBeat(ctx.high)) {
    const int mine = SuitCards(m_game, seat, ctx.led);
    const bool noTrumpsLeft = ctx.trump == kNoTrump || hand.AllSuitCount(ctx.trump) == 0;
    if (mine == 2 && hand.AllSuitCount(ctx.led) - mine == 1 && noTrumpsLeft) {
      ctx.Hint("play the high ", ctx.trump == kNoTrump ? ", since there is no trump suit this hand"
                                                       : ", since all trumps have been played");
      return sh.PickHighRank(seat, ctx.led);
    }
    ctx.Hint("dump the ", ", allowing your partner to win");
    return PickDumpLow(seat);
  }
  // e. "(try to win 2nd+ round):" and e'. "(only 1-over or 4th cant win):"
  if ((ledBefore && pcRank < kKing) || (ctx.tricksLeft < 4 && ctx.need < 0)) {
    int card = kNoCard;
    // The seat goes for the trick when it is void and holds 2 or more trumps, or the high card is
    // below Queen, or late with nothing needed. It also goes when every remaining trick is needed.
    // Otherwise it follows high.
    const bool go =
        (ctx.isVoid && (ctx.trumps > 1 || ERank(m_game, ctx.high) < kQueen || (ctx.need < 0 && ctx.tricksLeft < 4))) ||
        ctx.need == ctx.tricksLeft;
    if (go) {
      card = sh.PickClosestWinner(seat, ctx.led, ctx.high);
      ctx.Hint("try to take the trick with the ", ", since your partner lead a low card");
    } else {
      card = sh.PickHighRank(seat, ctx.led);
      ctx.Hint("follow suit with the high ", "");
      if (trumpLed && card != kNoCard) return card;
    }
    // Dumps when the next seat cannot beat the partner, or when the chosen card is only one above
    // the high card and the seat holds at least two led cards.
    if (!leftCanBeat(ctx.high) || (oneAbove(card) && SuitCards(m_game, seat, ctx.led) >= 2)) {
      ctx.Hint("dump the low ", ", since your partner can win");
      return PickDumpLow(seat);
    }
    ctx.settle = true;
    if (card != kNoCard) return card;
    ctx.HintWith("dump the ", [&] { return ", since you won't beat the " + ctx.HighText(); });
    return PickDumpLow(seat);
  }
  // f, g, h: the last player can beat the partner's card.
  if (leftCanBeat(ctx.high) && (ctx.isVoid || trumpLed) && pcRank <= kQueen) {
    const int leftTrumps = ctx.trump == kNone ? 0 : SuitCards(m_game, ctx.left, ctx.trump);
    const bool leftCanTrump = leftTrumps > 0 && (trumpLed || SuitCards(m_game, ctx.left, ctx.led) == 0);
    int card = kNoCard;
    if (leftCanTrump) {
      // "(4th can win, must trump):"
      const bool suitContract = IsSuitContract(m_game);
      const bool rb = suitContract && hand.HasCardValue(seat, MakeCard(kJack, ctx.trump));
      // The left bower is the jack of suit (trump + 2) % 4; with trump 3 that is suit 1.
      const bool lb = suitContract && hand.HasCardValue(seat, MakeCard(kJack, (ctx.trump + 2) % 4));
      if (rb && lb) {
        card = sh.PickHighRank(seat, ctx.trump);  // "(have both bowers):"
        ctx.Hint("play the high ", ", since you have both bowers");
      } else if ((rb || lb) && seat != ctx.maker) {
        card = sh.PickHighRank(seat, ctx.trump);  // "(have bower but didnt bid):"
        ctx.Hint("play the ", ", since it is your highest trump");
      } else {
        card = ctx.isVoid ? sh.PickClosestWinner(seat, ctx.led, ctx.high) : sh.PickHighRank(seat, ctx.led);
        ctx.Hint("play the ", "");
      }
    } else if (!sh.HighestNotPlayed(pc)) {
      card = sh.PickLowRank(seat, ctx.trump);  // "(4th cant trump, go low):"
      ctx.Hint("play the low ", ", since the last player cannot trump");
    } else {
      card = PickDumpLow(seat);  // "(pard led Ace, dump):"
      ctx.Hint("dump the low ", ", since your partner led an ace");
    }
    // i. "(only 1-over):"
    if (oneAbove(card)) {
      ctx.Hint("dump the low ", "");
      return PickDumpLow(seat);
    }
    ctx.settle = true;
    if (card == kNoCard) {
      ctx.HintWith("dump the low ", [&] { return ", since beating the " + ctx.HighText() + " is not possible"; });
      return PickDumpLow(seat);
    }
    return card;
  }
  // k. "(3rd, don't trump guaranteed kingtrick):" / "(3rd, 7+ bid, trump non highcard lead by pard):"
  if (ctx.isVoid && ERank(m_game, ctx.high) != kAce && ctx.trumps >= 2 && ctx.maker >= 0 &&
      m_game.trickcard->TricksFromBidValue(m_game.trickcard->GetBid(ctx.maker)) >= 7) {
    const int highSuit = ESuit(m_game, ctx.high);
    if (ERank(m_game, ctx.high) == kKing && highSuit >= 0 && highSuit <= 3 &&
        trick.WhoPlayedCard(MakeCard(kAce, highSuit)) != kNone) {
      ctx.Hint("dump the low ", "");
      return PickDumpLow(seat);
    }
    const int card = sh.PickLowRank(seat, ctx.trump);
    ctx.Hint("play the low ", ", allowing your partner to win");
    return card != kNoCard ? card : PickDumpLow(seat);
  }
  return kNoCard;
}

// Last to play: the seat dumps when its partner wins or the maker is already losing. Otherwise it
// takes the trick with the closest winner, unless the right bower is worth saving.
int clsAIEuchre::FollowLast(PlayContext& ctx) {
  clsAIShared& sh = *m_game.aiShared;
  const int seat = ctx.seat;
  if (ctx.partnerWinning) {
    ctx.Hint("undercut your partner with the ", ", since they can win this trick");  // "(4th, dump, pard winning):"
    return PickDumpLow(seat);
  }
  const int makerPartner = ctx.teams ? m_game.player->GetPartner(ctx.maker) : kNone;
  if (ctx.partner != ctx.maker && ctx.winner != ctx.maker && ctx.winner != makerPartner &&
      m_game.playfield->GetCard(ctx.maker) != kNoCard) {
    ctx.Hint("dump the low ", ", since the maker is already losing");
    return PickDumpLow(seat);
  }
  const int card = sh.PickClosestWinner(seat, ctx.led, ctx.high);
  if (card == kNoCard) {
    ctx.HintWith("dump the low ",
                 [&] { return ", since you cannot go higher than the " + ctx.HighText(); });  // "(cant take):"
    return PickDumpLow(seat);
  }
  // "(save high bower):" win with something cheaper later rather than spend
  // the right bower on a plain trick.
  const int highRank = ERank(m_game, ctx.high);
  const bool highIsTopTrump = IsTrump(m_game, ctx.high) && (highRank == kAce || highRank == kLeftBowerRank);
  const bool holdsPlain = SuitCards(m_game, seat, kAnySuit) > ctx.trumps;
  if (IsTrump(m_game, card) && ERank(m_game, card) == kRightBowerRank && m_game.playfield->SuitRounds(ctx.trump) == 0 &&
      ctx.led != ctx.trump && holdsPlain && !highIsTopTrump &&
      !(ctx.teams && ctx.partner >= 0 && ctx.partner == ctx.maker) &&
      (m_game.trickcard->GetGoAlone() != kNone || ctx.need < ctx.tricksLeft)) {
    ctx.Hint("dump the low ", ", and save the high bower");
    return PickDumpLow(seat);
  }
  ctx.Hint(IsTrump(m_game, card) ? "trump the winner with the " : "take the trick with the ", "");  // "(4th, take it):"
  return card;
}

// Replaces a chosen trump with PickTrumpCard's choice. This happens only in a suit contract, when
// following, and for a seat that holds trumps. The returned card is still checked by LegalFallback
// in ChoosePlay.
int clsAIEuchre::SettleTrump(PlayContext& ctx, int card) {
  // Which trump to play is PickTrumpCard's choice.
  if (!IsSuitContract(m_game) || ctx.played == 0 || !IsTrump(m_game, card) || ctx.trumps == 0) return card;
  clsAIShared& sh = *m_game.aiShared;
  card = PickTrumpCard(ctx.seat);
  // A third-seat trump that cannot beat the partner's winning card on a trump lead is explained as
  // letting the partner win.
  if (ctx.played == 2 && ctx.led == ctx.trump && ctx.partnerWinning && !sh.Beats(card, ctx.high) && ctx.teams)
    ctx.Hint("play the ", ", letting your partner win");
  else
    ctx.Hint("trump the winner with the ", "");
  const int highRank = ERank(m_game, ctx.high);
  if (IsTrump(m_game, ctx.high) && !ctx.partnerWinning &&
      (highRank == kRightBowerRank || (highRank == kLeftBowerRank && ERank(m_game, card) != kRightBowerRank)))
    ctx.HintWith("play the ",
                 [&] { return ", since you cannot beat the " + ctx.HighText() + " bower and must fullow suit"; });
  return card;
}

}  // namespace fh
