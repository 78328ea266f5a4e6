#pragma once
// The menus of the option dialog as menu descriptors: "*<title>" and the
// items, separated by grave accents. Some items depend on the game: the
// difficulty cannot change during the tutorial, the hand is rebid rather
// than replayed before card play starts, and the running playout and
// tutorial carry a check mark.
#include <string>

namespace fh {

class Core;

// The glyph drawn as a check mark on a menu button.
inline constexpr const char* kCheckMark = "[97]";

std::string SettingsMenu(const Core& core);
std::string HistoryMenu();
std::string PracticeMenu(const Core& core);
std::string HelpMenu(const Core& core);
std::string ArtSettingsMenu();

// The Help menu's last item, which opens the about window.
std::string AboutItemName();

}  // namespace fh
