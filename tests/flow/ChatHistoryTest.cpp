// The chat history as text, on the clipboard and in a file.
#include <gtest/gtest.h>

#include "flow/Chat.h"
#include "flow/ChatHistory.h"
#include "flow/Table.h"
#include "platform/core/Files.h"
#include "support/CoreFixture.h"
#include "support/ScratchHome.h"

namespace fh::test {
namespace {

// The 65-dash rule frames the body, once under the heading and once at the end.
const std::string kRule(65, '-');

// The text after its heading, which carries today's date.
std::string AfterHeading(const std::string& text) {
  const std::string heading = "    -= FIVE HUNDRED CHAT HISTORY  FROM ";
  // AfterHeading requires the heading at the start and " =-\r\n" exactly ten characters
  // (MM-DD-YYYY) after it. It returns from " =-" on, so tests compare text without the date. If
  // the marker is missing, the whole text is returned.
  const size_t end = text.find(" =-\r\n");
  EXPECT_EQ(text.rfind(heading, 0), 0u) << text;
  EXPECT_EQ(end, heading.size() + std::string("MM-DD-YYYY").size()) << text;
  return end == std::string::npos ? text : text.substr(end);
}

class ChatHistory : public CoreFixture {
 protected:
  ChatHistory() { host.MutableFolders().installFolder = FreshFolder("program"); }
};

TEST_F(ChatHistory, AHeadingWithTheDateThenTheLinesOldestFirst) {
  clsChat& chat = *core.chat;
  chat.AddChat("Welcome to the table.");
  chat.AddChat("Hugo bids 7 Hearts.");
  // The date is given as month, day, year. Each part is zero-padded, so year 999 prints as 0999.
  EXPECT_EQ(ChatHistoryText(chat, {3, 7, 2027}),
            "    -= FIVE HUNDRED CHAT HISTORY  FROM 03-07-2027 =-\r\n" + kRule +
                "\r\nWelcome to the table.\r\nHugo bids 7 Hearts.\r\n" + kRule);
  chat.Clear();
  EXPECT_EQ(ChatHistoryText(chat, {12, 31, 999}),
            "    -= FIVE HUNDRED CHAT HISTORY  FROM 12-31-0999 =-\r\n" + kRule + "\r\n" + kRule);
  // Once the ring is full the oldest line left comes first.
  for (int i = 0; i <= clsChat::kHistoryLines; ++i) chat.AddChat("line " + std::to_string(i));
  const std::string full = ChatHistoryText(chat, {1, 1, 2027});
  EXPECT_NE(full.find(kRule + "\r\nline 1\r\nline 2\r\n"), std::string::npos);
  EXPECT_TRUE(full.ends_with("line 500\r\n" + kRule));
}

TEST_F(ChatHistory, CopiedToTheClipboard) {
  core.chat->AddChat("Hello");
  CopyChatHistory(core);
  EXPECT_EQ(AfterHeading(host.clipboard), " =-\r\n" + kRule + "\r\nHello\r\n" + kRule);
  EXPECT_EQ(core.table->GetStatbarText(), "The chat history has been copied to the clipboard.");
}

TEST_F(ChatHistory, SavedToTheFileChosen) {
  core.chat->AddChat("Hello");
  const fs::path file = FreshFolder("chats") / "Friday.txt";
  // One chooser answer is queued. The second SaveChatHistory finds none left, which acts as a
  // cancel.
  host.fileAnswers = {file.string()};
  SaveChatHistory(core);
  ASSERT_EQ(host.fileDialogs.size(), 1u);
  EXPECT_EQ(host.fileDialogs[0].title, "Save chat history to");
  EXPECT_EQ(host.fileDialogs[0].fileName, "ChatHistory.txt");
  std::string text;
  ASSERT_TRUE(ReadTextFile(file, text));
  EXPECT_EQ(AfterHeading(text), " =-\r\n" + kRule + "\r\nHello\r\n" + kRule);
  EXPECT_EQ(core.table->GetStatbarText(), "The chat history has been saved to " + file.string() + ".");

  // A cancelled chooser writes nothing.
  fs::remove(file);
  SaveChatHistory(core);
  EXPECT_FALSE(fs::exists(file));
}

}  // namespace
}  // namespace fh::test
