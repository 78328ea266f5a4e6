#pragma once
// The eight computer personalities: names and four playing levels, their
// storage in the settings store, the roster text, and which personality
// plays a seat.
#include <array>
#include <string>
#include <vector>

namespace fh {

class Core;

class clsBot {
 public:
  static constexpr int kPersonalities = 8;
  // Personality number of a custom entry (written "Custom").
  static constexpr int kCustom = 8;

  explicit clsBot(Core& core);

  // Field access; a read outside 0..7 gives 0 (names: "Custom" for 8,
  // "Unknown" for negative numbers, "" otherwise).
  std::string GetName(int pers) const;
  void SetName(int pers, const std::string& name);
  int GetSkill(int pers) const;
  void SetSkill(int pers, int value);
  int GetMemory(int pers) const;
  void SetMemory(int pers, int value);
  int GetPredict(int pers) const;
  void SetPredict(int pers, int value);
  int GetAggress(int pers) const;
  void SetAggress(int pers, int value);

  // which = -2 resets all eight, 0..7 one. Unless justSkillLevels the names
  // are reset too; resetting all of them (names included) saves the result.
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

  // Position of the name in the available names modulo 8, or -2.
  int FindPerson(const std::string& name);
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
  struct Personality {
    std::string name;
    int skill = 0;
    int memory = 0;
    int predict = 0;
    int aggress = 0;
  };

  void SetDefaults(bool justSkillLevels, int which);
  bool IsSkinSelected() const;
  static bool Valid(int pers) { return pers >= 0 && pers < kPersonalities; }

  Core& m_core;
  std::array<Personality, kPersonalities> m_pers;
  std::string m_availableNames;
  std::vector<std::string> m_availableList;
  // Changes with every new list of available names.
  unsigned m_availableListVersion = 1;
  // GetPers asks for every decision: the last answer for each seat's name.
  struct SeatPers {
    std::string name;
    unsigned listVersion = 0;
    int pers = -2;
  };
  std::array<SeatPers, 4> m_seatPers;
};

}  // namespace fh
