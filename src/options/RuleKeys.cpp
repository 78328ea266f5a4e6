/*
 * Binds option keys to the getters and setters of the score card, the contract and the seat
 * roster, so the options can read and write each rule by its key as text. Flag, Number and Text
 * wrap a typed setter and getter into the text handler registered under each key, and several
 * spellings can share one handler. The seat keys go through one shared SeatKeys object whose
 * setters reset the seats' playing flags before applying three-handed or team play. The handlers
 * keep references to the objects passed to RegisterRuleKeys, so those objects must outlive the
 * registrations.
 */
#include "options/RuleKeys.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

#include "options/OptionValues.h"
#include "options/Opts.h"
#include "players/Player.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"

namespace fh {
namespace {

// Three is the only player count that sits a seat out.
constexpr int kThreePlayers = 3;
constexpr int kMostJokers = 2;
constexpr char kHandicapSeparator = '+';
// A game end score of this form belongs to another card game.
constexpr const char* kForeignGameEnd = "121";

using Keys = std::initializer_list<const char*>;

// Each key in the list gets its own copy of the handler, so aliases such as "Cut" and "CUT" behave
// alike.
void Register(clsOpts& opts, Keys keys, const OptionHandler& handler) {
  for (const char* key : keys) opts.RegisterKey(key, handler);
}

template <typename Set, typename Get>
void Flag(clsOpts& opts, Keys keys, Set set, Get get) {
  // The setter parses its text with ParseOptionFlag, and the getter turns the bool back into text
  // with OptionFlagText.
  Register(opts, keys, {[set](const std::string& v) { set(ParseOptionFlag(v)); }, [get] { return OptionFlagText(get()); }});
}

template <typename Set, typename Get>
void Number(clsOpts& opts, Keys keys, Set set, Get get) {
  // The getter's result goes through std::to_string, so it must be an arithmetic type.
  Register(opts, keys,
           {[set](const std::string& v) { set(ParseOptionNumber(v)); }, [get] { return std::to_string(get()); }});
}

template <typename Set, typename Get>
void Text(clsOpts& opts, Keys keys, Set set, Get get) {
  Register(opts, keys, {[set](const std::string& v) { set(v); }, [get] { return std::string(get()); }});
}

// Who plays: the seat flags follow the number of players and partnerships.
class SeatKeys {
 public:
  SeatKeys(clsScorecard& scorecard, const clsTrickcard& contract, clsPlayer& seats)
      : m_scorecard(scorecard), m_contract(contract), m_seats(seats) {}

  // Marks every seat as playing, then applies the count. Three players turns team play off and
  // sits North out; four turns team play on. The lone-hand partner rule is applied again last.
  void SetPlayers(bool three) {
    for (Seat seat = kSouth; seat < kSeatCount; ++seat) m_seats.SetNotPlaying(seat, false);
    m_scorecard.m_flgIsTeams = !three;
    if (three) m_seats.SetNotPlaying(kNorth, true);
    KeepLonePartnerOut();
  }
  int Players() {
    // The lone partner is sat out before the count is taken, so the count leaves out a partner
    // sitting out this hand.
    KeepLonePartnerOut();
    return m_seats.GetNumPlayersExist();
  }
  // Turning teams on brings every seat back. Turning them off only sits North out and leaves the
  // other seats as they were.
  void SetTeams(bool on) {
    m_scorecard.m_flgIsTeams = on;
    if (on) {
      for (Seat seat = kSouth; seat < kSeatCount; ++seat) m_seats.SetNotPlaying(seat, false);
    } else {
      m_seats.SetNotPlaying(kNorth, true);
    }
  }
  bool Teams() const { return m_scorecard.m_flgIsTeams; }

 private:
  // The partner of a Misere or Open Misere maker sits that hand out.
  void KeepLonePartnerOut() {
    // With teams on and a valid lone seat, the seat two places on, wrapped round the table, is sat
    // out.
    const Seat alone = m_contract.GetGoAlone();
    if (m_scorecard.m_flgIsTeams && SeatRoster::ValidSeat(alone))
      m_seats.SetNotPlaying(SeatRoster::Wrap(alone + 2), true);
  }

  clsScorecard& m_scorecard;
  const clsTrickcard& m_contract;
  clsPlayer& m_seats;
};

void RegisterSeatKeys(clsOpts& opts, const std::shared_ptr<SeatKeys>& seats) {
  // Any number other than 3 sets four-handed team play.
  Number(opts, {"Players"}, [seats](int players) { seats->SetPlayers(players == kThreePlayers); },
         [seats] { return seats->Players(); });
  // Only the exact text "Y" sets three players; any other text sets four. The flag keys instead
  // parse through ParseOptionFlag.
  Register(opts, {"3P"},
           {[seats](const std::string& v) { seats->SetPlayers(v == "Y"); },
            [seats] { return OptionFlagText(seats->Players() == kThreePlayers); }});
  Flag(opts, {"Team"}, [seats](bool on) { seats->SetTeams(on); }, [seats] { return seats->Teams(); });
  // "Cut" is the inverse of "Team": setting it on turns teams off, and it reads back as not teams.
  Flag(opts, {"Cut", "CUT"}, [seats](bool on) { seats->SetTeams(!on); }, [seats] { return !seats->Teams(); });
}

// Each key pairs a score card setter with its getter, except "JkSuit", which writes the contract's
// joker suit.
void RegisterGameKeys(clsOpts& opts, clsScorecard& sc, clsTrickcard& contract) {
  Text(opts, {"GameVar"}, [&sc](const std::string& v) { sc.SetGameVarChoice(v); }, [&sc] { return sc.GetGameVarChoice(); });
  Flag(opts, {"Aus", "AUS"}, [&sc](bool on) { sc.SetAustralian(on); }, [&sc] { return sc.IsAustralian(); });
  Flag(opts, {"Am", "AM"}, [&sc](bool on) { sc.SetAmerican(on); }, [&sc] { return sc.IsAmerican(); });
  // Any value turns bidding on.
  Register(opts, {"Bid"}, {[&sc](const std::string&) { sc.SetBid(true); }, [&sc] { return OptionFlagText(sc.IsBid()); }});
  Text(opts, {"CDj"}, [&sc](const std::string& v) { sc.SetCardsAndJokers(v); }, [&sc] { return sc.GetCardsAndJokers(); });
  Number(opts, {"CD"}, [&sc](int cards) { sc.SetCardsInDeck(cards); }, [&sc] { return sc.GetCardsInDeck(); });
  Number(opts, {"CH"}, [&sc](int cards) { sc.SetCardsInHand(cards); }, [&sc] { return sc.GetCardsInHand(); });
  Flag(opts, {"FH"}, [&sc](bool on) { sc.SetFarmersHand(on); }, [&sc] { return sc.IsFarmersHand(); });
  Flag(opts, {"SD"}, [&sc](bool on) { sc.SetScrewDealer(on); }, [&sc] { return sc.IsScrewDealer(); });
  Flag(opts, {"S"}, [&sc](bool on) { sc.SetSlams(on); }, [&sc] { return sc.IsSlams(); });
  Flag(opts, {"Ink"}, [&sc](bool on) { sc.SetInkle(on); }, [&sc] { return sc.IsInkle(); });
  Flag(opts, {"NT"}, [&sc](bool on) { sc.SetNoTrumpOk(on); }, [&sc] { return sc.IsNoTrumpOk(); });
  Flag(opts, {"L"}, [&sc](bool on) { sc.SetLaps(on); }, [&sc] { return sc.IsLaps(); });
  Flag(opts, {"M7"}, [&sc](bool on) { sc.SetMisereAfter7(on); }, [&sc] { return sc.GetMisereAfter7(); });
  Flag(opts, {"M"}, [&sc](bool on) { sc.SetMisereOK(on); }, [&sc] { return sc.IsMisereOK(); });
  Flag(opts, {"O8"}, [&sc](bool on) { sc.SetOpenMisereAfter8(on); }, [&sc] { return sc.GetOpenMisereAfter8(); });
  // Three spellings of the open misere key share one handler.
  Flag(opts, {"OM", "OpenMisereOK", "OpenMisere"}, [&sc](bool on) { sc.SetOpenMisereOK(on); },
       [&sc] { return sc.IsOpenMisereOK(); });
  Text(opts, {"DJ"}, [&sc](const std::string& v) { sc.SetJokerDeclareChoice(v); },
       [&sc] { return sc.GetJokerDeclareChoice(); });
  Text(opts, {"RB"}, [&sc](const std::string& v) { sc.SetWhoRebids(v); }, [&sc] { return sc.GetWhoRebids(); });
  Text(opts, {"BM"}, [&sc](const std::string& v) { sc.SetBidMode(v); }, [&sc] { return sc.GetBidMode(); });
  // The kitty has room for two jokers at most, as with "CDj".
  Number(opts, {"Jk"}, [&sc](int jokers) { sc.m_iJokers = std::clamp(jokers, 0, kMostJokers); },
         [&sc] { return sc.m_iJokers; });
  Number(opts, {"JkSuit"}, [&contract](int suit) { contract.m_iJokerSuit = suit; },
         [&contract] { return contract.m_iJokerSuit; });
  Text(opts, {"Redeal"}, [&sc](const std::string& v) { sc.SetRedealChoice(v); }, [&sc] { return sc.GetRedealChoice(); });
  Text(opts, {"RRd"}, [&sc](const std::string& v) { sc.SetRailroadChoice(v); }, [&sc] { return sc.GetRailroadChoice(); });
  Text(opts, {"Mis"}, [&sc](const std::string& v) { sc.SetMisereChoice(v); }, [&sc] { return sc.GetMisereChoice(); });
}

void RegisterScoringKeys(clsOpts& opts, clsScorecard& sc) {
  Number(opts, {"MSD"}, [&sc](int points) { sc.SetMaxScoreFromDefense(points); },
         [&sc] { return sc.GetMaxScoreFromDefense(); });
  Number(opts, {"PFT"}, [&sc](int points) { sc.SetPointsForTrick(points); }, [&sc] { return sc.GetPointsForTrick(); });
  Number(opts, {"PtOM"}, [&sc](int points) { sc.SetPointsforOpenMisere(points); },
         [&sc] { return sc.GetPointsforOpenMisere(); });
  // These scoring keys read and write score card fields directly rather than through setters.
  Number(opts, {"Neg"}, [&sc](int score) { sc.m_iNegGameEndScore = score; }, [&sc] { return sc.m_iNegGameEndScore; });
  Number(opts, {"SB"}, [&sc](int points) { sc.m_iSlamBonus = points; }, [&sc] { return sc.m_iSlamBonus; });
  Flag(opts, {"MWC"}, [&sc](bool on) { sc.SetMustWinContractToWin(on); }, [&sc] { return sc.GetMustWinContractToWin(); });
  Flag(opts, {"8S"}, [&sc](bool on) { sc.Set8SpadesBidsOutbidsMisere(on); }, [&sc] { return sc.Get8SpadesOutbidsMisere(); });
  Number(opts, {"Hands"}, [&sc](int hands) { sc.m_iGameHandLimit = hands; }, [&sc] { return sc.m_iGameHandLimit; });
  Number(opts, {"Hcap"}, [&sc](int points) { sc.m_iHandicapPoints = points; }, [&sc] { return sc.m_iHandicapPoints; });

  // "G" is the game end score, or the score, "+" and the handicap; it reads
  // back in the form last written.
  auto withHandicap = std::make_shared<bool>(false);
  // The setter and getter share withHandicap through a shared pointer, so the getter knows whether
  // the last value carried a handicap. It starts false, so before any write "G" reads back as the
  // score alone.
  Register(opts, {"G"},
           {[&sc, withHandicap](const std::string& v) {
              // Any value beginning with "121" is ignored, leaving both the score and the handicap
              // unchanged.
              if (v.rfind(kForeignGameEnd, 0) == 0) return;
              const auto plus = v.find(kHandicapSeparator);
              *withHandicap = plus != std::string::npos;
              // For example, "500+20" sets the end score to 500 and the handicap to 20. "500" sets
              // 500 and keeps the handicap, but then reads back without it.
              sc.m_iGameEndScore = ParseOptionNumber(v.substr(0, plus));
              // This writes the same field as "Hcap", so whichever of the two keys is applied last
              // wins.
              if (*withHandicap) sc.m_iHandicapPoints = ParseOptionNumber(v.substr(plus + 1));
            },
            [&sc, withHandicap] {
              const std::string score = std::to_string(sc.m_iGameEndScore);
              return *withHandicap ? score + kHandicapSeparator + std::to_string(sc.m_iHandicapPoints) : score;
            }});
}

}  // namespace

void RegisterRuleKeys(clsOpts& opts, clsScorecard& scorecard, clsTrickcard& contract, clsPlayer& seats) {
  // The SeatKeys object lives as long as the seat handlers that captured it.
  RegisterSeatKeys(opts, std::make_shared<SeatKeys>(scorecard, contract, seats));
  RegisterGameKeys(opts, scorecard, contract);
  RegisterScoringKeys(opts, scorecard);
}

}  // namespace fh
