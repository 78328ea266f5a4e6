#include <gtest/gtest.h>

#include "platform/core/Files.h"
#include "platform/core/MemorySettingsStore.h"
#include "support/ScratchHome.h"

namespace fh {
namespace {

TEST(MemorySettingsStore, SectionsCompareWithoutCase) {
  MemorySettingsStore store;
  store.SaveSetting("Player options", "South", "Ann");
  EXPECT_EQ(store.GetSetting("Player Options", "South"), "Ann");
  store.SaveSetting("PLAYER OPTIONS", "MenuOnStartup", "N");
  EXPECT_EQ(store.GetAllSettings("player options").size(), 2u);
  EXPECT_EQ(store.GetSetting("player options", "Missing", "dflt"), "dflt");
  store.DeleteSetting("Player Options", "South");
  EXPECT_FALSE(store.HasSetting("Player options", "South"));
  store.DeleteSection("player OPTIONS");
  EXPECT_TRUE(store.GetSections().empty());
}

TEST(Files, WildcardDeleteTouchesOnlyMatches) {
  auto folder = test::FreshFolder("wild");
  for (const char* name : {"zr1.tmp", "ZR22.TMP", "zr.txt", "keep.tmp"}) WriteTextFile(folder / name, "x");
  EXPECT_EQ(DeleteFilesMatching(folder, "zr*.tmp"), 2);
  EXPECT_TRUE(fs::exists(folder / "zr.txt"));
  EXPECT_TRUE(fs::exists(folder / "keep.tmp"));
}

TEST(Files, ReadOnlyAndSystemMarker) {
  auto folder = test::FreshFolder("attr");
  auto file = folder / "readme.txt";
  WriteTextFile(file, "hello");
  EXPECT_FALSE(IsReadOnly(file));
  SetReadOnly(file, true);
  EXPECT_TRUE(IsReadOnly(file));
  SetReadOnly(file, false);
  EXPECT_FALSE(IsReadOnly(file));
  EXPECT_FALSE(HasSystemMarker(file));
  SetSystemMarker(file, true);
  EXPECT_TRUE(HasSystemMarker(file));
  SetSystemMarker(file, false);
  EXPECT_FALSE(HasSystemMarker(file));
}

TEST(Files, FindIgnoresCaseOfEveryPart) {
  auto folder = test::FreshFolder("find");
  fs::create_directories(folder / "Images");
  WriteTextFile(folder / "Images" / "BrassFrame.gif", "gif");
  EXPECT_EQ(FindNoCase(folder, "images/brassframe.GIF"), folder / "Images" / "BrassFrame.gif");
  EXPECT_TRUE(FindNoCase(folder, "Images/none.gif").empty());
  auto temp = TempFileName(folder, "zr");
  EXPECT_FALSE(fs::exists(temp));
  EXPECT_EQ(temp.extension(), ".tmp");
}

}  // namespace
}  // namespace fh
