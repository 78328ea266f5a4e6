#pragma once
// The chat history as a text the player can keep: on the clipboard or in a
// file of the player's choice.
#include <string>

namespace fh {

class Core;
class clsChat;

struct CalendarDate {
  int month = 1;
  int day = 1;
  int year = 1970;
};
// The local date today.
CalendarDate Today();

// A heading with the date, a rule, the lines held (oldest first), a rule.
std::string ChatHistoryText(const clsChat& chat, const CalendarDate& date);

// Each says in the status bar where the history went.
void CopyChatHistory(Core& core);
// Nothing happens when the player chooses no file.
void SaveChatHistory(Core& core);

}  // namespace fh
