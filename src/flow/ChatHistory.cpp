/*
 * Formats the chat ring's lines, oldest first, as a dated text with CRLF line ends. It puts that
 * text on the clipboard or in a file the player chooses and reports the result in the status bar.
 * Today reads the local calendar date.
 */
#include "flow/ChatHistory.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "flow/Chat.h"
#include "flow/Core.h"
#include "flow/Table.h"
#include "platform/core/Files.h"
#include "platform/core/Host.h"
#include "platform/core/TextUtil.h"

namespace fh {
namespace {
constexpr const char* kLineEnd = "\r\n";
constexpr size_t kRuleLength = 65;
constexpr int kFirstYear = 1900;

// "MM-DD-YYYY".
std::string DateText(const CalendarDate& date) {
  char text[16];
  // Ten characters plus the terminator fit in the 16-byte buffer.
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", date.month, date.day, date.year);
  return text;
}
}  // namespace

CalendarDate Today() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  // localtime_r is the reentrant POSIX form and fills the caller's tm.
  localtime_r(&now, &local);
  // tm_mon counts from 0 and tm_year counts years since 1900, hence the +1 and +kFirstYear.
  return {local.tm_mon + 1, local.tm_mday, local.tm_year + kFirstYear};
}

std::string ChatHistoryText(const clsChat& chat, const CalendarDate& date) {
  const std::string rule(kRuleLength, '-');
  std::string text = "    -= " + ToUpper(kProgramTitle) + " CHAT HISTORY  FROM " + DateText(date) + " =-" + kLineEnd;
  text += rule + kLineEnd;
  for (const std::string& line : chat.GetHistory()) text += line + kLineEnd;
  // The closing rule gets no line end.
  return text + rule;
}

void CopyChatHistory(Core& core) {
  core.host.SetClipboardText(ChatHistoryText(*core.chat, Today()));
  core.table->SetStatbarText("The chat history has been copied to the clipboard.");
}

void SaveChatHistory(Core& core) {
  const std::string file = core.host.ChooseFile(true, kChatHistoryFilter);
  // An empty path means the player cancelled the dialog.
  if (file.empty()) return;
  // The status bar is updated only when the write succeeds, and a failed write says nothing.
  if (WriteTextFile(file, ChatHistoryText(*core.chat, Today())))
    core.table->SetStatbarText("The chat history has been saved to " + file + ".");
}

}  // namespace fh
