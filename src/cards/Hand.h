#pragma once
// Every seat's cards: as dealt, held and hidden; the kitty; the human's
// selection; the cards each seat discarded at the kitty exchange.
//
// Cards are card codes (cards/CardModel.h), kNoCard an empty slot; seats are
// 0..3. Reads outside the stores answer kNoCard or false, writes outside are
// ignored.
//
// The hands read the contract's trump and joker suit and its maker, and the
// game's phase; the deck's make-up and the ring of seats are bound when the
// objects that hold them are made (until then the kitty is empty, no hand
// is shown reversed, and the counts over every seat are not to be asked).
#include <array>
#include <cstdint>
#include <string>

#include "cards/CardModel.h"
#include "cards/ContractSuits.h"
#include "cards/DeckRules.h"
#include "cards/PlayPhase.h"
#include "cards/SeatRoster.h"

namespace fh {

class clsHand {
 public:
  static constexpr int kMaxCardsInHand = 17;
  static constexpr int kMaxKitty = 6;
  // Ten cards to a seat: slots 0..9 hold what was dealt.
  static constexpr int kDealtSlots = 10;
  // GetCard(seat, kKittySlotBase + k) reads kitty slot k.
  static constexpr int kKittySlotBase = 1000;

  // `phase` says where the game stands (the kitty exchange, a replay).
  clsHand(const ContractSuits& contract, const PlayPhase& phase);
  void UseDeckRules(const DeckRules& deckRules) { m_deckRules = &deckRules; }
  void UseSeatRoster(const SeatRoster& seats) { m_seats = &seats; }

  // Sort order: 0..3 a suit order (that suit rightmost), 4 by rank (South
  // only), 5 "Smart", 6 manual (never sorted here), kNone none yet (as 3).
  // Setting the trump suit stores the trump here (No Trump stores kNone).
  int m_iSortSuit = kNone;
  // What the view shows: the hovered slot, every hand face up, the partner's
  // hand, all hands see-through.
  int m_iHighLight = kNone;
  bool m_flgViewCards = false;
  bool m_flgViewPartnersCards = false;
  bool m_flgXRay = false;
  // Set by the card-assignment window while it is open: kitty lookups then
  // ignore the hidden kitty.
  bool m_flgAssigningCards = false;

  // --- the stores ---
  void ClearCards();
  void SetCard(int seat, int slot, int card);
  int GetCard(int seat, int slot) const {
    if (ValidSeat(seat) && ValidSlot(slot)) return m_hands[seat][slot];
    return GetCardOutsideHands(seat, slot);
  }
  // All slots of a seat at once (kNoCard for an empty slot); the seat must be 0..3.
  using Slots = std::array<int, kMaxCardsInHand>;
  const Slots& HeldSlots(int seat) const { return m_hands[seat]; }
  // Changes whenever a card of the seat's hand is set, moved, hidden or
  // shown: what was worked out from the hand at one version holds as long
  // as the version (and the contract it depended on) stays the same.
  std::uint64_t Version(int seat) const { return m_versions[seat]; }
  // False, and nothing stored, for a slot outside the store.
  bool SetCardDealt(int seat, int slot, int card);
  int GetCardDealt(int seat, int slot) const;
  void SaveDealtHands();
  // Back to the hands as dealt, sorted. (The cards played so far go back to
  // their hands through the playfield, which knows the tricks.)
  void RestoreCards();
  // What AddCard did with the card; NotACard also stands for no seat.
  enum class AddResult { Added, AlreadyHeld, NotACard, HandFull };
  // Puts a card into the seat's first empty slot. A full hand keeps its
  // cards and says so: the game deals again rather than lose the card.
  AddResult AddCard(int seat, int card);
  void SetKittyCard(int slot, int card);
  int GetKittyCard(int slot) const { return ValidKittySlot(slot) ? m_kitty[slot] : kNoCard; }
  int GetKittySize() const;

  // --- counts and lookups ---
  int CountCards(int seat) const {
    if (!ValidSeat(seat)) return 0;
    if (m_heldVersion[seat] != m_versions[seat]) RebuildHeldMask(seat);
    return m_heldCount[seat];
  }
  int CountCardsKitty() const;
  int CountJokers(int seat) const;
  bool HasCard(int seat, int suit, int rank) const { return HasCardValue(seat, suit * kRanksPerSuit + rank); }
  bool HasCardValue(int seat, int card) const {
    if (!ValidSeat(seat) || card < 0 || card > kHighJoker) return false;
    return (HeldMask(seat) >> card) & 1u;
  }
  bool HasCardWithKitty(int seat, int suit, int rank) const;
  bool CardExists(int seat, int slot) const;
  int Card2Index(int seat, int card) const;
  int IsCardHidden(int seat, int card) const;
  int WhoHasCardValue(int card) const;
  int WhoWasDealtCardValue(int card) const;
  int GetKittyIndexFromCard(int card) const;
  // Position of the card among the seat's occupied slots, from the other end
  // when the hand is shown highest card first.
  int GetVisibleCardIdx(int seat, int card) const;

  // --- hiding (HandHiding.cpp) ---
  void HideCard(int seat, int slot);
  void UnHideCard(int seat, int slot);
  void HideSuit(int seat, int suit);
  void HideCardWithKitty(int card);
  void UnHideCardWithKitty(int card);
  void HideSuitWithKitty(int suit);
  void UnHideAllCards(int seat);
  void UnHideKitty(bool alsoSelected);

  // --- suit counts and rank picks (HandCounts.cpp) ---
  int SuitCount(int seat, int suit) const;
  int SuitCountDealt(int seat, int suit) const;
  int SuitCountNoTrump(int seat, int suit) const;
  int SuitCountWithKitty(int suit) const;
  int AllSuitCount(int suit) const;
  bool HighestNotPlayed(int card) const;

  // --- sorting (HandSort.cpp) ---
  void SortHands();
  void SortKitty();
  void SetSortHandAlgo(int sortValue);
  int GetSortHandAlgo() const { return m_iSortSuit; }

  // A seat's cards as the computer players read them, worked out once for
  // each version of the hand and each trump and joker suit. The counted
  // slots are the ten that SuitCount reads; the rest covers every slot.
  // Ranks and suits are effective ones; bit r of a ranks mask stands for
  // rank r. Of equal ranks, the card in the earlier slot is the pick.
  struct SeatSummary {
    std::uint64_t version = 0;
    int trump = kNone;
    int jokerSuit = kNone;
    std::array<int, 6> counted{};  // SuitCount by counting suit 0..4, and in all
    std::array<std::uint32_t, 5> countedRanks{};
    int count = 0;
    std::array<int, 5> suitCount{};
    std::array<std::uint32_t, 5> ranks{};
    std::array<std::array<std::int8_t, 17>, 5> cards{};  // by suit and rank where held
    int high = kNoCard;
    int low = kNoCard;
    int lowPlain = kNoCard;  // the lowest that is not a trump
    // Every card is in the masks, each under its own suit and rank (as
    // real cards always are): then the masks alone answer for all cards.
    bool ranked = true;
  };
  // Seat 0..3, under the given trump and joker suit (the contract's).
  const SeatSummary& Summary(int seat, int trump, int jokerSuit) const {
    const SeatSummary& sum = m_summaries[seat];
    if (sum.version == m_versions[seat] && sum.trump == trump && sum.jokerSuit == jokerSuit) return sum;
    return RebuildSummary(seat, trump, jokerSuit);
  }

  // The same for the seat as if the cards of `leaveOut` were gone: a what-if
  // question that leaves the hand as it is. Worked out afresh on each call
  // (its version is 0, never current); a seat outside 0..3 holds nothing.
  SeatSummary SummaryWithout(int seat, CardSet leaveOut, int trump, int jokerSuit) const;

  // The Farmer's hand check after a deal (HandRedeal.cpp): no Ace, no face
  // card, no bower and no joker among slots 0..9.
  bool IsFarmersHand(int seat) const;

  // --- the human's selection and the passed cards (HandSelection.cpp) ---
  void SetPassSelections(int slot, int card);
  int GetPassSelections(int slot) const;
  int GetPassSelectCount() const;
  bool IsCardSelected(int card) const;
  void SetCardPopup(int southSlot);
  int GetCardPopup() const;
  void ResetPassCards();
  void SetCardPassed(int seat, int slot, int card);
  int GetCardPassed(int seat, int slot) const;

  // --- text forms (HandSelection.cpp) ---
  // "AS,KH,LJ," (every card followed by a comma); "" for an empty hand.
  std::string GetCardsString(int seat) const;
  // "AS,KH,LJ" (no trailing comma).
  std::string GetKittyString() const;
  std::string GetPassSelectionString() const;
  void SetPassSelectionString(const std::string& text);
  std::string GetCardsPassedBufferString(int seat) const;
  void SetCardsPassedBufferString(int seat, const std::string& text);

 private:
  using Hand = Slots;
  using Row = std::array<int, kMaxKitty>;

  static bool ValidSeat(int seat) { return seat >= 0 && seat < kSeatCount; }
  static bool ValidSlot(int slot) { return slot >= 0 && slot < kMaxCardsInHand; }
  static bool ValidKittySlot(int slot) { return slot >= 0 && slot < kMaxKitty; }
  // Kitty slots in use: the kitty size, at most the store's six.
  int KittySlots() const;
  // GetCard for a kitty slot (kKittySlotBase + k) or outside the stores.
  int GetCardOutsideHands(int seat, int slot) const;
  int Maker() const;
  bool InKittyExchange() const;
  // The counting rule of the suit counts: jokers count as the trump, the
  // other Jack of the trump colour as trump when `bowers` is set.
  static int CountingSuit(int card, int trump, bool bowers);
  int CountSuitIn(const Hand& hand, int suit, bool bowers) const;
  void ExchangeSort(int* cards, int count, int sortValue) const;
  // The same sort for a suit order and no empty slot; false when it does
  // not apply.
  bool SortByPosition(int* cards, int count, int sortValue) const;
  void SortSouthByRank();

  // Every write to m_hands goes with a Touch of the seats written.
  void Touch(int seat) { ++m_versions[seat]; }
  void TouchAll() {
    for (std::uint64_t& version : m_versions) ++version;
  }
  // The seat's visible cards as a set of card codes (with the count of
  // occupied slots).
  std::uint64_t HeldMask(int seat) const {
    if (m_heldVersion[seat] != m_versions[seat]) RebuildHeldMask(seat);
    return m_heldMask[seat];
  }
  void RebuildHeldMask(int seat) const;
  const SeatSummary& RebuildSummary(int seat, int trump, int jokerSuit) const;
  // What a summary says of the cards of `hand` (all but its version, trump
  // and joker suit).
  void FillSummary(SeatSummary& sum, const Hand& hand, int trump, int jokerSuit) const;
  // The summary under the contract's trump and joker suit.
  const SeatSummary& ContractSummary(int seat) const;

  const ContractSuits& m_contract;
  const PlayPhase& m_phase;
  const DeckRules* m_deckRules = nullptr;
  const SeatRoster* m_seats = nullptr;
  std::array<Hand, kSeatCount> m_hands{};
  std::array<std::uint64_t, kSeatCount> m_versions{1, 1, 1, 1};
  // Worked out from m_hands on demand; version 0 is never current.
  mutable std::array<std::uint64_t, kSeatCount> m_heldMask{};
  mutable std::array<int, kSeatCount> m_heldCount{};  // occupied slots
  mutable std::array<std::uint64_t, kSeatCount> m_heldVersion{};
  mutable std::array<SeatSummary, kSeatCount> m_summaries{};
  // What a card adds to a summary under the trump and joker suit the keys
  // were worked out for: its counting suit (6 when none of 0..4), its
  // effective suit (5 when the suit or the rank is out of range), its
  // effective rank and rank bit, and whether it is not a trump.
  struct CardKey {
    std::int8_t counted, suit, rank;
    bool plain;
    std::uint32_t bit;
  };
  static CardKey KeyOf(int card, int trump, int jokerSuit);
  using CardKeys = std::array<CardKey, kHighJoker + 1>;
  const CardKeys& KeysFor(int trump, int jokerSuit) const;
  // The keys for each trump and joker suit of none or 0..4, made when first
  // needed; other values share one more table.
  mutable std::array<CardKeys, 36> m_keyTables{};
  mutable std::array<bool, 36> m_keyTableMade{};
  mutable CardKeys m_cardKeys{};
  mutable int m_keysTrump = -99;
  mutable int m_keysJokerSuit = -99;
  std::array<Hand, kSeatCount> m_hidden{};
  // Bit s set while m_hidden[seat][s] holds a card.
  std::array<std::uint32_t, kSeatCount> m_hiddenSlots{};
  std::array<Hand, kSeatCount> m_dealt{};
  // Changes with every write to m_dealt; the dealt suit counts by counting
  // suit 0..4 and in all, with the version and trump they were made at.
  std::uint64_t m_dealtVersion = 1;
  struct DealtCounts {
    std::uint64_t version = 0;
    int trump = kNone;
    std::array<int, 6> counts{};
  };
  mutable std::array<DealtCounts, kSeatCount> m_dealtCounts{};
  Row m_kitty{};
  // Changes with every write to m_kitty; SuitCountWithKitty by counting suit
  // 0..4 and in all, with the maker, versions and trump it was counted at.
  std::uint64_t m_kittyVersion = 1;
  struct KittyCounts {
    std::uint64_t kittyVersion = 0;
    std::uint64_t makerVersion = 0;
    int maker = kNone;
    int trump = kNone;
    std::array<int, 6> counts{};
  };
  mutable KittyCounts m_kittyCounts{};
  Row m_hiddenKitty{};
  Row m_selection{};
  std::array<Row, kSeatCount> m_passed{};
};

}  // namespace fh
