#pragma once
// What the player chooser and the personality editor change: a computer
// seat's player, and a personality's name and four levels.
#include <array>
#include <string>

#include "players/TraitWords.h"

namespace fh {

class Core;

// The chooser's choice: the named character takes the computer seat (with
// the personality of that name). The level shown follows at the next game.
void ChangeSeatPlayer(Core& core, int seat, const std::string& name);

// The personality a seat's editor works on: the seat's picture index.
int EditedPersonality(const Core& core, int seat);
// The name and the face of the personality can be changed only while the
// seat's player carries the personality's own name (a character that plays
// with it under another name cannot rename it).
bool CanRenamePersonality(const Core& core, int seat);
// A typed name as a personality name: trimmed, cut to 10 characters, its
// first two blanks written "_".
std::string PersonalityNameFrom(const std::string& typed);

struct PersonalityEdit {
  int seat = 0;
  // The name box's text.
  std::string typedName;
  // Levels in the order of kTraits.
  std::array<int, kTraits.size()> levels{};
};

// Saves the editor's choices: the personality's name (when it may be
// renamed; the computer seats it plays then take the new name) and its
// levels, marks the players customized and stores the personalities.
// Returns the message that tells the player what was saved.
std::string SavePersonalityEdit(Core& core, const PersonalityEdit& edit);

// Gives one of the eight personalities its default name and levels back;
// false for a number outside 0..7 (nothing changes).
bool ResetEditedPersonality(Core& core, int pers);

// Every personality back at its defaults (and stored so), the default
// opponents' names at West, North and East, and the default coach.
void ResetStyles(Core& core);

}  // namespace fh
