#pragma once
// The option lists the settings dialog shows. A descriptor is one text
// whose fields are separated by a grave accent: prompt, key, pairs of
// label and value, and the number (from 1) of the chosen pair; an empty
// value means the label is the value. A free value is prompt, key,
// default and "-1". A "|" before the prompt puts a separator before the
// item; a descriptor without any field separator is a command.
#include <array>
#include <string>
#include <string_view>

namespace fh {

struct OptionLists {
  static constexpr int kGeneralSlots = 14;
  static constexpr int kGameSlots = 12;
  static constexpr int kScoringSlots = 10;
  // The game list's first slot is the preset line.
  static constexpr int kPresetSlot = 0;

  std::array<std::string, kGeneralSlots> general;
  std::array<std::string, kGameSlots> game;
  std::array<std::string, kScoringSlots> scoring;

  // "Gen Opts", "General Options" and "Player Preferences" name the
  // general list, "Scoring Options" and "Game Scoring" the scoring list,
  // any other name the game list. A slot outside the list gives "".
  std::string Descriptor(std::string_view listName, int slot) const;
};

// The lists as they start, the preset line empty.
OptionLists MakeOptionLists();

}  // namespace fh
