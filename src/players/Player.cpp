/*
 * The seat register's behaviour. The constructor fills all 20 positions. SetPosition places a
 * player and, for seats other than South, hands over to RestoreAIPlayer, which picks a personality
 * and fills the seat's rating, picture and labels from the personality table. Partners, sitting
 * out, default personalities and computer ratings read the bound score card, seating choices and
 * personality table, so those must be bound before these calls. Side codes 200 and 100 are
 * accepted by the name and taken-colour methods only.
 */
#include "players/Player.h"

#include <cctype>

#include "cards/CardModel.h"
#include "platform/core/Files.h"
#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/TextUtil.h"
#include "players/Personalities.h"
#include "players/ProgramVersion.h"
#include "players/SeatingChoices.h"
#include "players/TraitWords.h"
#include "rules/Scorecard.h"

namespace fh {

namespace {
// Rgb(0, 0, 0), the colour of the top title.
constexpr int kColourBlack = 0;
// Bot skill levels.
constexpr int kSkillProvisional = 1;
// Any other skill value, such as 0, is treated as novice by both label functions.
constexpr int kSkillProfessional = 2;
// The highest difficulty level that seats the easier default opponents.
constexpr int kLastEasierLevel = 2;
// The face of a player nobody knows.
constexpr int kUnknownFace = 4;

// The first word of this text is what GetRatingColor colours by: "Professional" gives brown, while
// "Provisional" and "Novice" fall to the default blue and the last branch respectively.
std::string BotRating(int skill) {
  if (skill == kSkillProfessional) return "Professional bot (1500)";
  if (skill == kSkillProvisional) return "Provisional bot (1000)";
  return "Novice bot (500)";
}

// The same three levels as BotRating, in other words, kept in the seat's skill label.
std::string BotSkillLabel(int skill) {
  if (skill == kSkillProfessional) return "Challenger bot (1500)";
  if (skill == kSkillProvisional) return "Apprentice bot (1000)";
  return "Novice bot (500)";
}

}  // namespace

// Every position, spectators included, starts named "Host" except South ("Guest"), so GetName(200)
// is "Guest and Host" until players are placed.
clsPlayer::clsPlayer(PlayPhase& phase, SettingsStore& settings, const Paths& folders)
    : m_phase(phase), m_settings(settings), m_folders(folders) {
  for (int seat = 0; seat < kPositions; ++seat) {
    m_seats[seat].name = seat == kSouth ? "Guest" : "Host";
    m_seats[seat].version = ProgramVersion();
  }
}

// ---- seat order and participation ----

int clsPlayer::GetPartner(int seat) const {
  // Needs the score card bound; side codes and spectator positions give -2 like a game without
  // teams.
  if (!ValidSeat(seat) || !m_scorecard->m_flgIsTeams) return kNone;
  return Wrap(seat + 2);
}

// Needs the score card bound. Flags are cleared first, so a four-player game leaves all seats
// playing; if North was dealing, the deal moves on before North sits out.
void clsPlayer::SetNotPlayingFlags() {
  m_notPlaying.fill(false);
  if (!m_scorecard->Is3Player()) return;
  m_notPlaying[kNorth] = true;
  if (m_posDealer == kNorth) m_posDealer = NextPlayer(kNorth);
}

// Outside a three-player game the flags are not consulted at all.
bool clsPlayer::DoesPlayerExist(int seat) const {
  if (!ValidSeat(seat)) return false;
  if (!m_scorecard->Is3Player()) return true;
  return !m_notPlaying[seat];
}

// Four, or three in a three-player game once SetNotPlayingFlags has run.
int clsPlayer::GetNumPlayersExist() const {
  int count = 0;
  for (int seat = 0; seat < kSeatCount; ++seat)
    if (DoesPlayerExist(seat)) ++count;
  return count;
}

// ---- names ----

std::string clsPlayer::GetName(int seat) const {
  // Side codes are checked before the seat range, since 200 and 100 are not seats.
  if (seat == kNorthSouth) return m_seats[kSouth].name + " and " + m_seats[kNorth].name;
  if (seat == kWestEast) return m_seats[kWest].name + " and " + m_seats[kEast].name;
  if (ValidSeat(seat)) return m_seats[seat].name;
  return GetSeatName(seat);
}

void clsPlayer::SetName(int seat, const std::string& name) {
  // Rejects South and negative codes; positions 4..19 can still be renamed.
  if (seat <= kSouth || !ValidPosition(seat)) return;
  // "and " is removed before cutting to 12 characters, e.g. "Tom and Sue" becomes "Tom Sue".
  m_seats[seat].name = ReplaceAll(name, "and ", "").substr(0, kNameLength);
}

void clsPlayer::SetMyOfflineName(const std::string& name) {
  std::string shown = name.substr(0, kNameLength);
  // The word tests look at the whole name, not the 12 kept characters, and the second test wins
  // when both match.
  if (ContainsNoCase(name, "fuck") || ContainsNoCase(name, "shit")) shown = "Lover";
  if (ContainsNoCase(name, "penis") || ContainsNoCase(name, "cunt")) shown = "Cat";
  m_seats[kSouth].name = shown;
  // A name that would reach another folder gets no saved game.
  m_strAutoSaveFn =
      FileNamedIn(m_folders.WritableFolder() / "SaveGame" / "Five Hundred", name, ".txt").string();
}

// Bytes of 128 and up are dropped before isalnum sees them, so every byte of a UTF-8 character
// goes; empty input gives an empty string.
std::string clsPlayer::MakeNameSafe(const std::string& text) {
  std::string safe;
  for (char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    if ((u < 128 && std::isalnum(u)) || c == '_' || c == '-' || c == ' ') safe += c;
  }
  return safe;
}

// Exact match over seats 0..3 only, first seat first; -2 when none matches.
int clsPlayer::FindPlayerPos(const std::string& name) const {
  for (int seat = 0; seat < kSeatCount; ++seat)
    if (m_seats[seat].name == name) return seat;
  return kNone;
}

// Like FindPlayerPos but without regard to case.
int clsPlayer::PosFromName(const std::string& name) const {
  for (int seat = 0; seat < kSeatCount; ++seat)
    if (EqualsNoCase(m_seats[seat].name, name)) return seat;
  return kNone;
}

// ---- computer players and personalities ----

bool clsPlayer::IsRobot(int seat) const { return DoesPlayerExist(seat) && m_seats[seat].from == kRobotland; }

// Style 8 (custom) and the negative styles do not count.
bool clsPlayer::IsComputerPersonality(int seat) const {
  if (seat <= kSouth || !ValidSeat(seat)) return false;
  return PersonalityTable::Valid(m_seats[seat].style);
}

int clsPlayer::GetStyle(int seat) const { return ValidPosition(seat) ? m_seats[seat].style : kStyleNone; }

void clsPlayer::SetStyle(int seat, int style) {
  if (!ValidPosition(seat)) return;
  // The old style is saved before the overwrite; reversing these two lines would save -4 itself.
  if (style == kStyleTakenOver) m_seats[seat].oldStyle = m_seats[seat].style;
  m_seats[seat].style = style;
}

int clsPlayer::GetOldStyle(int seat) const { return ValidPosition(seat) ? m_seats[seat].oldStyle : kStyleNone; }

void clsPlayer::SetOldStyle(int seat, int style) {
  if (ValidPosition(seat)) m_seats[seat].oldStyle = style;
}

std::string clsPlayer::GetOldName(int seat) const { return ValidPosition(seat) ? m_seats[seat].oldName : ""; }

// For a seat that had a personality, its style and name are kept as the old ones before renaming,
// so RestoreAIPlayer can fall back to them.
void clsPlayer::SetPosition(int seat, const std::string& name) {
  if (!ValidPosition(seat)) return;
  Position& position = m_seats[seat];
  const bool hadComputer = IsComputerPersonality(seat);
  if (hadComputer) {
    position.oldStyle = position.style;
    position.oldName = position.name;
  }
  if (!name.empty()) {
    if (seat == kSouth)
      SetMyOfflineName(name);
    else
      SetName(seat, name);
  }
  // South becomes human and gets no computer player.
  if (seat == kSouth) {
    position.style = kStyleHuman;
    return;
  }
  // With no name given and no earlier personality, the name is cleared so RestoreAIPlayer writes
  // the personality's name.
  if (name.empty() && !hadComputer) position.name.clear();
  RestoreAIPlayer(seat);
}

// Indexed by seat, so seat 0 gives -2. Example: difficulty 3 puts personality 6 at West,
// difficulty 2 puts 3 there.
int clsPlayer::DefaultPersonality(int seat) const {
  static constexpr int kEasier[kSeatCount] = {kNone, 3, 4, 2};
  static constexpr int kHarder[kSeatCount] = {kNone, 6, 7, 5};
  return m_choices->m_iDifficulty <= kLastEasierLevel ? kEasier[seat] : kHarder[seat];
}

// The personality is chosen in this order: a pending forced style (used once, then cleared), a
// name found in the table, the saved old style with its old name, then the seat's default.
void clsPlayer::RestoreAIPlayer(int seat) {
  if (seat <= kSouth || !ValidSeat(seat)) return;
  Position& position = m_seats[seat];
  const PersonalityTable& bot = *m_personalities;
  int pers = kNone;
  if (m_iForcedStyle != kNone) {
    pers = m_iForcedStyle;
    m_iForcedStyle = kNone;
  } else if ((pers = bot.FindPerson(position.name)) != kNone) {
    // the seat's name is a known personality
  } else if (PersonalityTable::Valid(position.oldStyle)) {
    pers = position.oldStyle;
    if (!position.oldName.empty()) position.name = position.oldName;
  } else {
    pers = DefaultPersonality(seat);
  }

  // Needs the personality table, and for the default case the seating choices, bound.
  const int skill = bot.GetSkill(pers);
  position.style = pers;
  // A seat that already has a name keeps it; only an empty name takes the personality's name.
  if (position.name.empty()) position.name = bot.GetName(pers).substr(0, kNameLength);
  position.from = kRobotland;
  position.picture = pers;
  position.rating = BotRating(skill);
  position.version = ProgramVersion();
  position.info.clear();
  position.skillLabel = BotSkillLabel(skill);
}

std::string clsPlayer::GetRating(int seat) const {
  // A computer seat's rating is rebuilt from the table's current skill rather than the stored
  // text; South's comes from the saved profile under the current name.
  if (IsComputerPersonality(seat)) return BotRating(m_personalities->GetSkill(m_seats[seat].style));
  if (seat == kSouth)
    return m_settings.GetSetting("Profile", GetMyOfflineName() + "-Rating", "Unrated");
  return ValidPosition(seat) ? m_seats[seat].rating : "";
}

int clsPlayer::GetRatingColor(int seat, const std::string& rating) const {
  // A robot is keyed as "Robot", which matches no title and gets the final blue. A rating without
  // a blank is taken whole; "Master (1800)" gives Rgb(192, 0, 0), which is 192.
  const std::string word = IsRobot(seat) ? "Robot" : rating.substr(0, rating.find(' '));
  if (word == "Grandmaster") return kColourBlack;
  if (word == "Master") return Rgb(192, 0, 0);
  if (word == "Expert") return Rgb(128, 0, 128);
  if (word == "Specialist") return Rgb(192, 0, 192);
  if (word == "Professional") return Rgb(128, 64, 0);
  if (word == "Challenger") return Rgb(255, 255, 128);
  if (word == "Apprentice" || word == "Novice") return Rgb(255, 255, 200);
  return Rgb(64, 64, 255);
}

std::string clsPlayer::GetInfo(int seat) const {
  // Only personality seats get the trait text; others return their stored info.
  if (!IsComputerPersonality(seat)) return ValidPosition(seat) ? m_seats[seat].info : "";
  const PersonalityTable& bot = *m_personalities;
  const int pers = m_seats[seat].style;
  // Three lines joined with CR LF, each level turned into a word by TraitWord.
  return "Memory: " + TraitWord(Trait::Memory, bot.GetMemory(pers)) + "\r\n" +
         "Predictability: " + TraitWord(Trait::Predictability, bot.GetPredict(pers)) + "\r\n" +
         "Aggressiveness: " + TraitWord(Trait::Aggressiveness, bot.GetAggress(pers));
}

std::string clsPlayer::GetFrom(int seat) const { return ValidPosition(seat) ? m_seats[seat].from : ""; }

std::string clsPlayer::GetVersion(int seat) const { return ValidPosition(seat) ? m_seats[seat].version : ""; }

std::string clsPlayer::GetSkillLabel(int seat) const { return ValidPosition(seat) ? m_seats[seat].skillLabel : ""; }

// ---- pictures and colours ----

int clsPlayer::GetPicture(int seat) const {
  // A seat without its own picture falls back to its style: a personality shows face 0..7, a human
  // face 7, any other negative style face 4.
  if (!ValidPosition(seat)) return kUnknownFace;
  int index = m_seats[seat].picture;
  if (index == kNone) index = m_seats[seat].style;
  if (index == kStyleHuman) return kHumanFace;
  return index < 0 ? kUnknownFace : index;
}

void clsPlayer::SetPicture(int seat, int index) {
  // Negative indexes are ignored, so a picture once set cannot be cleared this way.
  if (ValidPosition(seat) && index >= 0) m_seats[seat].picture = index;
}

void clsPlayer::Smile(int seat) {
  if (!ValidSeat(seat)) return;
  // Writes into the phase's flags, the same array CalcHappyAndTaunt resets.
  m_phase.m_flgHappy[seat] = true;
}

void clsPlayer::SetTakenColor(int seat, int colour) {
  if (ValidSeat(seat)) {
    m_takenColor[seat] = colour;
  } else if (seat == kNorthSouth) {
    // A side code colours both of its seats; reading back needs a single seat.
    m_takenColor[kSouth] = m_takenColor[kNorth] = colour;
  } else if (seat == kWestEast) {
    m_takenColor[kWest] = m_takenColor[kEast] = colour;
  }
}

// Side codes and other numbers read as 0.
int clsPlayer::GetTakenColor(int seat) const { return ValidSeat(seat) ? m_takenColor[seat] : 0; }

}  // namespace fh
