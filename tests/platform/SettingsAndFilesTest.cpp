/*
 * Exercises platform helpers: case-insensitive sections in the in-memory settings store; wildcard
 * deletion; the read-only and system markers; case-insensitive lookup and temporary names; the
 * check that turns a typed name into a file name; file removal confined to one folder; and how
 * Paths picks the folder it may write to. Each test builds its files in a fresh scratch folder, so
 * the tests share no files.
 */
#include <gtest/gtest.h>

#include "platform/core/Files.h"
#include "platform/core/MemorySettingsStore.h"
#include "platform/core/Paths.h"
#include "support/ScratchHome.h"

namespace fh {
namespace {

TEST(MemorySettingsStore, SectionsCompareWithoutCase) {
  MemorySettingsStore store;
  store.SaveSetting("Player options", "South", "Ann");
  // The value is saved under one casing of the section and read back under another.
  EXPECT_EQ(store.GetSetting("Player Options", "South"), "Ann");
  store.SaveSetting("PLAYER OPTIONS", "MenuOnStartup", "N");
  // Both saves used different casings of the section name, yet the keys ended up in one section.
  EXPECT_EQ(store.GetAllSettings("player options").size(), 2u);
  EXPECT_EQ(store.GetSetting("player options", "Missing", "dflt"), "dflt");
  store.DeleteSetting("Player Options", "South");
  EXPECT_FALSE(store.HasSetting("Player options", "South"));
  store.DeleteSection("player OPTIONS");
  // Deleting under yet another casing removes the only section, so none is left.
  EXPECT_TRUE(store.GetSections().empty());
}

TEST(Files, WildcardDeleteTouchesOnlyMatches) {
  auto folder = test::FreshFolder("wild");
  for (const char* name : {"zr1.tmp", "ZR22.TMP", "zr.txt", "keep.tmp"}) WriteTextFile(folder / name, "x");
  // Matching ignores case, so "ZR22.TMP" counts. The other names differ by extension or prefix,
  // which gives a count of 2.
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
  // The result carries the casing found on disk for every part, not the casing that was asked for.
  EXPECT_EQ(FindNoCase(folder, "images/brassframe.GIF"), folder / "Images" / "BrassFrame.gif");
  EXPECT_TRUE(FindNoCase(folder, "Images/none.gif").empty());
  // TempFileName returns a name that does not exist yet and ends in ".tmp".
  auto temp = TempFileName(folder, "zr");
  EXPECT_FALSE(fs::exists(temp));
  EXPECT_EQ(temp.extension(), ".tmp");
}

TEST(Files, OnlyAPlainNameBecomesAFileName) {
  const fs::path folder = "/games/SaveGame";
  // Dots alone make a name unplain only as exactly "." or ".."; any slash or backslash, an empty
  // name, or an embedded NUL refuses it. The NUL cases use the length constructor so the NUL stays
  // in the string.
  const std::pair<std::string, bool> cases[] = {
      {"Ann", true},          {"Jean Paul", true},  {"...", true},       {"a..b", true},
      {"", false},            {".", false},         {"..", false},       {"/etc/passwd", false},
      {"../../x", false},     {"a/b", false},       {"..\\x", false},    {"a\\b", false},
      {std::string("/any/file\0", 10), false},     {std::string("Ann\0", 4), false},
  };
  for (const auto& [name, plain] : cases) {
    EXPECT_EQ(IsPlainFileName(name), plain) << name;
    // A refused name yields an empty path, so a caller can test empty() instead of opening a file
    // outside the folder.
    const fs::path file = FileNamedIn(folder, name, ".txt");
    if (plain)
      EXPECT_EQ(file, folder / (name + ".txt")) << name;
    else
      EXPECT_TRUE(file.empty()) << name;
  }
}

TEST(Files, RemovesOnlyARegularFileDirectlyInItsFolder) {
  const auto folder = test::FreshFolder("ours");
  const auto other = test::FreshFolder("theirs");
  WriteTextFile(other / "x.exe", "theirs");
  fs::create_directories(folder / "sub");
  WriteTextFile(folder / "sub" / "deep.exe", "deeper");
  fs::create_directories(folder / "empty");
  fs::create_symlink(other / "x.exe", folder / "link.exe");
  // Every candidate is refused: a file in another folder, a path that climbs out with "..", a file
  // one level down, a folder, a symlink, an empty path and a missing file.
  for (const fs::path& file : {other / "x.exe", folder / ".." / other.filename() / "x.exe",
                               folder / "sub" / "deep.exe", folder / "empty", folder / "link.exe",
                               fs::path(), folder / "missing.exe"}) {
    EXPECT_FALSE(RemoveFileInFolder(file, folder)) << file;
  }
  // symlink_status checks the link itself, so a followed link that had been deleted would also
  // show here.
  for (const fs::path& file : {other / "x.exe", folder / "sub" / "deep.exe", folder / "empty", folder / "link.exe"})
    EXPECT_TRUE(fs::exists(fs::symlink_status(file))) << file;

  WriteTextFile(folder / "patch.exe", "ours");
  // A path with ".." is accepted when it still ends directly in the folder at a regular file.
  EXPECT_TRUE(RemoveFileInFolder(folder / "sub" / ".." / "patch.exe", folder));
  EXPECT_FALSE(fs::exists(folder / "patch.exe"));
}

TEST(Paths, AFoldersWritabilityIsProbedOncePerFolder) {
  Paths paths;
  paths.installFolder = test::FreshFolder("install");
  paths.userDataFolder = test::FreshFolder("data");
  // A hundred calls reuse one cached verdict, so the probe count below is 1.
  for (int i = 0; i < 100; ++i) EXPECT_EQ(paths.WritableFolder(), paths.installFolder);
  EXPECT_EQ(paths.CommonFilesFolder(), paths.installFolder / "Common Files");
  EXPECT_EQ(paths.WritabilityProbes(), 1);
  // Another folder is probed afresh; one that is missing cannot be written.
  paths.installFolder = paths.installFolder / "missing";
  EXPECT_EQ(paths.WritableFolder(), paths.userDataFolder);
  EXPECT_EQ(paths.WritabilityProbes(), 2);
}

TEST(Paths, AnInstalledProgramWritesOnlyIntoTheUsersFolder) {
  Paths paths;
  paths.installFolder = test::FreshFolder("install");  // writable, as it is for root
  paths.userDataFolder = test::FreshFolder("data");
  // The install folder here is writable, but a system-wide install still writes only to the user
  // data folder, and Common Files moves there with it.
  paths.installedSystemWide = true;
  EXPECT_EQ(paths.WritableFolder(), paths.userDataFolder);
  EXPECT_EQ(paths.CommonFilesFolder(), paths.userDataFolder / "Common Files");
}

}  // namespace
}  // namespace fh
