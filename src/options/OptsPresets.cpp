// The rule presets of the options: the built-in ones, the player's own
// (kept in the settings store), the cached preset name and the preset line
// of the game list.
#include <string>

#include "options/Opts.h"
#include "options/OptionValues.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/TextUtil.h"

namespace fh {
namespace {

// The preset line in the game list is cut to kPresetLineLength characters. The GameVar option
// supplies the base of generated names, and the G option supplies the count in generated
// descriptions.
constexpr const char* kGameOptionsSection = "Game Options";
constexpr const char* kCustomPresetsKey = "Custom Presets";
constexpr const char* kNameSeparator = "`";
constexpr const char* kCustomName = "Custom";
constexpr std::size_t kPresetLineLength = 45;
constexpr const char* kDigits = "0123456789";
constexpr const char* kGameVarKey = "GameVar";
constexpr const char* kGameEndKey = "G";

// The preset fields are separated by "|" and the presets by line breaks.
std::string CleanField(const std::string& text) {
  // Replaces "|" with "," and drops carriage returns and line feeds, so a field cannot break the
  // stored line format. For example, "a|b\r\n" becomes "a,b".
  return ReplaceAll(ReplaceAll(ReplaceAll(text, "|", ","), "\r", ""), "\n", "");
}

// Gives the short variation word for the default description. Any GameVar other than "Cut", "Aus"
// or "Am", including an empty one, gives "Can".
std::string VariationAbbreviation(const std::string& gameVar) {
  if (gameVar == "Cut") return "Cut";
  if (gameVar == "Aus") return "Aus";
  if (gameVar == "Am") return "Amer";
  return "Can";
}

}  // namespace

bool clsOpts::SavePreset(const std::string& name, const std::string& description, const std::string& options) {
  // Spaces are removed too, so "My Rules" is saved as "MyRules". A name that cleans to empty, or
  // that names a built-in preset, is refused before anything changes.
  const std::string cleanName = ReplaceAll(CleanField(name), " ", "");
  if (cleanName.empty() || m_presets.IsBuiltIn(cleanName)) return false;
  m_presets.SaveCustom({cleanName, CleanField(description), CleanField(options)});
  // The saved preset becomes the cached preset name, and the custom list is written to the
  // settings store at once.
  m_strCachedPresetName = cleanName;
  StorePresets();
  return true;
}

bool clsOpts::DeletePreset(const std::string& name) {
  // Built-in presets are refused first, so DeleteCustom is never asked to remove a built-in name.
  if (m_presets.IsBuiltIn(name) || !m_presets.DeleteCustom(name)) return false;
  StorePresets();
  return true;
}

void clsOpts::StorePresets() { m_settings.SaveSetting(kGameOptionsSection, kCustomPresetsKey, m_presets.CustomLines()); }

std::string clsOpts::GetPresetNames(bool includeCustom) const {
  // The result starts and ends with the separator. For example, with the built-ins only it reads
  // "`Australian`American`British`Canadian`Cutthroat`".
  std::string names = kNameSeparator;
  for (const std::string& name : m_presets.Names(includeCustom)) names += name + kNameSeparator;
  return names;
}

std::string clsOpts::GetPresetOpts(const std::string& name) const {
  const Preset* preset = m_presets.Find(name);
  return preset ? preset->options : std::string();
}

std::string clsOpts::GetPresetDesc(const std::string& name) {
  const Preset* preset = m_presets.Find(name);
  return preset ? preset->description : GenerateDefaultPresetDesc();
}

std::string clsOpts::GetNextPresetName(const std::string& name) const {
  // Names always holds the five built-ins, so front() has an element. The last name, or a name not
  // in the list, wraps to the first built-in.
  const std::vector<std::string> names = m_presets.Names(true);
  for (std::size_t i = 0; i + 1 < names.size(); ++i)
    if (names[i] == name) return names[i + 1];
  return names.front();
}

std::string clsOpts::GetCurPresetName() {
  // The current game and scoring options and each preset's options both go through GetDefaultPlus
  // before they are compared. The first match, built-ins first, is cached and returned; "" means
  // no preset matches.
  const std::string current = GetDefaultPlus(GetOptsString(m_defaults.game + "," + m_defaults.scoring, false));
  for (const Preset* preset : m_presets.All()) {
    if (GetDefaultPlus(preset->options) == current) {
      m_strCachedPresetName = preset->name;
      return preset->name;
    }
  }
  return "";
}

void clsOpts::SetGameToPreset(const std::string& name) {
  const Preset* preset = m_presets.Find(name);
  if (!preset) return;
  SetOptsString(preset->options);
  m_strCachedPresetName = name;
}

std::string clsOpts::GenerateDefaultPresetName() {
  // Starts from the GameVar value, or "Custom" when that value has at most one character. Trailing
  // digits are split off as the starting count, so "Custom3" gives base "Custom" and count 3.
  std::string base = GetOpt(kGameVarKey);
  if (base.size() <= 1) base = kCustomName;
  long long count = 0;
  const auto lastLetter = base.find_last_not_of(kDigits);
  if (lastLetter != std::string::npos && lastLetter + 1 < base.size()) {
    count = ParseOptionNumber(base.substr(lastLetter + 1));
    base.erase(lastLetter + 1);
  }
  if (!m_presets.Find(base)) return base;
  // For example, with "Custom" and "Custom1" taken and a count of 0, the tries are "Custom" (count
  // 0 adds no digits), then "Custom1", then "Custom2", which is returned.
  for (;; ++count) {
    const std::string candidate = count > 0 ? base + std::to_string(count) : base;
    if (!m_presets.Find(candidate)) return candidate;
  }
}

std::string clsOpts::GenerateDefaultPresetDesc() {
  // For example, a G value parsing to 500 with GameVar "Am" gives "500p Amer".
  return std::to_string(ParseOptionNumber(GetOpt(kGameEndKey))) + "p " + VariationAbbreviation(GetOpt(kGameVarKey));
}

bool clsOpts::UpdateGameVarButton(bool toggle) {
  std::string name = GetCurPresetName();
  // A generated name belongs to no preset, so without a toggle it finds no options and the
  // function returns false. The preset line is written in every case; the options are applied only
  // for a preset with a non-empty option string.
  if (name.empty()) name = GenerateDefaultPresetName();
  if (toggle) {
    name = GetNextPresetName(name);
    m_strCachedPresetName = name;
  }
  WritePresetLine(name, GetPresetDesc(name));
  const std::string options = GetPresetOpts(name);
  if (options.empty()) return false;
  SetOptsString(options);
  return true;
}

void clsOpts::WritePresetLine(const std::string& name, const std::string& description) {
  // For example, this gives "Preset:American - Nullo, Defender wins", cut to kPresetLineLength
  // characters. With no description the line is just "Preset:" and the name.
  std::string line = "Preset:" + name;
  if (!description.empty()) line += " - " + description;
  m_lists.game[OptionLists::kPresetSlot] = line.substr(0, kPresetLineLength);
}

}  // namespace fh
