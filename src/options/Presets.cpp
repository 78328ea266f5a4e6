/*
 * Holds the rule presets. At construction each built-in's replacements are applied to the game and
 * scoring defaults to give its full option string, and the custom presets are parsed from the
 * stored text. Find, Names and All walk built-ins before customs, so a custom preset sharing a
 * built-in's name is reached only through All. SaveCustom and DeleteCustom change the custom list
 * in memory only; CustomLines turns it back into the stored text for the caller to save.
 */
#include "options/Presets.h"

#include <algorithm>

#include "options/OptionGroups.h"
#include "options/OptionString.h"
#include "platform/core/TextUtil.h"

namespace fh {
namespace {

constexpr char kFieldSeparator = '|';
constexpr const char* kLineEnd = "\r\n";

struct BuiltIn {
  const char* name;
  const char* description;
  const char* replacements;
};
// DefaultPlus applies each replacements string to the defaults. The empty string leaves
// "Australian" as the plain defaults.
constexpr BuiltIn kBuiltIns[] = {
    {"Australian", "'The Original'", ""},
    {"American", "Nullo, Defender wins", "BM:1,GameVar:Am,Am:Y,Aus:N,MSD:0,MWC:N"},
    {"British", "Nullo, 2 Jokers", "GameVar:Am,Am:Y,Aus:N,CD:44,Jk:2,CDj:44+2"},
    {"Canadian", "Jokers w/44 cards", "GameVar:Canadian,Am:N,Aus:N,CD:44,Jk:2,CDj:44+2"},
    {"Cutthroat", "Three-player frenzy", "GameVar:Cut,Players:3,CD:32,Jk:1,CDj:32+1,Team:N,Aus:N,Am:N"},
};

// Splits on the first two "|" only, so "N|D|O|x" gives the options "O|x". A line without "|" is a
// bare name, and a line with one "|" has a name and description but no options.
Preset ParsePresetLine(std::string_view line) {
  Preset preset;
  const auto first = line.find(kFieldSeparator);
  preset.name = std::string(line.substr(0, first));
  if (first == std::string_view::npos) return preset;
  const auto second = line.find(kFieldSeparator, first + 1);
  preset.description = std::string(line.substr(first + 1, second - first - 1));
  if (second != std::string_view::npos) preset.options = std::string(line.substr(second + 1));
  return preset;
}

}  // namespace

std::string DefaultPlus(const OptionDefaults& defaults, std::string_view replacements) {
  return ReplaceOptsInString(defaults.game + "," + defaults.scoring, replacements);
}

PresetBook::PresetBook(const OptionDefaults& defaults, std::string_view customLines) {
  for (const BuiltIn& b : kBuiltIns) m_builtIn.push_back({b.name, b.description, DefaultPlus(defaults, b.replacements)});
  for (std::string line : Split(customLines, '\n')) {
    // Stored lines end in "\r\n". Splitting on '\n' leaves the '\r' behind, so it is dropped here,
    // and blank lines are skipped.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) m_custom.push_back(ParsePresetLine(line));
  }
}

const Preset* PresetBook::Find(std::string_view name) const {
  for (const Preset* preset : All())
    if (preset->name == name) return preset;
  return nullptr;
}

bool PresetBook::IsBuiltIn(std::string_view name) const {
  return std::any_of(m_builtIn.begin(), m_builtIn.end(), [&](const Preset& p) { return p.name == name; });
}

std::vector<std::string> PresetBook::Names(bool includeCustom) const {
  std::vector<std::string> names;
  for (const Preset& preset : m_builtIn) names.push_back(preset.name);
  if (includeCustom)
    for (const Preset& preset : m_custom) names.push_back(preset.name);
  return names;
}

std::vector<const Preset*> PresetBook::All() const {
  std::vector<const Preset*> all;
  for (const Preset& preset : m_builtIn) all.push_back(&preset);
  for (const Preset& preset : m_custom) all.push_back(&preset);
  return all;
}

void PresetBook::SaveCustom(Preset preset) {
  // Only custom presets are searched, so saving under a built-in's name adds a custom entry
  // instead of replacing the built-in.
  const auto same = std::find_if(m_custom.begin(), m_custom.end(), [&](const Preset& p) { return p.name == preset.name; });
  if (same != m_custom.end())
    *same = std::move(preset);
  else
    m_custom.push_back(std::move(preset));
}

bool PresetBook::DeleteCustom(std::string_view name) {
  const auto found = std::find_if(m_custom.begin(), m_custom.end(), [&](const Preset& p) { return p.name == name; });
  if (found == m_custom.end()) return false;
  m_custom.erase(found);
  return true;
}

std::string PresetBook::CustomLines() const {
  std::string text;
  for (const Preset& p : m_custom)
    text += p.name + kFieldSeparator + p.description + kFieldSeparator + p.options + kLineEnd;
  return text;
}

}  // namespace fh
