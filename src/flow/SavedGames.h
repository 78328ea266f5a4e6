#pragma once
// Saved games and the running game: the record is filled from the game's
// objects and the game is restored from a record. A restore checks the
// whole record against the rules first and changes nothing when it fails;
// when it succeeds it raises the engine flags by which the hand loop plays
// the hand again at full speed up to its last recorded card.
#include <string>

#include "records/SavedGame.h"

namespace fh {

class Core;

// The current game as a saved-game record. `path` is where it goes: a path
// with "online" or "custom" in it gets the rule options alone.
SavedGame FillSavedGame(Core& core, const std::string& path);

// Why the record cannot be restored into this game ("" when it can): a
// seat with the wrong number of cards, a call out of turn or too low, a
// discard the maker did not hold, a card its seat did not hold, a play
// that breaks the rules, a trick won by another seat than recorded, a
// score that is no seat's or side's. The record is checked under the
// game's current rules; of a scored hand only the scores are checked.
std::string CheckSavedGame(Core& core, const SavedGame& game);

// Applies the record's options (its rules), checks the record, then
// restores the game from it; "" when restored, else why not, with the game
// and its options as they were.
std::string RestoreSavedGame(Core& core, const SavedGame& game);

// Writes the current game to `path` (".txt" added when the name has no
// "."), replacing an older file only once the new one is complete. "" when
// written, else why not.
std::string SaveGameFile(Core& core, const std::string& path);

// Reads and restores the game at `path`; "" when restored, else why not.
std::string LoadGameFile(Core& core, const std::string& path);

// The commands: an empty path asks for a file; a failure is shown in a
// message and the game goes on. True when the game was saved or restored.
bool SaveGame(Core& core, const std::string& path);
bool LoadGame(Core& core, const std::string& path);

// The automatic saved game of the human player:
// "<writable folder>/SaveGame/Five Hundred/<player name>.txt" (the player's
// m_strAutoSaveFn, set here when empty); "" when the program has no folder
// to write in or the name cannot be a file's.
std::string AutoSavePath(Core& core);
// Written when the program shuts down; "" when written, else why not.
std::string SaveAutoSavedGame(Core& core);
// Read by the first game of a run: true when a saved game was restored. A
// file that cannot be restored leaves a new game to start, and says so in
// the status bar.
bool LoadAutoSavedGame(Core& core);
// After the options were changed from a dialog or reset: the automatic
// saved game keeps its rules and seats and takes the current display, sound
// and general options. Without a saved game the whole game is saved (not
// during the tutorial). False when nothing could be written.
bool StoreOptionsInAutoSave(Core& core);

}  // namespace fh
