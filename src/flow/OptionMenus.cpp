/*
 * Builds menu descriptor strings for the option dialog: "*" and the title, then each non-empty
 * item preceded by a grave accent. Some items embed a choice in braces, made of a key, label and
 * value pairs and a final field. Some items start with kSeparator. The Settings, Practice and Help
 * menus read engine state through Core, so their text reflects that state only at the moment they
 * are built.
 */
#include "flow/OptionMenus.h"

#include <initializer_list>

#include "flow/Core.h"
#include "flow/Engine.h"

namespace fh {
namespace {

constexpr const char* kSeparator = "|";

// Empty items are skipped, which is how SettingsMenu drops the difficulty item during the
// tutorial; for example Menu("T", {"a", "", "b"}) gives "*T`a`b".
std::string Menu(const char* title, std::initializer_list<std::string> items) {
  std::string menu = std::string("*") + title;
  for (const std::string& item : items)
    if (!item.empty()) menu += "`" + item;
  return menu;
}

// Adds the check-mark glyph in front only when on; otherwise the label is plain.
std::string Checked(bool on, const char* item) { return (on ? std::string(kCheckMark) : std::string()) + item; }

// Yes and No, as most switches offer them.
std::string YesNo(const char* prompt, const char* key) {
  // For example YesNo("Auto hint?", "AH") gives "Auto hint?{AH|Yes|Y|No|N|1}".
  return std::string(prompt) + "{" + key + "|Yes|Y|No|N|1}";
}

// Two switches under one key, one letter each.
std::string Pair(const char* prompt, const char* keys) {
  // Each value has one letter per key, in the order of the keys separated by "/": Hidden/Visible
  // is NY, hiding the first and showing the second.
  return std::string(prompt) + "{" + keys +
         "|Both Visible|YY|Both Hidden|NN|Visible/Hidden|YN|Hidden/Visible|NY|1}";
}

// Any non-zero tutorial step counts as a running tutorial.
bool TutorialRunning(const Core& core) { return core.engine->m_iTutorialStep != 0; }

}  // namespace

std::string SettingsMenu(const Core& core) {
  const std::string difficulty =
      TutorialRunning(core)
          ? ""
          : "Difficulty{D|Beginner|0|Novice|1|Apprentice|2|Challenger|3|Master|4|Champion|5|Random|-1|1}";
  return Menu("Settings Menu", {difficulty, std::string(kSeparator) + "Player Preferences...", "Change Players...",
                                "Game Rules...", std::string(kSeparator) + "Art Settings...", "Sound Settings...",
                                "Reset to Defaults"});
}

std::string HistoryMenu() {
  return Menu("History Menu", {"Last Trick", "Upcard", "Last Hand Scoring", "Statistics", "Play History",
                               "Score History", "Analyse This Hand", std::string(kSeparator) + "Print Hands", "Save Game...", "Load Game..."});
}

std::string PracticeMenu(const Core& core) {
  const clsEngine& engine = *core.engine;
  // Card play has not begun: there is no card play to replay yet.
  const bool beforeFirstTrick = engine.m_GameState != GameState::NewTrick;
  return Menu("Practice Menu",
              {"Allow practice options?{CP|Yes|F|No|N|Confirm|T|1}",
               std::string(kSeparator) + Checked(engine.m_flgPlayout, "Playout"), "Redeal Hand",
               beforeFirstTrick ? "Rebid Hand" : "Replay Hand",
               std::string(kSeparator) + Checked(TutorialRunning(core), "Five Hundred Tutorial"),
               "Five Hundred Rules", "Coach to suggest hints...", YesNo("Auto hint?", "AH"),
               std::string(kSeparator) + "Show Cards{VP/VC|Own|NN|Partner's|YN|All|YY|1}", "Assign Cards"});
}

std::string HelpMenu(const Core& core) {
  return Menu("Help Menu", {Checked(TutorialRunning(core), "Five Hundred Tutorial"), "General Game Help",
                            "Five Hundred Rules",
                            std::string(kSeparator) + "Report a Bug or Bad Play...",
                            std::string(kSeparator) + "Check for a Newer Release", AboutItemName()});
}

std::string ArtSettingsMenu() {
  return Menu("Art Settings",
              {"Change Decks...", "Change Card Faces...", "Change Tables...", "PlugIn and Skin Manager...",
               std::string(kSeparator) + YesNo("Scale graphics", "Scale"),
               "Animation Speed?{De|None|0|Slowest|320|Slower|260|Slow|200|Normal|100|Fast|80|Faster|60|Fastest|40|1}",
               Pair("Shadows/Animations", "Shadows/Anim"), Pair("Dim invalid cards/faces", "Dim/DimFaces"),
               std::string(kSeparator) + Pair("Avatar/Faces", "VA/VF"), "Prompt{Prompt/VI|Visible|YN|Hidden|NN|1}",
               "Scorecard{VSP|Visible|Y|Hidden|N|1}", YesNo("Trickcard", "VT")});
}

// Built from kProgramTitle on each call, so any code comparing a chosen item with AboutItemName
// sees the same text HelpMenu shows.
std::string AboutItemName() { return std::string("About ") + kProgramTitle + "..."; }

}  // namespace fh
