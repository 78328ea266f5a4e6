/*
 * Wraps one FairPlayer, built on first use, that makes the bids, discards and plays for the seats
 * given to it and for South when it is the coach. Each decision does the same steps: build the
 * seat's view from the shared Core, reseed the player from that view, ask the player, then copy
 * its reason out. The effort is read from the settings at construction and scales the player's
 * deal counts and search budget. SetEffort may run before or after the player exists, because
 * Player() hands over the current settings when it builds it.
 */
#include "flow/Champion.h"

#include <algorithm>
#include <bit>

#include "cards/CardModel.h"
#include "cards/Hand.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/FairViewFill.h"
#include "platform/core/Host.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/TextUtil.h"
#include "rules/Trickcard.h"

namespace fh {

namespace {

constexpr const char* kSettingsSection = "Champion";
constexpr const char* kEffortKey = "Effort";
// Mixed into every decision's seed.
constexpr std::uint64_t kSeedBase = 0x9E3779B97F4A7C15ull;

}  // namespace

Champion::Champion(Core& core) : m_core(core) {
  // More deals and search for a stronger (and slower) Champion: the
  // settings store's [Champion] Effort, in percent of the defaults.
  const std::string effort =
      m_core.host.Settings().GetSetting(kSettingsSection, kEffortKey, std::to_string(kDefaultEffort));
  // The stored text is read as a number, with the default effort as the fallback.
  SetEffort(static_cast<int>(ToLong(effort, kDefaultEffort)));
}

void Champion::SetSeat(Seat seat, bool plays) {
  // Invalid seats are ignored, so m_seats is only indexed within range.
  if (SeatRoster::ValidSeat(seat)) m_seats[seat] = plays;
}

void Champion::SetEffort(int percent) {
  const FairSettings defaults;
  // For example, with 50 a count of 40 becomes 20. A percent of 0 or below counts as 1, and every
  // count stays at least 1.
  const auto scaled = [percent](int count) { return std::max(1, count * std::max(1, percent) / kDefaultEffort); };
  // Each call starts from the defaults, so repeated calls do not compound.
  m_settings = defaults;
  m_settings.samples = scaled(defaults.samples);
  m_settings.fewestBidDeals = scaled(defaults.fewestBidDeals);
  // The budget is multiplied in 64 bits before it is divided.
  m_settings.searchBudget = defaults.searchBudget * static_cast<std::uint64_t>(std::max(1, percent)) / kDefaultEffort;
  // A player that already exists gets the new settings at once.
  if (m_player) m_player->SetSettings(m_settings);
}

FairPlayer& Champion::Player() {
  if (!m_player) {
    m_player = std::make_unique<FairPlayer>(0);
    m_player->SetSettings(m_settings);
    // The window answers while the Champion thinks.
    m_player->SetPump([this] { m_core.engine->PumpEvents(); });
  }
  return *m_player;
}

void Champion::SeedFor(const FairView& view) {
  // The seed mixes the hand's card bits, the seat in the top bits, and the progress count
  // (completed tricks times kSeatCount plus plays in the current trick) at bit 54. The same view
  // therefore always gives the same seed.
  std::uint64_t seed = kSeedBase ^ view.hand ^ (static_cast<std::uint64_t>(view.seat) << 60);
  seed ^= static_cast<std::uint64_t>(view.completed.size() * kSeatCount + view.current.plays.size()) << 54;
  seed *= kSeedBase;
  // Folds the 64-bit seed into 32 bits by XOR-ing its halves.
  Player().Seed(static_cast<unsigned>(seed >> 32) ^ static_cast<unsigned>(seed));
}

BidValue Champion::ChooseBid(Seat seat, std::string& reason) {
  const FairView view = FairViewOf(m_core, seat);
  SeedFor(view);
  const FairBidChoice choice = Player().ChooseBid(view);
  reason = choice.reason;
  return choice.bid;
}

std::string Champion::ChooseDiscards(std::string& reason) {
  const Seat maker = m_core.trickcard->GetHighBidder();
  const FairView view = FairViewOf(m_core, maker);
  SeedFor(view);
  const FairDiscardChoice choice = Player().ChooseDiscards(view);
  reason = choice.reason;
  std::string texts;
  // Each pass clears the lowest set bit, and countr_zero names that card. For example, discards
  // 0b1010 give card 1 and then card 3, joined as "text1,text3".
  for (CardSet rest = choice.discards; rest; rest &= rest - 1)
    texts += (texts.empty() ? "" : ",") + GetCardText(std::countr_zero(rest));
  return texts;
}

int Champion::ChoosePlay(Seat seat, std::string& reason) {
  const FairView view = FairViewOf(m_core, seat);
  // An empty hand returns at once, without seeding or asking the player.
  if (view.hand == 0) return kNone;
  SeedFor(view);
  const FairCardChoice choice = Player().ChoosePlay(view);
  reason = choice.reason;
  // The player's card is turned into South's hand slot, and kNoCard becomes kNone.
  return choice.card == kNoCard ? kNone : m_core.hand->Card2Index(seat, choice.card);
}

}  // namespace fh
