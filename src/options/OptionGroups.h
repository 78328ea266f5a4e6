#pragma once
// The six groups of settings and their default strings.
#include <string>
#include <string_view>

namespace fh {

enum class OptionGroup { Game, General, Skin, Sound, View, Scoring };

struct OptionDefaults {
  std::string game;  // starts with "*Opts:,", the head of every game option string
  std::string general;
  std::string scoring;
  std::string skin;
  std::string sound;
  std::string view;
  // The seat entries "N", "W", "E" of the general group.
  std::string roster;
  // The skin group's pictures from "Table" on, and the splash picture.
  std::string skinRestore;

  // The game, general, scoring, skin, sound and view strings joined by ",".
  std::string All() const;
  const std::string& Of(OptionGroup group) const;
  // The first of the general, skin, sound, view and scoring groups whose
  // defaults hold the key (letter case aside); every other key is a game key.
  OptionGroup GroupOf(std::string_view key) const;
  // The key's value in the string of all defaults; empty when it has none.
  std::string DefaultValue(std::string_view key) const;
};

// The view's drawing support (shadows, dimming) always exists here, so
// those switches default to on.
OptionDefaults MakeOptionDefaults();

}  // namespace fh
