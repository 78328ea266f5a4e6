#pragma once
// What a plug-in is, read from words in its name: a music plug-in, one that
// switches music on, a utility with its own installer, a character, deck or
// table-cloth plug-in (which lead on to their picker), and which options its
// deletion resets. The manager's three tabs and the empty-list text of each.
#include <string>

namespace fh {

enum class PluginTab { Plugins, Skins, Music };

// "Plugins", "Skins" or "Music".
const char* TabName(PluginTab tab);

// "Music -" in the name (exact case): listed on the Music tab only.
bool IsMusicPlugin(const std::string& name);
// "midi" or "music" in the name: applying it points the music at its folder.
bool SwitchesMusicOn(const std::string& name);
// "utility" in the name: it brings its own installer.
bool IsUtilityPlugin(const std::string& name);
// A package name beginning with "Skin" is imported as a skin.
bool IsSkinPackageName(const std::string& name);

// The picker that follows applying a plug-in.
enum class PluginFollowUp { None, ChangePlayers, ChangeDecks, ChangeTables };
PluginFollowUp FollowUpOf(const std::string& name);

// The options deleting a plug-in resets.
enum class DeletionReset { SkinOptions, SoundOptions, AllOptions };
DeletionReset ResetAfterDeleting(const std::string& name);

// What the details show when the list of `tab` is empty.
std::string EmptyListText(PluginTab tab);

}  // namespace fh
