#pragma once
// The marker texts and columns of the saved-game page, shared by its writer
// and its reader.
#include <array>
#include <cstddef>

#include "cards/Vocabulary.h"

namespace fh {

// Lines are centred on this column of a 66-column page.
inline constexpr int kPageCentre = 33;

inline constexpr const char* kTitleStart = "-* FIVE HUNDRED ";
inline constexpr const char* kTitleOn = " ON ";
inline constexpr const char* kTitleEnd = " *-";
inline constexpr const char* kBidOpen = " (Bid ";
inline constexpr const char* kBidClose = ")";
inline constexpr const char* kKittyLabel = "Kitty: ";
inline constexpr const char* kBidsLabel = "Bids: ";
inline constexpr const char* kDealtEnding = " dealt.";
inline constexpr const char* kDiscarded = " discarded ";
inline constexpr const char* kHistoryTitleStart = "-* FIVE HUNDRED VX/";
inline constexpr const char* kHistoryTitleEnd = ") PLAY HISTORY *-";
inline constexpr const char* kPlayHistory = "PLAY HISTORY";
inline constexpr const char* kRoundHeader = "Round";
inline constexpr const char* kScoreBefore = "] SCORE BEFORE #";
inline constexpr const char* kScoreAfter = "SCORE AFTER: ";
inline constexpr const char* kGameScoreAfter = "GAME SCORE AFTER: ";
inline constexpr const char* kOptionsStart = "*Opts";
inline constexpr const char* kBotsEnd = "BotsEnd:";
inline constexpr const char* kCustomOnline = "Custom Online: ";
// A card the table row does not know yet, and the same in a finished row.
inline constexpr const char* kUnknownCard = "??";
inline constexpr const char* kNoCardText = "--";

// A seat block: the name and bid, its underline, four suit lines.
inline constexpr int kBlockLines = 6;
// The suit lines in block order, and the letter of each suit's label.
inline constexpr std::array<Suit, kPlainSuits> kDiagramSuitOrder{kSpades, kHearts, kClubs, kDiamonds};
inline constexpr char kDiagramSuitLetters[] = "DCHS";

// The diagram lists a card under its printed suit; both jokers go with the
// Spades.
inline Suit DiagramSuit(Card card) { return card >= kLowJoker ? kSpades : card / kRanksPerSuit; }

// The column (from 0) of the leader's "+" of a seat in a play-history row;
// the card follows it. The row's number starts at column 0.
inline std::size_t HistoryColumn(Seat seat) { return static_cast<std::size_t>(seat) * 10 + 10; }

}  // namespace fh
