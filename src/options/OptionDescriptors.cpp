/*
 * Builds the descriptor texts of the settings dialog's three lists and picks one by list name and
 * slot. Choice and Free join their fields with a grave accent, Choice ending with the 1-based
 * number of the chosen pair and Free with "-1". MakeOptionLists fills fixed-size arrays, so slots
 * past the listed items stay empty strings. Descriptor maps a list name to one array and leaves
 * the slot check to SlotOf.
 */
#include "options/OptionDescriptors.h"

#include <initializer_list>
#include <utility>

namespace fh {
namespace {

constexpr const char* kField = "`";
constexpr const char* kFreeValue = "-1";

using Choices = std::initializer_list<std::pair<const char*, const char*>>;

// Choice("Auto hint?", "AH", {{"Yes", "Y"}, {"No", "N"}}, 1) gives "Auto hint?`AH`Yes`Y`No`N`1";
// `chosen` is not checked against the number of pairs.
std::string Choice(const char* prompt, const char* key, Choices choices, int chosen) {
  std::string text = std::string(prompt) + kField + key;
  for (const auto& [label, value] : choices) text += std::string(kField) + label + kField + value;
  return text + kField + std::to_string(chosen);
}

std::string Free(const char* prompt, const char* key, const char* defaultValue) {
  // Free("Hand Limit", "Hands", "0") gives "Hand Limit`Hands`0`-1": a default value where a choice
  // list would have its pairs.
  return std::string(prompt) + kField + key + kField + defaultValue + kField + kFreeValue;
}

template <std::size_t N>
std::string SlotOf(const std::array<std::string, N>& list, int slot) {
  // A negative slot, or one at or past N, gives "" instead of indexing outside the array.
  return slot >= 0 && slot < static_cast<int>(N) ? list[slot] : std::string();
}

}  // namespace

OptionLists MakeOptionLists() {
  OptionLists lists;
  // Thirteen items fill the fourteen general slots, so slot 13 stays "". "Coach to suggest
  // hints..." has no field separator and so is a command. The empty values of "Rank" and "Manual"
  // make the labels their values.
  lists.general = {
      Choice("Select deal cut card?", "CutDeck", {{"Yes", "Y"}, {"No", "N"}}, 1),
      Choice("Menu on startup?", "Menu", {{"Yes", "Y"}, {"No", "N"}}, 1),
      Choice("|Allow practice options?", "CP", {{"Yes", "F"}, {"No", "N"}, {"Confirm", "T"}}, 1),
      "Coach to suggest hints...",
      Choice("Autoplay last card?", "AP", {{"No", "0"}, {"In Suit", "2"}, {"In Hand", "1"}}, 1),
      Choice("Combine partner tricks?", "CB", {{"Yes", "Y"}, {"No", "N"}}, 1),
      Choice("Highest Card On?", "SH", {{"Left", "Y"}, {"Right", "N"}}, 2),
      Choice("Sort Cards By?", "SortAlgo",
             {{"Diamonds 1st", "D"}, {"Clubs 1st", "C"}, {"Hearts 1st", "H"}, {"Spades 1st", "S"}, {"Rank", ""},
              {"Manual", ""}},
             2),
      Choice("|Concede guaranteed?", "CT", {{"Yes", "Y"}, {"Prompt", "P"}, {"No", "N"}}, 1),
      Choice("Show dealing of cards?", "Dl", {{"No", "0"}, {"1 card", "1"}, {"2 cards", "2"}, {"5 cards", "5"}}, 1),
      Choice("Taunt frequency?", "AT", {{"High", "75"}, {"Medium", "50"}, {"Low", "25"}, {"Off", "0"}}, 2),
      Choice("Auto hint?", "AH", {{"Yes", "Y"}, {"No", "N"}}, 1),
      Choice("Show Cards", "VP/VC", {{"Own", "NN"}, {"Partner's", "YN"}, {"All", "YY"}}, 1),
  };
  // Slot 0 is the preset line, empty at start. Eleven items fill the twelve game slots, and "|Game
  // Scoring..." is a command. Every "RRd" value is empty, so its labels are read as the values,
  // and each "CDj" value names the deck, then "+" and a joker count.
  lists.game = {
      "",
      Choice("|Game Variation?", "GameVar",
             {{"Australian", "Aus"}, {"American", "Am"}, {"Cutthroat", "Cut"}, {"Canadian", ""}}, 1),
      Choice("Cards in deck?", "CDj",
             {{"42", "42+0"},
              {"42 (+1 Joker)", "42+1"},
              {"42 (+2 Jokers)", "42+2"},
              {"44", "44+0"},
              {"44 (+1 Joker)", "44+1"},
              {"44 (+2 Jokers)", "44+2"},
              {"32", "32+0"},
              {"32 (+1 Joker)", "32+1"},
              {"32 (+2 Jokers)", "32+2"}},
             2),
      Choice("Bid Options?", "BM", {{"1 Round", "1"}, {"3 Straight", "3S"}, {"3 Total", "3T"}}, 2),
      Choice("Rebid Options?", "RB", {{"None", "N"}, {"High Bidder", "H"}, {"Everyone", "E"}}, 1),
      Choice("Redeal Options?", "Redeal",
             {{"None", ""}, {"Inkle", "I"}, {"Farmers Hand", "F"}, {"Inkle/FH", "IF"}, {"Screw Dealer", "S"}}, 1),
      Choice("Misere Options?", "Mis",
             {{"Both Always", "0"},
              {"Both 7/8", "1"},
              {"Mis/Open 8", "2"},
              {"Mis 7/Open", "3"},
              {"Misere Only", "4"},
              {"Open Only", "5"},
              {"Mis After 7", "6"},
              {"Open After 8", "7"},
              {"Neither", ""}},
             1),
      Choice("Joker suit declaration?", "DJ", {{"Never", ""}, {"Always", "A"}, {"Not led", "L"}}, 1),
      Choice("Railroad Options?", "RRd", {{"None", ""}, {"Laps", ""}, {"Slams", ""}, {"Both", ""}}, 1),
      Choice("Contract to win?", "MWC", {{"Yes", "Y"}, {"No", "N"}}, 1),
      "|Game Scoring...",
  };
  // Every scoring item is a free value, and eight items fill the ten slots. "MWC" is offered here
  // as well as in the game list's choice.
  lists.scoring = {
      Free("End game at", "Neg", "-500"),
      Free("Hand Limit", "Hands", "0"),
      Free("|Points For Defending Trick", "PFT", "10"),
      Free("Maximum Points From Defense", "MSD", "490"),
      Free("|Points For Open Misere", "PtOM", "500"),
      Free("Points For Slams", "SB", "250"),
      Free("Must Make Contract To Win (Y/N)", "MWC", "Y"),
      Free("8 Spades Outbids Misere (Y/N)", "8S", "N"),
  };
  return lists;
}

std::string OptionLists::Descriptor(std::string_view listName, int slot) const {
  // Names are matched exactly, letter case included; any name not matched, "Game Options" among
  // them, selects the game list.
  if (listName == "Gen Opts" || listName == "General Options" || listName == "Player Preferences")
    return SlotOf(general, slot);
  if (listName == "Scoring Options" || listName == "Game Scoring") return SlotOf(scoring, slot);
  return SlotOf(game, slot);
}

}  // namespace fh
