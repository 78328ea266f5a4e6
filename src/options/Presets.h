#pragma once
// Rule presets: a name, a description and a game option string. The five
// built-in presets come first; the player's own follow, kept as lines of
// name "|" description "|" options, each ended by a carriage return and
// line feed.
#include <string>
#include <string_view>
#include <vector>

namespace fh {

struct OptionDefaults;

struct Preset {
  std::string name;
  std::string description;
  std::string options;
};

// The game defaults, ",", the scoring defaults, with the value of each key
// the replacements name replaced; keys not among the defaults are dropped.
std::string DefaultPlus(const OptionDefaults& defaults, std::string_view replacements);

class PresetBook {
 public:
  PresetBook(const OptionDefaults& defaults, std::string_view customLines);

  // The first preset of that name, built-in ones first; null when none.
  const Preset* Find(std::string_view name) const;
  bool IsBuiltIn(std::string_view name) const;
  // Built-in names first.
  std::vector<std::string> Names(bool includeCustom) const;
  // Every preset, built-in ones first.
  std::vector<const Preset*> All() const;

  // Adds a custom preset, or replaces the custom preset of the same name.
  void SaveCustom(Preset preset);
  // False when no custom preset has the name.
  bool DeleteCustom(std::string_view name);
  // The custom presets as the settings store keeps them.
  std::string CustomLines() const;

 private:
  std::vector<Preset> m_builtIn;
  std::vector<Preset> m_custom;
};

}  // namespace fh
