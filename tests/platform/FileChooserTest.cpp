// The file chooser of the save-as and open commands: what its dialog shows
// for each kind of file, and the folder and name it remembers.
#include <gtest/gtest.h>

#include "platform/core/Files.h"
#include "platform/core/HeadlessHost.h"
#include "support/ScratchHome.h"

namespace fh {
namespace {

class FileChooserTest : public ::testing::Test {
 protected:
  // Each test gets its own empty program folder, set as the host's install folder before any
  // dialog opens, so every default folder checked below is derived from it.
  FileChooserTest() : program(test::FreshFolder("program")) { host.MutableFolders().installFolder = program; }

  // The dialog shown for a choice answered with `answer` ("" cancels).
  FileDialogRequest Choose(bool forSaving, const std::string& key, const std::string& answer,
                           const std::string& defaultName = "") {
    // The headless host answers dialogs from this queue, so exactly one answer is pushed for each
    // dialog this helper opens.
    host.fileAnswers.push_back(answer);
    // The host must hand back the queued answer unchanged; if it did not, the recorded request
    // might belong to a different exchange.
    EXPECT_EQ(host.ChooseFile(forSaving, key, defaultName), answer);
    // The host records every dialog it shows, so the last entry is the one this call produced.
    return host.fileDialogs.back();
  }

  fs::path program;
  HeadlessHost host;
};

TEST_F(FileChooserTest, EachKindHasItsTitleFiltersFolderAndName) {
  struct Case {
    const char* key;
    bool forSaving;
    const char* defaultName;
    const char* title;
    std::vector<std::string> filters;
    fs::path folder;
    const char* fileName;
  };
  // Zip skins and MIDI music default to the Common Files folder inside the program folder, not to
  // a kind-specific folder of the program itself.
  const fs::path common = program / "Common Files";
  const std::vector<std::string> images = {"Custom BMP Image (*.bmp)", "Custom JPG Image (*.jpg)",
                                           "Custom GIF Image (*.gif)", "All Image Files (*.*)"};
  // A kind with a built-in name (saved games, skins, chat history) shows that name, and a caller's
  // name shows otherwise; for example, the JPG row has neither, so its field is empty.
  const Case cases[] = {
      {"*.TXT", true, "", "Save table hands to",
       {"Five Hundred Saved Games (*.txt)", "All Files (*.*)"}, program / "SaveGame", "MyHand.txt"},
      {"*.TXT", false, "", "Load table hands from",
       {"Five Hundred Saved Games (*.txt)", "All Files (*.*)"}, program / "SaveGame", "MyHand.txt"},
      {"*.THM", true, "", "Save skin to", {"Expanded Skin (*.thm)"}, program / "Skins", "MySkin.thm"},
      {"*.ZIP", true, "Skin - Blue.zip", "Save skin to", {"Compressed Skin (*.zip)"}, common / "Skins",
       "Skin - Blue.zip"},
      {"*.GIF", false, "Ann.gif", "Load custom Image from", images, program, "Ann.gif"},
      {"*.JPG", false, "", "Load custom happy Image from", images, program, ""},
      {"*.WAV", false, "Ding.wav", "Load wave sound from", {"Wave Sounds (*.wav)"}, program / "Sounds", "Ding.wav"},
      {"*.WAV;*.OGG", false, "", "Load wave or OGG sound from", {"Sounds (*.wav;*.ogg)"}, program / "Sounds", ""},
      {"*.MID", false, "", "Load MIDI music in directory from", {"MIDI Music (*.mid)"}, common / "Plugins", ""},
      {"*.MID;*.OGG", false, "", "Load MIDI or OGG music in directory from", {"MIDI/OGG Music (*.mid;*.ogg)"},
       common / "Plugins", ""},
      {"*CHAT.TXT", true, "", "Save chat history to", {"Chat History (*.txt)"}, program / "SaveGame",
       "ChatHistory.txt"},
      // A name with a folder opens in that folder.
      {"*.GIF", false, "/pictures/Bo.gif", "Load custom Image from", images, "/pictures", "Bo.gif"},
  };
  // Every row cancels with an empty answer, so no row leaves a remembered folder or name for the
  // rows after it.
  for (const Case& c : cases) {
    // Several rows share a key, such as two each for "*.TXT", "*.WAV" and "*.GIF", so a failure
    // names the key of the row being checked.
    SCOPED_TRACE(c.key);
    const FileDialogRequest shown = Choose(c.forSaving, c.key, "", c.defaultName);
    EXPECT_EQ(shown.title, c.title);
    EXPECT_EQ(shown.filters, c.filters);
    EXPECT_EQ(shown.folder, c.folder);
    EXPECT_EQ(shown.fileName, c.fileName);
    EXPECT_EQ(shown.forSaving, c.forSaving);
  }
  // A cancelled dialog remembers nothing.
  EXPECT_TRUE(host.Settings().GetAllSettings(kRememberedPathsSection).empty());
}

TEST_F(FileChooserTest, SavedGamesOpenInTheProgramsOwnFolderOnceItExists) {
  // The saved-game default is program/SaveGame only while the program's own subfolder is missing,
  // as in the table test; once it exists, it becomes the default.
  fs::create_directories(program / "SaveGame" / "Five Hundred");
  EXPECT_EQ(Choose(true, "*.TXT", "").folder, program / "SaveGame" / "Five Hundred");
}

TEST_F(FileChooserTest, TheNextDialogOpensWhereTheLastFileWasChosen) {
  const fs::path games = test::FreshFolder("games");
  // The answer is a full path, which the chooser splits into a folder and a name and stores under
  // the key.
  Choose(true, "*.TXT", (games / "Sunday.txt").string());
  EXPECT_EQ(host.Settings().GetSetting("Paths", "*.TXT"), games.string());
  // The name is kept under the key with "-File" in front, next to the folder kept under the key
  // itself.
  EXPECT_EQ(host.Settings().GetSetting("Paths", "-File*.TXT"), "Sunday.txt");

  const FileDialogRequest again = Choose(true, "*.TXT", "");
  EXPECT_EQ(again.folder, games);
  EXPECT_EQ(again.fileName, "Sunday.txt");
  // The remembered name wins over the one the caller proposes.
  EXPECT_EQ(Choose(false, "*.TXT", "", "Other.txt").fileName, "Sunday.txt");
  // Every kind remembers its own.
  EXPECT_EQ(Choose(true, "*CHAT.TXT", "").fileName, "ChatHistory.txt");
}

TEST_F(FileChooserTest, ARememberedFolderThatIsGoneGivesTheDefaultFolder) {
  // A folder is remembered that was never created, so the chooser falls back to the default sounds
  // folder instead of opening a folder that is not there.
  host.Settings().SaveSetting("Paths", "*.WAV", (program / "gone").string());
  EXPECT_EQ(Choose(false, "*.WAV", "").folder, program / "Sounds");
}

TEST_F(FileChooserTest, AChosenTextFileBecomesTheSavedGameDefaultForTheRun) {
  const fs::path chats = test::FreshFolder("chats");
  // Choosing a chat file changes the "*.TXT" dialog only within this host, as the next lines show.
  Choose(true, "*CHAT.TXT", (chats / "Tuesday.txt").string());
  const FileDialogRequest games = Choose(true, "*.TXT", "");
  EXPECT_EQ(games.folder, chats);
  EXPECT_EQ(games.fileName, "Tuesday.txt");
  // Not across runs: a new host starts from the settings alone.
  HeadlessHost next;
  next.MutableFolders().installFolder = program;
  next.ChooseFile(true, "*.TXT");
  EXPECT_EQ(next.fileDialogs.back().fileName, "MyHand.txt");
}

}  // namespace
}  // namespace fh
