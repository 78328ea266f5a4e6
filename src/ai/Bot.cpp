/*
 * Keeps the eight computer personalities (a name and four levels each) in m_pers, starting from
 * built-in defaults, loading and saving them under the offline player's name in the settings
 * store, and writing or reading them as roster text. GetAvailableBotNames builds one cached list
 * of names: the current eight first, then a selected skin's eight, then the plug-ins' names, and
 * each rebuild bumps a version number. GetPers uses that version to tell when its per-seat cache
 * of name lookups is stale, and GetSkinnedName and IsDefaultBot rely on the list's fixed order.
 * The constructor, LoadPersonalities and a name reset rebuild the list after changing names.
 */
#include "ai/Bot.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/core/Files.h"
#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/TextUtil.h"
#include "players/Player.h"
#include "players/SeatingChoices.h"

namespace fh {
namespace {

// Comma-separated built-in names, one per personality in index order; SetDefaults indexes this
// list up to kPersonalities, so it needs at least that many entries.
constexpr const char* kDefaultNames = "Mavis,Odile,Bettina,Yvette,Hugo,Fenna,Rusty,Jingles";

// One personality's default levels; ReadRosterLevels accepts only 0 to 2 for each of them.
struct Levels {
  int skill, memory, predict, aggress;
};
// Indexed by personality, parallel to kDefaultNames; e.g. entry 4 gives skill 1, memory 2, predict
// 2, aggress 1.
constexpr std::array<Levels, clsBot::kPersonalities> kDefaultLevels{{
    {0, 0, 0, 2},
    {0, 2, 2, 1},
    {1, 2, 1, 0},
    {1, 1, 0, 2},
    {1, 2, 2, 1},
    {2, 2, 1, 0},
    {2, 1, 1, 1},
    {2, 2, 2, 2},
}};

// Holds the stored names and levels under keys built from the offline player's name, a trait
// suffix and the personality index.
constexpr const char* kSection = "Custom players";
// The coach's personality when no table says otherwise (Hugo).
constexpr int kDefaultCoach = 4;

// Drops one empty tail item, so "a,b," gives two names rather than three.
std::vector<std::string> NameList(const std::string& joined) {
  std::vector<std::string> names = Split(joined, ',');
  if (!names.empty() && names.back().empty()) names.pop_back();
  return names;
}

// The digit that follows `letter` in a roster text, or -1.
int LevelAfter(const std::string& text, char letter) {
  // Only the first occurrence counts: in "(S1,M2,P2,A1)" the letter 'M' gives 2; a letter at the
  // very end or followed by a non-digit gives -1.
  const size_t pos = text.find(letter);
  if (pos == std::string::npos || pos + 1 >= text.size()) return -1;
  const char c = text[pos + 1];
  return (c >= '0' && c <= '9') ? c - '0' : -1;
}

}  // namespace

clsBot::clsBot(SettingsStore& settings, const Paths& folders, KeyReader readKey, const clsPlayer* players,
               SeatingChoices* choices)
    : m_settings(settings), m_folders(folders), m_readKey(std::move(readKey)), m_players(players),
      m_choices(choices) {
  // The defaults are not saved here: the stored personalities are read by
  // LoadPersonalities during start-up and must not be overwritten first.
  SetDefaults(false, kAllPersonalities);
  // Builds the name cache so GetPers and IsDefaultBot have a list from the start.
  GetAvailableBotNames(true);
}

void clsBot::SetDefaults(bool justSkillLevels, int which) {
  const std::vector<std::string> names = NameList(kDefaultNames);
  for (int i = 0; i < kPersonalities; ++i) {
    // kAllPersonalities (kNone) selects every index; any other value selects only that one, and an
    // index outside 0..7 selects none.
    if (which != kAllPersonalities && which != i) continue;
    const Levels& l = kDefaultLevels[i];
    m_pers[i].skill = l.skill;
    m_pers[i].memory = l.memory;
    m_pers[i].predict = l.predict;
    m_pers[i].aggress = l.aggress;
    if (!justSkillLevels) m_pers[i].name = names[i];
  }
}

void clsBot::ResetPersonalities(bool justSkillLevels, int which) {
  SetDefaults(justSkillLevels, which);
  if (justSkillLevels) return;
  // The names changed, so the cached list and its version are rebuilt; a skill-only reset skips
  // this because the list holds names only.
  GetAvailableBotNames(true);
  // Only a full reset is saved; resetting one personality leaves the store as it was.
  if (which == kAllPersonalities) SavePersonalities();
}

void clsBot::LoadPersonalities() {
  SettingsStore& store = m_settings;
  // SavePersonalities writes -1 for true, so any nonzero number counts; a missing key reads as 0
  // and gives the defaults.
  const bool customized = ToLong(store.GetSetting("Player options", "Customized", "0")) != 0;
  if (m_choices) m_choices->m_flgCustomized = customized;
  if (!customized) {
    SetDefaults(false, kAllPersonalities);
    GetAvailableBotNames(true);
    return;
  }
  // Keys look like "<player>-Skill3" for personality 3; without a seat register the prefix is
  // empty.
  const std::string player = m_players ? m_players->GetMyOfflineName() : std::string();
  for (int i = 0; i < kPersonalities; ++i) {
    const std::string n = std::to_string(i);
    const std::string name = store.GetSetting(kSection, player + "-Name" + n);
    // A missing or empty value keeps whatever the personality already holds.
    if (!name.empty()) m_pers[i].name = name;
    // Pairs each key suffix with the field it fills, so one loop reads all four levels.
    const std::pair<const char*, int Personality::*> levels[] = {
        {"-Skill", &Personality::skill},
        {"-Memory", &Personality::memory},
        {"-Predict", &Personality::predict},
        {"-Aggress", &Personality::aggress},
    };
    for (const auto& [suffix, field] : levels) {
      const std::string value = store.GetSetting(kSection, player + suffix + n);
      if (!value.empty()) m_pers[i].*field = static_cast<int>(ToLong(value));
    }
  }
  GetAvailableBotNames(true);
}

void clsBot::SavePersonalities() {
  SettingsStore& store = m_settings;
  const bool customized = m_choices && m_choices->m_flgCustomized;
  store.SaveSetting("Player options", "Customized", customized ? "-1" : "0");
  const std::string player = m_players ? m_players->GetMyOfflineName() : std::string();
  for (int i = 0; i < kPersonalities; ++i) {
    const std::string n = std::to_string(i);
    store.SaveSetting(kSection, player + "-Name" + n, m_pers[i].name);
    store.SaveSetting(kSection, player + "-Skill" + n, std::to_string(m_pers[i].skill));
    store.SaveSetting(kSection, player + "-Memory" + n, std::to_string(m_pers[i].memory));
    store.SaveSetting(kSection, player + "-Predict" + n, std::to_string(m_pers[i].predict));
    store.SaveSetting(kSection, player + "-Aggress" + n, std::to_string(m_pers[i].aggress));
  }
}

std::string clsBot::GetOriginalName(int i) const {
  const std::vector<std::string> names = NameList(kDefaultNames);
  // Returns "" for an index outside the built-in list.
  return (i >= 0 && i < static_cast<int>(names.size())) ? names[i] : std::string();
}

std::string clsBot::GetCurrentBotNames() const {
  std::string out;
  for (const Personality& p : m_pers) out += p.name + ",";
  return out;
}

// Compares names only, including the trailing comma GetCurrentBotNames adds; changed levels under
// the default names still count as not customized.
bool clsBot::AreBotsCustomized() const { return GetCurrentBotNames() != std::string(kDefaultNames) + ","; }

bool clsBot::IsSkinSelected() const {
  const std::string skin = m_settings.GetSetting("Skin", "Current", "<none>");
  return !skin.empty() && skin != "<none>" && skin != "<default>";
}

std::string clsBot::GetAvailableBotNames(bool update) {
  // The cache is returned as is unless an update is asked for or nothing was built yet.
  if (!update && !m_availableNames.empty()) return m_availableNames;
  std::vector<std::string> names;
  for (const Personality& p : m_pers) names.push_back(p.name);

  namespace fs = std::filesystem;
  const fs::path common = m_folders.CommonFilesFolder();
  if (IsSkinSelected()) {
    const std::string skin = m_settings.GetSetting("Skin", "Current");
    const fs::path file = common / "Skins" / skin / "Pers.txt";
    // All eight skin names are pushed, empty ones included, so the skin's name for personality p
    // sits at index p + kPersonalities.
    for (int i = 0; i < kPersonalities; ++i) names.push_back(m_readKey(file, "Name" + std::to_string(i)));
  }
  std::error_code ec;
  const fs::path plugins = common / "Plugins";
  // The error_code overloads keep a missing or unreadable folder from throwing.
  if (fs::is_directory(plugins, ec)) {
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(plugins, ec))
      if (entry.is_directory(ec) && fs::exists(entry.path() / "Pers.txt", ec)) folders.push_back(entry.path());
    // Sorted so the plug-in names come in the same order on every rebuild.
    std::sort(folders.begin(), folders.end());
    for (const fs::path& folder : folders)
      for (int i = 0; i < kPersonalities; ++i) {
        const std::string name = m_readKey(folder / "Pers.txt", "Name" + std::to_string(i));
        if (!name.empty()) names.push_back(name);
      }
  }
  std::string joined;
  // Unlike GetCurrentBotNames, no comma follows the last name.
  for (size_t i = 0; i < names.size(); ++i) joined += (i ? "," : "") + names[i];
  m_availableNames = joined;
  m_availableList = names;
  // Tells GetPers that its cached seat answers may refer to an old list.
  ++m_availableListVersion;
  return m_availableNames;
}

int clsBot::GetPers(int seat) {
  // The human's seat always decides (for hints) with the coach's levels,
  // even when the human's own name happens to be a character's name.
  const int coach = m_choices ? m_choices->m_iHelpStyle : kDefaultCoach;
  // Without a seat register every seat gets the coach.
  if (seat == kSouth || !m_players) return coach;
  if (seat >= kWest && seat <= kEast) {
    const std::string& name = m_players->SeatName(seat);
    SeatPers& known = m_seatPers[seat];
    // The lookup is redone only when the seat's name or the name list has changed since the last
    // answer.
    if (known.listVersion != m_availableListVersion || known.name != name) {
      known.name = name;
      known.pers = FindPerson(name);
      known.listVersion = m_availableListVersion;
    }
    // A name that matches no personality (kNone) plays with the coach's levels.
    return known.pers == kNone ? coach : known.pers;
  }
  // Seats outside West..East are looked up every time, without the cache.
  const int pers = FindPerson(m_players->GetName(seat));
  return pers == kNone ? coach : pers;
}

bool clsBot::IsDefaultBot(const std::string& name, bool builtinsOnly) {
  if (builtinsOnly) {
    for (const std::string& n : NameList(kDefaultNames))
      if (n == name) return true;
    return false;
  }
  // The first match decides: indexes below kPersonalities are the current names, later ones skin
  // or plug-in names; a name not in the list at all counts as default.
  for (size_t i = 0; i < m_availableList.size(); ++i)
    if (m_availableList[i] == name) return i < static_cast<size_t>(kPersonalities);
  return true;
}

std::string clsBot::GetSkinnedName(int pers) {
  if (IsSkinSelected() && Valid(pers)) {
    // E.g. pers 4 reads index 12, the skin's Name4 entry.
    const size_t at = static_cast<size_t>(pers + kPersonalities);
    if (at < m_availableList.size()) return m_availableList[at];
  }
  return GetName(pers);
}

std::string clsBot::GetFindPic(int pers) {
  if (!Valid(pers)) return "Faces\\Unknown.gif";
  namespace fs = std::filesystem;
  const std::string name = GetSkinnedName(pers);
  const fs::path common = m_folders.CommonFilesFolder();
  std::vector<fs::path> folders{common / "Faces"};
  if (IsSkinSelected())
    folders.push_back(common / "Skins" / m_settings.GetSetting("Skin", "Current") / "Faces");
  // The custom faces folder is tried before the skin's, and .gif before .jpg before .bmp; the
  // first file found is returned as a full path.
  for (const fs::path& folder : folders)
    for (const char* ext : {".gif", ".jpg", ".bmp"}) {
      const fs::path found = FindNoCase(folder, name + ext);
      if (!found.empty()) return found.string();
    }
  return "Faces\\" + name + ".gif";
}

std::string clsBot::DumpStats(int pers, bool skipName) const {
  std::string out = skipName ? std::string() : GetName(pers) + " ";
  // The unranked style has no levels to show.
  if (pers == kStyleTakenOver) return out + "N (unranked)";
  // E.g. personality 4 at its default levels, with the name, gives "Hugo 4(S1,M2,P2,A1)".
  return out + std::to_string(pers) + "(S" + std::to_string(GetSkill(pers)) + ",M" + std::to_string(GetMemory(pers)) +
         ",P" + std::to_string(GetPredict(pers)) + ",A" + std::to_string(GetAggress(pers)) + ")";
}

bool clsBot::ReadRosterLevels(int pers, const std::string& entry) {
  if (!Valid(pers)) return false;
  // The last dash splits name from traits: "Hugo-4(S1M2P2A1)" gives "4(S1M2P2A1)"; with no dash
  // the whole entry is used.
  const size_t dash = entry.rfind('-');
  const std::string traits = dash == std::string::npos ? entry : entry.substr(dash + 1);
  // A leading N marks the unranked entry, which has no levels to read.
  if (traits.empty() || traits[0] == 'N') return false;
  const size_t open = traits.find('(');
  if (open == std::string::npos) return false;
  // Searching only from the parenthesis keeps letters of a name left in a dashless entry out of
  // the lookup.
  const std::string levels = traits.substr(open);
  const int values[4] = {LevelAfter(levels, 'S'), LevelAfter(levels, 'M'), LevelAfter(levels, 'P'),
                         LevelAfter(levels, 'A')};
  int* fields[4] = {&m_pers[pers].skill, &m_pers[pers].memory, &m_pers[pers].predict, &m_pers[pers].aggress};
  bool changed = false;
  for (int i = 0; i < 4; ++i) {
    // Each level stands alone: a missing letter, a value outside 0..2 or an unchanged value is
    // skipped, e.g. "(S1M9)" can change skill only.
    if (values[i] < 0 || values[i] > 2 || *fields[i] == values[i]) continue;
    *fields[i] = values[i];
    changed = true;
  }
  // Only the flag is set here; nothing is stored until SavePersonalities runs.
  if (changed && m_choices) m_choices->m_flgCustomized = true;
  return changed;
}

}  // namespace fh
