#include "players/Player.h"

#include <cctype>

#include "ai/Bot.h"
#include "cards/CardModel.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "platform/core/Files.h"
#include "platform/core/Host.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/TextUtil.h"
#include "players/ProgramVersion.h"
#include "rules/Scorecard.h"

namespace fh {

namespace {
constexpr int kColourBlack = 0;

std::string BotRating(int skill) {
  if (skill == 2) return "Professional bot (1500)";
  if (skill == 1) return "Provisional bot (1000)";
  return "Novice bot (500)";
}

std::string BotSkillLabel(int skill) {
  if (skill == 2) return "Challenger bot (1500)";
  if (skill == 1) return "Apprentice bot (1000)";
  return "Novice bot (500)";
}

}  // namespace

clsPlayer::clsPlayer(Core& core) : m_core(core) {
  for (int seat = 0; seat < kPositions; ++seat) {
    m_seats[seat].name = seat == 0 ? "Guest" : "Host";
    m_seats[seat].version = ProgramVersion();
  }
}

// ---- seat order and participation ----

int clsPlayer::GetPartner(int seat) const {
  if (!ValidSeat(seat) || !m_core.scorecard->m_flgIsTeams) return kNone;
  return (seat + 2) % 4;
}

void clsPlayer::SetNotPlayingFlags() {
  m_notPlaying.fill(false);
  if (!m_core.scorecard->Is3Player()) return;
  m_notPlaying[kNorth] = true;
  if (m_posDealer == kNorth) m_posDealer = NextPlayer(kNorth);
}

bool clsPlayer::DoesPlayerExist(int seat) const {
  if (!ValidSeat(seat)) return false;
  if (!m_core.scorecard->Is3Player()) return true;
  return !m_notPlaying[seat];
}

int clsPlayer::GetNumPlayersExist() const {
  int count = 0;
  for (int seat = 0; seat < 4; ++seat)
    if (DoesPlayerExist(seat)) ++count;
  return count;
}

// ---- names ----

std::string clsPlayer::GetName(int seat) const {
  if (seat == kNorthSouth) return m_seats[0].name + " and " + m_seats[2].name;
  if (seat == kWestEast) return m_seats[1].name + " and " + m_seats[3].name;
  if (ValidSeat(seat)) return m_seats[seat].name;
  return GetSeatName(seat);
}

void clsPlayer::SetName(int seat, const std::string& name) {
  if (seat <= 0 || !ValidPosition(seat)) return;
  m_seats[seat].name = ReplaceAll(name, "and ", "").substr(0, kNameLength);
}

void clsPlayer::SetMyOfflineName(const std::string& name) {
  std::string shown = name.substr(0, kNameLength);
  if (ContainsNoCase(name, "fuck") || ContainsNoCase(name, "shit")) shown = "Lover";
  if (ContainsNoCase(name, "penis") || ContainsNoCase(name, "cunt")) shown = "Cat";
  m_seats[0].name = shown;
  // A name that would reach another folder gets no saved game.
  m_strAutoSaveFn =
      FileNamedIn(m_core.host.Folders().WritableFolder() / "SaveGame" / "Five Hundred", name, ".txt").string();
}

std::string clsPlayer::MakeNameSafe(const std::string& text) {
  std::string safe;
  for (char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    if ((u < 128 && std::isalnum(u)) || c == '_' || c == '-' || c == ' ') safe += c;
  }
  return safe;
}

int clsPlayer::FindPlayerPos(const std::string& name) const {
  for (int seat = 0; seat < 4; ++seat)
    if (m_seats[seat].name == name) return seat;
  return kNone;
}

int clsPlayer::PosFromName(const std::string& name) const {
  for (int seat = 0; seat < 4; ++seat)
    if (EqualsNoCase(m_seats[seat].name, name)) return seat;
  return kNone;
}

// ---- computer players and personalities ----

bool clsPlayer::IsRobot(int seat) const { return DoesPlayerExist(seat) && m_seats[seat].from == kRobotland; }

bool clsPlayer::IsComputerPersonality(int seat) const {
  if (seat <= 0 || !ValidSeat(seat)) return false;
  const int style = m_seats[seat].style;
  return style >= 0 && style < clsBot::kPersonalities;
}

int clsPlayer::GetStyle(int seat) const { return ValidPosition(seat) ? m_seats[seat].style : kStyleNone; }

void clsPlayer::SetStyle(int seat, int style) {
  if (!ValidPosition(seat)) return;
  if (style == kStyleTakenOver) m_seats[seat].oldStyle = m_seats[seat].style;
  m_seats[seat].style = style;
}

int clsPlayer::GetOldStyle(int seat) const { return ValidPosition(seat) ? m_seats[seat].oldStyle : kStyleNone; }

void clsPlayer::SetOldStyle(int seat, int style) {
  if (ValidPosition(seat)) m_seats[seat].oldStyle = style;
}

std::string clsPlayer::GetOldName(int seat) const { return ValidPosition(seat) ? m_seats[seat].oldName : ""; }

void clsPlayer::SetPosition(int seat, const std::string& name) {
  if (!ValidPosition(seat)) return;
  Position& position = m_seats[seat];
  const bool hadComputer = IsComputerPersonality(seat);
  if (hadComputer) {
    position.oldStyle = position.style;
    position.oldName = position.name;
  }
  if (!name.empty()) {
    if (seat == 0)
      SetMyOfflineName(name);
    else
      SetName(seat, name);
  }
  if (seat == 0) {
    position.style = kStyleHuman;
    return;
  }
  if (name.empty() && !hadComputer) position.name.clear();
  RestoreAIPlayer(seat);
}

int clsPlayer::DefaultPersonality(int seat) const {
  static constexpr int kEasier[4] = {kNone, 3, 4, 2};
  static constexpr int kHarder[4] = {kNone, 6, 7, 5};
  return m_core.table->m_iDifficulty <= 2 ? kEasier[seat] : kHarder[seat];
}

void clsPlayer::RestoreAIPlayer(int seat) {
  if (seat <= 0 || !ValidSeat(seat)) return;
  Position& position = m_seats[seat];
  clsBot& bot = *m_core.bot;
  int pers = kNone;
  if (m_iForcedStyle != kNone) {
    pers = m_iForcedStyle;
    m_iForcedStyle = kNone;
  } else if ((pers = bot.FindPerson(position.name)) != kNone) {
    // the seat's name is a known personality
  } else if (position.oldStyle >= 0 && position.oldStyle < clsBot::kPersonalities) {
    pers = position.oldStyle;
    if (!position.oldName.empty()) position.name = position.oldName;
  } else {
    pers = DefaultPersonality(seat);
  }

  const int skill = bot.GetSkill(pers);
  position.style = pers;
  if (position.name.empty()) position.name = bot.GetName(pers).substr(0, kNameLength);
  position.from = kRobotland;
  position.picture = pers;
  position.rating = BotRating(skill);
  position.version = ProgramVersion();
  position.info.clear();
  position.skillLabel = BotSkillLabel(skill);
}

std::string clsPlayer::GetRating(int seat) const {
  if (IsComputerPersonality(seat)) return BotRating(m_core.bot->GetSkill(m_seats[seat].style));
  if (seat == 0)
    return m_core.host.Settings().GetSetting("Profile", GetMyOfflineName() + "-Rating", "Unrated");
  return ValidPosition(seat) ? m_seats[seat].rating : "";
}

int clsPlayer::GetRatingColor(int seat, const std::string& rating) const {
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
  if (!IsComputerPersonality(seat)) return ValidPosition(seat) ? m_seats[seat].info : "";
  static const char* const kMemory[] = {"Forgetful", "Average", "Card counter"};
  static const char* const kPredict[] = {"Near-random", "Average", "Repeatable"};
  static const char* const kAggress[] = {"Shy", "Average", "Forceful"};
  auto level = [](const char* const* names, int value) { return names[value >= 0 && value <= 2 ? value : 0]; };
  const clsBot& bot = *m_core.bot;
  const int pers = m_seats[seat].style;
  return std::string("Memory: ") + level(kMemory, bot.GetMemory(pers)) + "\r\n" +
         "Predictability: " + level(kPredict, bot.GetPredict(pers)) + "\r\n" +
         "Aggressiveness: " + level(kAggress, bot.GetAggress(pers));
}

std::string clsPlayer::GetFrom(int seat) const { return ValidPosition(seat) ? m_seats[seat].from : ""; }

std::string clsPlayer::GetVersion(int seat) const { return ValidPosition(seat) ? m_seats[seat].version : ""; }

std::string clsPlayer::GetSkillLabel(int seat) const { return ValidPosition(seat) ? m_seats[seat].skillLabel : ""; }

// ---- pictures and colours ----

int clsPlayer::GetPicture(int seat) const {
  if (!ValidPosition(seat)) return 4;
  int index = m_seats[seat].picture;
  if (index == -2) index = m_seats[seat].style;
  if (index == kStyleHuman) return 7;
  return index < 0 ? 4 : index;
}

void clsPlayer::SetPicture(int seat, int index) {
  if (ValidPosition(seat) && index >= 0) m_seats[seat].picture = index;
}

void clsPlayer::Smile(int seat) {
  if (!ValidSeat(seat)) return;
  m_core.engine->m_flgHappy[seat] = true;
  m_core.table->RefreshView();
}

void clsPlayer::SetTakenColor(int seat, int colour) {
  if (ValidSeat(seat)) {
    m_takenColor[seat] = colour;
  } else if (seat == kNorthSouth) {
    m_takenColor[0] = m_takenColor[2] = colour;
  } else if (seat == kWestEast) {
    m_takenColor[1] = m_takenColor[3] = colour;
  }
}

int clsPlayer::GetTakenColor(int seat) const { return ValidSeat(seat) ? m_takenColor[seat] : 0; }

}  // namespace fh
