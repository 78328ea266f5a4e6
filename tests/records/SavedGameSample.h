/*
 * Builds the sample record field by field, with helpers that turn card texts into cards and rows
 * of card texts into tricks. Tests write it, change the record or its text, and compare what reads
 * back with a fresh copy.
 */
#pragma once
// A saved game of a partnership hand in its third trick, as the record
// holds it, for the saved-game tests.
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "platform/core/TextUtil.h"
#include "records/SavedGame.h"

namespace fh::test {

// The lines of a page, without their line ends.
inline std::vector<std::string> LinesOf(const std::string& text) {
  // Splits on '\n' only and drops one trailing '\r', so CR LF and LF texts give the same lines.
  std::vector<std::string> lines = Split(text, '\n');
  for (std::string& line : lines)
    if (!line.empty() && line.back() == '\r') line.pop_back();
  return lines;
}

inline std::vector<Card> Cards(const std::vector<std::string>& texts) {
  std::vector<Card> cards;
  for (const std::string& text : texts) cards.push_back(CardFromText(text));
  return cards;
}

inline SavedTrick Trick(int round, const std::vector<std::string>& cards, Seat leader, Seat winner) {
  SavedTrick trick;
  trick.round = round;
  for (Seat seat = kSouth; seat < kSeatCount; ++seat) trick.cards[seat] = CardFromText(cards[seat]);
  trick.leader = leader;
  trick.winner = winner;
  return trick;
}

inline SavedGame SampleGame() {
  SavedGame game;
  game.release = "1.0";
  game.savedAt = "13/12/2026 19:30:00";
  game.players = "Apprentice Alex and Hugo versus Jingles and Mavis.";
  // The written file lists South's "HJ" on the Spades line as "H". South led and won rounds 1 and
  // 2, and the dealer, East, matches "East dealt.".
  game.seats[kSouth] = {true, "Alex", "+7S*, h:7S", Cards({"HJ", "AS", "KS", "AH", "TH", "JC", "9C", "AD", "KD", "QD"})};
  game.seats[kWest] = {true, "Jingles", "P", Cards({"QS", "JS", "9S", "KH", "QH", "AC", "KC", "QC", "JD", "TD"})};
  game.seats[kNorth] = {true, "Hugo", "P", Cards({"TS", "8S", "7S", "JH", "9H", "8H", "TC", "8C", "9D", "8D"})};
  game.seats[kEast] = {true, "Mavis", "P", Cards({"6S", "5S", "4S", "7H", "6H", "5H", "7C", "6C", "5C", "7D"})};
  game.kitty = Cards({"6D", "5D", "4H"});
  game.bids = "7S,P,P,P,";
  game.passedCards = "East dealt.";
  game.passedCards2 = "South discarded 6D,5D,4H.";
  game.programVersion = "1.0.0";
  game.presetName = "Australian";
  // Appears in the written text as "123456789E", the token the damage tests alter.
  game.dealNumber = 123456789;
  game.tricks = {Trick(1, {"AS", "9S", "7S", "4S"}, kSouth, kSouth), Trick(2, {"KS", "JS", "8S", "5S"}, kSouth, kSouth)};
  game.trickInProgress = Trick(3, {"HJ", "QS", "??", "??"}, kSouth, kNone);
  game.dealer = kEast;
  game.handNumber = 2;
  game.scoreBefore = "Us: 120, Them: 40";
  game.optionsForm = SavedOptionsForm::Saved;
  game.options =
      "*Opts:,Players:4,Team:Y,GameVar:Aus,Aus:Y,CDj:42+1,Bid:Y,NT:Y,Mis:2,RB:N,BM:3S,G:500,D:3,"
      "N:Hugo-4(S1M2P2A1),W:Jingles-7(S3M3P3A3),E:Mavis,De:100,BotsEnd:True,";
  game.diagnostics = "50%,Linux 2048M,1280x1024Tr";
  return game;
}

}  // namespace fh::test
