// Loading saved games into a running game: a record that breaks the rules
// is refused with the reason and leaves the game as it was; a good one is
// restored and its hand replayed; files are written and read through the
// commands, which tell the player what went wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "FlowHarness.h"
#include "flow/SavedGames.h"
#include "options/Opts.h"
#include "platform/core/Files.h"
#include "records/SavedGame.h"
#include "records/SavedGameSample.h"
#include "support/ScratchHome.h"

namespace fh::test {
namespace {

namespace fs = std::filesystem;

// The sample hand with tricks that keep the rules: South made seven Spades
// and leads; trick 3 is on the table.
SavedGame LegalSample() {
  // The sample's own tricks are replaced with ones that agree with its deal, auction and kitty
  // exchange.
  SavedGame game = SampleGame();
  // A trick takes its round, the cards indexed by seat, the leader and the winner.
  game.tricks = {Trick(1, {"AS", "9S", "7S", "4S"}, kSouth, kSouth), Trick(2, {"KS", "QS", "8S", "5S"}, kSouth, kSouth)};
  game.trickInProgress = Trick(3, {"HJ", "JS", "??", "??"}, kSouth, kNone);
  return game;
}

class SavedGameLoad : public FlowTest {
 protected:
  // The game as a page, to see whether anything of it changed.
  std::string Page() {
    // savedAt is cleared so that two pages of the same game compare equal and only the game itself
    // is compared.
    SavedGame game = FillSavedGame(core, "game.txt");
    game.savedAt.clear();
    return WriteSavedGame(game);
  }
};

TEST_F(SavedGameLoad, ARecordThatKeepsTheRulesIsRestoredForAReplay) {
  const SavedGame game = LegalSample();
  // An empty string is success. Any other text is the reason the record was refused.
  ASSERT_EQ(RestoreSavedGame(core, game), "");
  EXPECT_EQ(players().GetDealer(), kEast);
  EXPECT_EQ(sc().GetHandNumInGame(), 2);
  EXPECT_EQ(sc().GetScore(kSideNorthSouth), 120);
  EXPECT_EQ(sc().GetScore(kSideWestEast), 40);
  // Each card dealt to a seat in the record must be back in that seat's hand.
  for (Seat seat = kSouth; seat < kSeatCount; ++seat)
    for (Card card : game.seats[seat].dealt) EXPECT_TRUE(hand().HasCardValue(seat, card)) << GetCardText(card);
  // The restored history keeps the trailing comma after the last call.
  EXPECT_EQ(tc().GetBidHistory(), "7S,P,P,P,");
  EXPECT_EQ(hand().GetCardsPassedBufferString(kSouth), "6D,5D,4H");
  // Both the finished trick 2 and West's card in the trick on the table are back in the play
  // history.
  EXPECT_EQ(pf().GetHistory(2, kWest), CardFromText("QS"));
  EXPECT_EQ(pf().GetHistory(3, kWest), CardFromText("JS"));
  EXPECT_EQ(pf().GetHistory(3, kNorth), kNoCard);
  // These flags ready the engine to replay the hand with the recorded auction, as the
  // replay-after-load flow does.
  EXPECT_TRUE(engine().m_flgReplayToRound);
  EXPECT_TRUE(engine().m_flgRebidHand);
  EXPECT_TRUE(engine().m_flgSuperRebid);
}

// Each case damages one part of a legal record. The reason is found as a substring, so a case can
// give only the telling part of the message.
TEST_F(SavedGameLoad, ARecordThatBreaksTheRulesIsRefusedAndChangesNothing) {
  const struct Case {
    const char* name;
    std::function<void(SavedGame&)> damage;
    const char* reason;
  } cases[] = {
      {"card_not_held", [](SavedGame& g) { g.tricks[0].cards[kWest] = CardFromText("6S"); },
       "Round 1: West plays the 6S, which West does not hold."},
      {"not_following_suit", [](SavedGame& g) { g.tricks[0].cards[kWest] = CardFromText("KH"); },
       "Round 1: West may not play the KH"},
      {"wrong_winner", [](SavedGame& g) { g.tricks[0].winner = kWest; }, "Round 1 is won by South, not by West."},
      {"wrong_leader", [](SavedGame& g) { g.tricks[1].leader = kNorth; },
       "Round 2 is led by North, but it is South's lead."},
      {"played_out_of_turn", [](SavedGame& g) { g.trickInProgress->cards[kWest] = kNoCard; g.trickInProgress->cards[kNorth] = CardFromText("TS"); },
       "Round 3: North played before the seat whose turn it was."},
      {"call_too_low", [](SavedGame& g) { g.bids = "7S,6H,P,P,P,"; },
       "The call 6H of West is not higher than the bid before it."},
      {"discard_not_held", [](SavedGame& g) { g.passedCards2 = "South discarded 6D,5D,QS."; },
       "South discarded the QS, which was neither in South's hand nor in the kitty."},
      {"discards_of_another_seat", [](SavedGame& g) { g.passedCards2 = "West discarded 6D,5D,4H."; },
       "The kitty exchange names West, but South made the contract."},
      {"no_exchange", [](SavedGame& g) { g.passedCards2.clear(); }, "without the kitty exchange"},
      {"nine_cards", [](SavedGame& g) { g.seats[kNorth].dealt.pop_back(); },
       "North holds 9 cards; every player is dealt 10 in this game."},
      {"small_kitty", [](SavedGame& g) { g.kitty.pop_back(); }, "The kitty holds 2 cards; it holds 3 in this game."},
      {"score_of_nobody", [](SavedGame& g) { g.scoreBefore = "Us: 120, Others: 40"; },
       "The score Others is no player's or side's."},
  };
  // Both snapshots are taken once before the loop, so every refused case must leave the game and
  // options exactly as they were.
  const std::string optionsBefore = core.opts->GetOptsString("", false);
  const std::string pageBefore = Page();
  for (const Case& c : cases) {
    // A fresh sample for each case keeps one case's damage from reaching the next.
    SavedGame game = LegalSample();
    c.damage(game);
    const std::string error = RestoreSavedGame(core, game);
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": \"" << error << "\"";
    EXPECT_EQ(Page(), pageBefore) << c.name;
    EXPECT_EQ(core.opts->GetOptsString("", false), optionsBefore) << c.name;
    // A refused record must not set any flag that would start a replay, a rebid or a new game.
    EXPECT_FALSE(engine().m_flgReplayToRound || engine().m_flgRebidHand || engine().m_flgNewGame) << c.name;
  }
}

TEST_F(SavedGameLoad, AScoredHandOrAFinishedGameMovesOn) {
  SavedGame hand = LegalSample();
  // With no trick left on the table and the score recorded after the hand, the load goes on to a
  // redeal instead of a replay to a round.
  hand.trickInProgress.reset();
  hand.after = SavedScoreAfter::Hand;
  hand.scoreAfter = "Us: 260, Them: 40";
  ASSERT_EQ(RestoreSavedGame(core, hand), "");
  EXPECT_EQ(sc().GetScore(kSideNorthSouth), 260);
  EXPECT_TRUE(engine().m_flgRedealHand);
  EXPECT_FALSE(engine().m_flgReplayToRound);

  // Saved once the hand was over and its cards put away.
  SavedGame finished = hand;
  // The cards are cleared as they would be once put away. A record scored after the game then
  // starts a new game.
  for (SavedSeat& seat : finished.seats) seat.dealt.clear();
  finished.kitty.clear();
  finished.after = SavedScoreAfter::Game;
  finished.scoreAfter = "Us: 520, Them: 40";
  ASSERT_EQ(RestoreSavedGame(core, finished), "");
  EXPECT_TRUE(engine().m_flgNewGame);
}

TEST_F(SavedGameLoad, TheTrickOnTheTableIsSavedAlsoWhenSouthSitsOut) {
  // North plays a Misere alone: South has no card on any trick.
  players().SetNotPlaying(kSouth, true);
  engine().m_GameState = GameState::NewTrick;
  pf().ClearHand();
  pf().SetLeader(kWest);
  pf().SetCards(kNoCard, CardFromText("9S"), CardFromText("7S"), CardFromText("4S"));
  pf().TrickTaken(kWest, kWest);
  // After West wins trick 1, the table is emptied and West leads the KH to the next trick.
  pf().SetCards(kNoCard, kNoCard, kNoCard, kNoCard);
  pf().SetLeader(kWest);
  pf().AddCard(kWest, CardFromText("KH"));
  const SavedGame game = FillSavedGame(core, "game.txt");
  ASSERT_EQ(game.tricks.size(), 1u);
  ASSERT_TRUE(game.trickInProgress);
  EXPECT_EQ(game.trickInProgress->cards[kWest], CardFromText("KH"));
  EXPECT_EQ(game.trickInProgress->leader, kWest);
}

TEST_F(SavedGameLoad, FilesAreWrittenWholeAndReadBack) {
  const fs::path folder = FreshFolder("savedgames");
  // A name without "." gets ".txt"; the folders are made.
  ASSERT_EQ(SaveGameFile(core, (folder / "SaveGame" / "Tester").string()), "");
  const fs::path file = folder / "SaveGame" / "Tester.txt";
  ASSERT_TRUE(fs::exists(file));
  const SavedGameReading reading = ReadSavedGameFile(file.string());
  ASSERT_TRUE(reading.game) << reading.error;
  // The file that was written reads back with the same players as the game now holds.
  EXPECT_EQ(reading.game->players, FillSavedGame(core, file.string()).players);

  // A sample written as plain text loads through the file command. The 120 points for North and
  // South show it was restored.
  WriteTextFile(folder / "sample.txt", WriteSavedGame(LegalSample()));
  EXPECT_EQ(LoadGameFile(core, (folder / "sample.txt").string()), "");
  EXPECT_EQ(sc().GetScore(kSideNorthSouth), 120);
}

TEST_F(SavedGameLoad, TheCommandsTellWhatWentWrongAndTheGameGoesOn) {
  const fs::path folder = FreshFolder("savedgames");
  const std::string pageBefore = Page();

  // The kitty text is damaged so that it names a card that does not exist. The search text must
  // match the written page exactly, or nothing is damaged.
  WriteTextFile(folder / "damaged.txt", ReplaceAll(WriteSavedGame(LegalSample()), "Kitty: 6D,5D,4H", "Kitty: 6D,5D,4X"));
  // The LoadGame command returns false and shows the reason as a single message.
  EXPECT_FALSE(LoadGame(core, (folder / "damaged.txt").string()));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].find("The kitty holds \"4X\", which is not a card."), std::string::npos)
      << host.messages[0];
  EXPECT_EQ(Page(), pageBefore);

  const fs::path readOnly = folder / "kept.txt";
  WriteTextFile(readOnly, "kept");
  // The save to a read-only file fails with its own message, and the file keeps its old contents.
  SetReadOnly(readOnly, true);
  EXPECT_FALSE(SaveGame(core, readOnly.string()));
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[1], "Sorry, " + readOnly.string() + " is read-only so we are unable to save your game!");
  std::string kept;
  ReadTextFile(readOnly, kept);
  EXPECT_EQ(kept, "kept");

  // A place that cannot hold the file: a folder where a file is.
  WriteTextFile(folder / "plain", "a file");
  // Writing below a plain file cannot make that folder, so the save fails with an "Unable to
  // write" message.
  EXPECT_FALSE(SaveGame(core, (folder / "plain" / "game.txt").string()));
  ASSERT_EQ(host.messages.size(), 3u);
  EXPECT_NE(host.messages[2].find("Unable to write " + (folder / "plain" / "game.txt").string()), std::string::npos)
      << host.messages[2];

  // A chooser that is cancelled does nothing; one that names a file saves there.
  EXPECT_FALSE(SaveGame(core, ""));
  // With a file answer queued, the empty name goes through the chooser and the game is saved to
  // the chosen file.
  host.fileAnswers.push_back((folder / "chosen.txt").string());
  EXPECT_TRUE(SaveGame(core, ""));
  EXPECT_TRUE(fs::exists(folder / "chosen.txt"));
  EXPECT_EQ(host.messages.back(), "Table hands and play history successfully saved to " +
                                      (folder / "chosen.txt").string() + ".");
  // None of the failed loads, failed saves or the successful save changed the game in play.
  EXPECT_EQ(Page(), pageBefore);
}

}  // namespace
}  // namespace fh::test
