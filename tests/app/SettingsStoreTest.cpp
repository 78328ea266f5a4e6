/*
 * Checks a QtSettingsStore kept in an ini file. Section names are matched to an existing group
 * without regard to case, and the empty section stands for the file's root. Unusual values survive
 * a write and a reopen, and a hand-written comma list reads back as one text. Changes are held
 * until Flush or the store's end. Each test opens its own store on a path from FreshSettingsFile;
 * only the restart cases open a second store on the same path.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSettings>

#include "platform/core/Files.h"
#include "platform/qt/QtSettingsStore.h"
#include "support/ScratchHome.h"

namespace fh {
namespace {

// Gives a path inside the folder returned by test::FreshFolder; the tests expect a store on this
// path to start with no sections.
std::filesystem::path FreshSettingsFile() {
  return test::FreshFolder("settings") / "Tarvo500.ini";
}

// Three spellings of one section all land in the first spelling written, so one group holds all
// three keys and GetSections reports only "Player options".
TEST(QtSettingsStore, SectionsMatchAnExistingGroupWithoutCase) {
  QtSettingsStore store(FreshSettingsFile());
  store.SaveSetting("Player options", "South", "Ann");
  store.SaveSetting("Player Options", "MenuOnStartup", "N");
  store.SaveSetting("PLAYER OPTIONS", "Level", "3");
  EXPECT_EQ(store.GetSetting("player options", "South"), "Ann");
  EXPECT_EQ(store.GetSections(), std::vector<std::string>{"Player options"});
  EXPECT_EQ(store.GetAllSettings("Player Options").size(), 3u);
  store.DeleteSetting("player OPTIONS", "South");
  EXPECT_FALSE(store.HasSetting("Player options", "South"));
  // Once the key is deleted, the default argument comes back instead of the stored value.
  EXPECT_EQ(store.GetSetting("Player options", "South", "Guest"), "Guest");
  store.DeleteSection("Player Options");
  EXPECT_TRUE(store.GetSections().empty());
}

// Keys in section "" sit at the root and do not count as a section, and a key saved under Size is
// not seen at the root.
TEST(QtSettingsStore, TheEmptySectionIsTheRoot) {
  QtSettingsStore store(FreshSettingsFile());
  store.SaveSetting("", "InstallPath", "/opt/game");
  store.SaveSetting("Size", "Left", "10");
  EXPECT_EQ(store.GetSetting("", "InstallPath"), "/opt/game");
  EXPECT_FALSE(store.HasSetting("", "Left"));
  EXPECT_EQ(store.GetSections(), std::vector<std::string>{"Size"});
  // Deleting the root's keys leaves the sections alone.
  store.DeleteSection("");
  EXPECT_FALSE(store.HasSetting("", "InstallPath"));
  EXPECT_EQ(store.GetSetting("Size", "Left"), "10");
}

// Each value holds something an ini file could treat specially: commas, quotes, backslashes,
// comment marks, line breaks, outer blanks, the @Variant prefix or an empty text. The second store
// reads them only after the first store's destructor has run. It uses a mixed-case section name
// and "?" as the default, so a missing key would show as a mismatch.
TEST(QtSettingsStore, ValuesComeBackAsWrittenAfterARestart) {
  const auto file = FreshSettingsFile();
  const std::vector<std::string> values = {
      "a,b,c", " leading and trailing ", "key=value", "\"quoted\"", "semi;colon",
      "C:\\back\\slash", "#not a comment", "line\r\nbreak", "@Variant(x)", "", "Jean Paul"};
  {
    QtSettingsStore store(file);
    for (size_t i = 0; i < values.size(); ++i)
      store.SaveSetting("Custom players", "K" + std::to_string(i), values[i]);
  }
  QtSettingsStore again(file);
  for (size_t i = 0; i < values.size(); ++i)
    EXPECT_EQ(again.GetSetting("custom PLAYERS", "K" + std::to_string(i), "?"), values[i]) << i;
}

// The hand-written file stores Servers as a list, and the store gives it back joined by commas
// with the blank after the first comma gone.
TEST(QtSettingsStore, HandWrittenListsReadAsOneText) {
  const auto file = FreshSettingsFile();
  WriteTextFile(file, "[Network]\nServers=one, two,three\n[game options]\nSndPlayback=DX\n");
  QtSettingsStore store(file);
  EXPECT_EQ(store.GetSetting("Network", "Servers"), "one,two,three");
  EXPECT_EQ(store.GetSetting("Game Options", "SndPlayback"), "DX");
  // A write to the other spelling goes to the group the file already has.
  store.SaveSetting("Game Options", "Startup", "VXStartup.jpg");
  // Only two sections means the write to "Game Options" went into the file's existing "game
  // options" group.
  EXPECT_EQ(store.GetSections().size(), 2u);
}

// The expected path is built from XDG_CONFIG_HOME, so this test needs that variable set in its
// environment.
TEST(QtSettingsStore, TheUsersOwnFileIsInTheConfigFolder) {
  const std::filesystem::path config = std::getenv("XDG_CONFIG_HOME");
  EXPECT_EQ(QtSettingsStore::UserFile(), config / "Tarvo500" / "Tarvo500.ini");
  QtSettingsStore store(QtSettingsStore::UserFile());
  EXPECT_EQ(store.FileName(), QtSettingsStore::UserFile());
}

// A hundred saves, one delete and a delete of an absent section cause no write, even after the
// event loop runs. The first Flush writes once; the second finds nothing pending, so WriteCount
// stays at 1.
TEST(QtSettingsStore, ChangesAreWrittenAtAFlushNotPerKey) {
  const auto file = FreshSettingsFile();
  {
    QtSettingsStore store(file);
    for (int i = 0; i < 100; ++i) store.SaveSetting("Statistics", "K" + std::to_string(i), "1");
    store.DeleteSetting("Statistics", "K0");
    store.DeleteSection("Size");
    QCoreApplication::processEvents();
    EXPECT_EQ(store.WriteCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(file));
    store.Flush();
    store.Flush();
    EXPECT_EQ(store.WriteCount(), 1);
    // A second store on the same file sees 99 keys: the 100 saved minus the deleted K0.
    EXPECT_EQ(QtSettingsStore(file).GetAllSettings("Statistics").size(), 99u);
    // What is still pending is written when the store ends.
    store.SaveSetting("Statistics", "K0", "2");
  }
  // The inner store wrote the pending K0 when its block ended, and a fresh store reads that value
  // here.
  EXPECT_EQ(QtSettingsStore(file).GetSetting("Statistics", "K0"), "2");
}

}  // namespace
}  // namespace fh
