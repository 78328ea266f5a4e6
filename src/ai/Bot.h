#pragma once
// The eight computer personalities: names and four playing levels, their
// storage in the settings store, the roster text, and which personality
// plays a seat.
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "cards/Vocabulary.h"
#include "players/Personalities.h"

namespace fh {

class SettingsStore;
class clsPlayer;
struct Paths;
struct SeatingChoices;

// Reads the value of a key in a key file such as a skin's Pers.txt ("" when
// the file or the key is missing).
using KeyReader = std::function<std::string(const std::filesystem::path& file, const std::string& key)>;

// The fields, their reading and FindPerson come from the table it is built on.
class clsBot final : public PersonalityTable {
 public:
  // The seat register and the table's choices may be missing (the names of
  // the seats and the coach then fall back to the defaults).
  clsBot(SettingsStore& settings, const Paths& folders, KeyReader readKey, const clsPlayer* players,
         SeatingChoices* choices);

  static constexpr int kAllPersonalities = kNone;
  // which = kAllPersonalities resets all eight, 0..7 one. Unless justSkillLevels
  // the names are reset too; resetting all of them (names included) saves the result.
  void ResetPersonalities(bool justSkillLevels, int which);
  // Reads the stored personalities when the customized flag is set,
  // otherwise restores the defaults.
  void LoadPersonalities();
  // Writes the customized flag and all forty values.
  void SavePersonalities();

  std::string GetOriginalName(int i) const;
  // The eight current names, each followed by a comma.
  std::string GetCurrentBotNames() const;
  bool AreBotsCustomized() const;
  bool IsDefaultBot(const std::string& name, bool builtinsOnly);
  std::string GetSkinnedName(int pers);
  // The character's picture: a face file found in the custom faces folder or
  // the skin, else the relative name "Faces\<name>.gif" for the file search.
  std::string GetFindPic(int pers);

  // The personality that plays the seat; the coach personality for a seat
  // whose player is not one of them (the human).
  int GetPers(int seat);
  // Current names, the skin's names and the character plug-ins' names,
  // joined by commas; cached until asked with `update`.
  std::string GetAvailableBotNames(bool update);

  // Roster text: "[name ]pers(S1,M2,P2,A1)"; "[name ]N (unranked)" for -4.
  std::string DumpStats(int pers, bool skipName) const;
  // Applies the levels of a roster entry such as "Hugo-4(S1M2P2A1)" to
  // personality `pers`; marks the table customized when a level changes.
  // Returns true when a level changed.
  bool ReadRosterLevels(int pers, const std::string& entry);

 private:
  void SetDefaults(bool justSkillLevels, int which);
  bool IsSkinSelected() const;

  SettingsStore& m_settings;
  const Paths& m_folders;
  KeyReader m_readKey;
  const clsPlayer* m_players;
  SeatingChoices* m_choices;
  std::string m_availableNames;
  // Changes with every new list of available names.
  unsigned m_availableListVersion = 1;
  // GetPers asks for every decision: the last answer for each seat's name.
  struct SeatPers {
    std::string name;
    unsigned listVersion = 0;
    int pers = kNone;
  };
  std::array<SeatPers, kSeatCount> m_seatPers;
};

}  // namespace fh
