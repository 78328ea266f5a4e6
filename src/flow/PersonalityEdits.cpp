/*
 * Applies the player chooser's and the personality editor's choices to the seated players and the
 * bot personalities, then refreshes the table view. A seat's personality is its picture index, and
 * it may be renamed only while the seat carries that personality's own name. SavePersonalityEdit
 * writes the four levels, gives any renamed personality's computer seats the new name and stores
 * the personalities.
 */
#include "flow/PersonalityEdits.h"

#include "ai/Bot.h"
#include "flow/Core.h"
#include "flow/Table.h"
#include "platform/core/TextUtil.h"
#include "players/Player.h"

namespace fh {
namespace {

constexpr size_t kPersonalityNameLength = 10;
// Blanks of a typed name written as "_", counted from the left.
constexpr int kBlanksReplaced = 2;
// The default opponents and coach.
constexpr const char* kDefaultWest = "Yvette";
constexpr const char* kDefaultNorth = "Hugo";
constexpr const char* kDefaultEast = "Bettina";
constexpr int kDefaultCoach = 4;

}  // namespace

void ChangeSeatPlayer(Core& core, int seat, const std::string& name) {
  // Only seats strictly between kSouth and kSeatCount, with a non-empty name, are changed.
  if (seat <= kSouth || seat >= kSeatCount || name.empty()) return;
  core.player->SetPosition(seat, name);
  core.table->RefreshView();
}

int EditedPersonality(const Core& core, int seat) { return core.player->GetPicture(seat); }

bool CanRenamePersonality(const Core& core, int seat) {
  return core.player->GetName(seat) == core.bot->GetName(EditedPersonality(core, seat));
}

std::string PersonalityNameFrom(const std::string& typed) {
  // Trims, cuts to 10 characters, then replaces blanks: "Sam the Cat Jr" becomes "Sam the Ca",
  // then "Sam_the_Ca".
  std::string name = Trim(typed).substr(0, kPersonalityNameLength);
  for (int i = 0; i < kBlanksReplaced; ++i) {
    const size_t blank = name.find(' ');
    if (blank == std::string::npos) break;
    name[blank] = '_';
  }
  return name;
}

std::string SavePersonalityEdit(Core& core, const PersonalityEdit& edit) {
  clsBot& bot = *core.bot;
  clsPlayer& players = *core.player;
  const int pers = EditedPersonality(core, edit.seat);
  // Decided before any rename, because renaming the bot would change the comparison.
  const bool renamable = CanRenamePersonality(core, edit.seat);
  const std::string seatName = players.GetName(edit.seat);
  const std::string newName = renamable ? PersonalityNameFrom(edit.typedName) : seatName;
  if (renamable) bot.SetName(pers, newName);

  bot.SetSkill(pers, edit.levels[0]);
  bot.SetMemory(pers, edit.levels[1]);
  bot.SetPredict(pers, edit.levels[2]);
  bot.SetAggress(pers, edit.levels[3]);
  bot.GetAvailableBotNames(true);
  if (renamable)
    for (int seat = kWest; seat <= kEast; ++seat) {
      if (players.GetStyle(seat) != pers) continue;
      players.SetPosition(seat, newName);
      players.SetName(seat, newName);
    }
  core.table->m_flgCustomized = true;
  bot.SavePersonalities();
  core.table->RefreshView();
  // When the personality cannot be renamed, the message names the seat's player and the
  // personality separately.
  const std::string who = renamable ? newName : seatName + " and " + bot.GetName(pers);
  return who + "'s name, picture, and play personality have been saved for future games.";
}

bool ResetEditedPersonality(Core& core, int pers) {
  // An invalid number changes nothing and returns false.
  if (!clsBot::Valid(pers)) return false;
  core.bot->ResetPersonalities(false, pers);
  return true;
}

void ResetStyles(Core& core) {
  core.bot->ResetPersonalities(false, clsBot::kAllPersonalities);
  core.player->SetName(kWest, kDefaultWest);
  core.player->SetName(kNorth, kDefaultNorth);
  core.player->SetName(kEast, kDefaultEast);
  core.table->m_iHelpStyle = kDefaultCoach;
}

}  // namespace fh
