#include "options/CardKeys.h"

#include <array>
#include <initializer_list>

#include "cards/Deck.h"
#include "cards/DeckRules.h"
#include "cards/Hand.h"
#include "options/OptionValues.h"
#include "options/Opts.h"
#include "rules/Trickcard.h"

namespace fh {
namespace {

// "SortAlgo": the sort orders 0..6 by name; any other order reads as its number.
constexpr std::array<const char*, 7> kSortNames{"D", "C", "H", "S", "Rank", "Smart", "Manual"};

int SortOrderFromText(const std::string& value) {
  for (int order = 0; order < static_cast<int>(kSortNames.size()); ++order)
    if (value == kSortNames[order]) return order;
  return ParseOptionNumber(value);
}

std::string SortOrderText(int order) {
  // No order chosen yet sorts as Spades first, and is stored so at the next
  // sort: reading it so keeps a saved order the same when it is applied again.
  if (order == kNone) return kSortNames[kSpades];
  if (order >= 0 && order < static_cast<int>(kSortNames.size())) return kSortNames[order];
  return std::to_string(order);
}

void Flag(clsOpts& opts, std::initializer_list<const char*> keys, bool& flag) {
  for (const char* key : keys)
    opts.RegisterKey(key, {[&flag](const std::string& v) { flag = ParseOptionFlag(v); },
                           [&flag] { return OptionFlagText(flag); }});
}

}  // namespace

void RegisterCardKeys(clsOpts& opts, clsHand& hands, clsDeck& deck, clsTrickcard& trickcard, DeckRules& deckRules) {
  opts.RegisterKey("SortAlgo", {[&hands](const std::string& v) { hands.SetSortHandAlgo(SortOrderFromText(v)); },
                                [&hands] { return SortOrderText(hands.GetSortHandAlgo()); }});
  Flag(opts, {"SH"}, deckRules.m_flgSortHigh);
  Flag(opts, {"VC"}, hands.m_flgViewCards);
  Flag(opts, {"VP"}, hands.m_flgViewPartnersCards);

  Flag(opts, {"CutDeck"}, deck.m_flgCutDeck);
  opts.RegisterKey("Dl", {[&deck](const std::string& v) { deck.m_iShowDealCards = ParseOptionNumber(v); },
                          [&deck] { return std::to_string(deck.m_iShowDealCards); }});

  Flag(opts, {"CB", "CombineBids"}, trickcard.m_flgCombineBids);
  Flag(opts, {"VT"}, trickcard.m_flgVisible);
}

}  // namespace fh
