#pragma once
// The option keys of the cards on the table: the order and visibility of
// the hands, the cut and the deal shown, and the trick card's display.
namespace fh {

class clsOpts;
class clsHand;
class clsDeck;
class clsTrickcard;
struct DeckRules;

// `deckRules` holds which end of a hand the highest card is shown at (the
// hands read it from there).
void RegisterCardKeys(clsOpts& opts, clsHand& hands, clsDeck& deck, clsTrickcard& trickcard, DeckRules& deckRules);

}  // namespace fh
