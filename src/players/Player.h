#pragma once
// The seat register: who sits where under which name, picture and playing
// personality, which seats play this hand, who deals, how turns go round the
// table; the human's profile; the players' reactions to a trick.
//
// Seats: 0 South (always the human), 1 West, 2 North, 3 East. Side codes:
// 200 North-South, 100 West-East. Positions 4..19 exist for spectators and
// are not used.
#include <array>
#include <string>

#include "cards/PlayPhase.h"
#include "cards/SeatRoster.h"
#include "cards/Vocabulary.h"

namespace fh {

class PersonalityTable;
class SettingsStore;
class clsDeck;
class clsPlayfield;
class clsScorecard;
class clsTrickcard;
struct Paths;
struct SeatingChoices;

// A colour with red in the low byte, then green, then blue.
constexpr int Rgb(int red, int green, int blue) { return red | (green << 8) | (blue << 16); }

// Seat styles besides the personalities 0..7.
constexpr int kStyleNone = kNone;
constexpr int kStyleHuman = -3;
constexpr int kStyleTakenOver = -4;

// Marks a computer player in the "from" field.
inline constexpr const char* kRobotland = "Robotland";

// Seat order, who sits out and who deals come from the roster it is built on.
// The score card, the personalities and the table's seating choices are made
// after the register; each is bound when it is made.
class clsPlayer : public SeatRoster {
 public:
  static constexpr int kPositions = 20;
  static constexpr int kNameLength = 12;
  static constexpr int kNorthSouth = kSideNorthSouth;
  static constexpr int kWestEast = kSideWestEast;
  // The variation a new profile plays.
  static constexpr int kDefaultProfileVariation = 200;

  // The happy flags of the phase are the ones the trick reaction sets.
  clsPlayer(PlayPhase& phase, SettingsStore& settings, const Paths& folders);
  void UseScorecard(clsScorecard& scorecard) { m_scorecard = &scorecard; }
  void UsePersonalities(const PersonalityTable& personalities) { m_personalities = &personalities; }
  void UseSeatingChoices(const SeatingChoices& choices) { m_choices = &choices; }

  // --- seat order and participation ---
  // Seat + 2 in a team game; -2 without teams.
  int GetPartner(int seat) const;
  // Every seat plays, except North in a three-player variation (the deal
  // then passes on from North).
  void SetNotPlayingFlags();
  bool DoesPlayerExist(int seat) const;
  int GetNumPlayersExist() const;
  int GetMyPos() const { return 0; }

  // --- names ---
  // Seat 0 the human's name; 200 / 100 both names of a side joined by
  // " and "; seats 1..3 their players; other codes their seat names.
  std::string GetName(int seat) const;
  // The name of a seat 0..3 as GetName gives it, without a copy.
  const std::string& SeatName(int seat) const { return m_seats[seat].name; }
  // Drops every "and " and keeps 12 characters; South is not renamed here.
  void SetName(int seat, const std::string& name);
  // Renames South (12 characters, rude words replaced) and points the
  // automatic saved game at the whole name.
  void SetMyOfflineName(const std::string& name);
  std::string GetMyOfflineName() const { return m_seats[0].name; }
  // Keeps 0-9, A-Z, a-z, "_", "-" and blanks.
  static std::string MakeNameSafe(const std::string& text);
  int FindPlayerPos(const std::string& name) const;
  int PosFromName(const std::string& name) const;

  // --- computer players and personalities ---
  bool IsRobot(int seat) const;
  int GetStyle(int seat) const;
  // Style -4 keeps the previous style as the old style.
  void SetStyle(int seat, int style);
  int GetOldStyle(int seat) const;
  void SetOldStyle(int seat, int style);
  std::string GetOldName(int seat) const;
  // Places a player: South is the human; other seats get a computer player.
  void SetPosition(int seat, const std::string& name);
  void RestoreAIPlayer(int seat);
  std::string GetRating(int seat) const;
  int GetRatingColor(int seat, const std::string& rating) const;
  std::string GetInfo(int seat) const;
  std::string GetFrom(int seat) const;
  std::string GetVersion(int seat) const;
  std::string GetSkillLabel(int seat) const;

  // --- pictures (the view loads the faces) ---
  // The face index 0..8; a seat without one shows its personality's face.
  int GetPicture(int seat) const;
  void SetPicture(int seat, int index);
  std::string GetSouthPicName() const { return m_strSouthPicName; }
  void SetSouthPicName(const std::string& name) { m_strSouthPicName = name; }
  // The picture name that stands for the player's own face, kept under his name.
  static constexpr const char* kOwnFace = "<custom>";
  // The name South's face is found by: the picture name, or for the
  // player's own face his name.
  std::string SouthFaceName() const {
    return m_strSouthPicName == kOwnFace ? GetMyOfflineName() : m_strSouthPicName;
  }
  // Sets the seat's happy flag; the caller redraws the seat.
  void Smile(int seat);
  // Trick count colours: seats 0..3 their own, side codes both seats.
  void SetTakenColor(int seat, int colour);
  int GetTakenColor(int seat) const;

  // --- the human's profile (settings section "Profile") ---
  void LoadProfileInfo(const std::string& name);
  void SaveProfileInfo();
  void ResetProfileInfo();
  void SetMyProfileInfo(const std::string& name, const std::string& from, const std::string& info,
                        const std::string& rating, int picture);
  std::string GetDescription() const { return m_strDescription; }
  void SetDescription(const std::string& text) { m_strDescription = text; }
  int GetProfileVariation() const { return m_iProfileVariation; }
  void SetProfileVariation(int variation) { m_iProfileVariation = variation; }

  // After a trick: sets who is pleased and returns a taunt kind for the seat
  // (1 partner won, 2 lost misere trick, 3 trick won) or -2 for no taunt.
  // Whether it taunts is drawn from the deck's general generator.
  int CalcHappyAndTaunt(int seat, const clsPlayfield& trick, const clsTrickcard& contract, clsDeck& deck);

  // The automatic saved game of the human player.
  std::string m_strAutoSaveFn;
  // Pies the human may still throw at computer players in this game.
  int m_iPiesLeft = 20;
  // The seat that is taunting, -2 none.
  int m_iPosTaunting = kNone;
  // The style the next computer player placed gets, -2 none.
  int m_iForcedStyle = kNone;
  // How often players taunt: option "AT" / 100 (0, 0.25, 0.5 or 0.75).
  double m_fltTauntFrequency = 0.25;

 private:
  struct Position {
    std::string name;
    int style = kStyleNone;
    int oldStyle = kStyleNone;
    std::string oldName;
    std::string from = kRobotland;
    std::string rating = "Computer player";
    std::string info;
    std::string version;
    int picture = kNone;
    std::string skillLabel;
  };

  // The face a human player has until choosing one.
  static constexpr int kHumanFace = 7;

  static bool ValidPosition(int seat) { return seat >= 0 && seat < kPositions; }
  // A seat other than South played by one of the eight personalities.
  bool IsComputerPersonality(int seat) const;
  int DefaultPersonality(int seat) const;

  PlayPhase& m_phase;
  SettingsStore& m_settings;
  const Paths& m_folders;
  clsScorecard* m_scorecard = nullptr;
  const PersonalityTable* m_personalities = nullptr;
  const SeatingChoices* m_choices = nullptr;
  std::array<Position, kPositions> m_seats;
  std::array<int, kSeatCount> m_takenColor{};
  std::string m_strDescription;
  int m_iProfileVariation = kDefaultProfileVariation;
  std::string m_strSouthPicName = "Jingles";
};

}  // namespace fh
