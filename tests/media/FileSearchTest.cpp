// The search for pictures and sounds through the skin, the plug-ins and the
// program's own folders.
#include <gtest/gtest.h>

#include <fstream>

#include "media/FileSearch.h"
#include "platform/core/Files.h"
#include "platform/core/HeadlessHost.h"
#include "support/ScratchHome.h"

namespace fh {
namespace {

namespace fs = std::filesystem;

void Touch(const fs::path& file, const std::string& text = "x") {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// Each test gets a fresh tree. "prog" is the install folder and "user" beside it is the user-data
// folder. The shared folder is prog/Common Files, so skins and plug-ins are looked for under it.
// host is declared before search, so it exists when search is built from it.
class FileSearchTest : public ::testing::Test {
 protected:
  FileSearchTest() : search(host) {
    const fs::path root = test::FreshFolder("search");
    prog = root / "prog";
    fs::create_directories(prog);
    host.MutableFolders().installFolder = prog;
    host.MutableFolders().userDataFolder = root / "user";
    common = prog / "Common Files";
  }
  // Stores the name under Skin/Current in host's settings, which is how these tests choose a skin.
  void ApplySkin(const std::string& name) { host.Settings().SaveSetting("Skin", "Current", name); }

  HeadlessHost host;
  FileSearch search;
  fs::path prog;
  fs::path common;
};

TEST_F(FileSearchTest, SkinThenPluginThenProgramReplaceAFileByName) {
  const fs::path own = prog / "Images" / "BrassFrame.gif";
  const fs::path skin = common / "Skins" / "Ocean" / "Images" / "BrassFrame.gif";
  const fs::path plugin = common / "Plugins" / "Art - Gold" / "Images" / "BrassFrame.gif";
  const fs::path music = common / "Plugins" / "Music - Jazz" / "Images" / "BrassFrame.gif";
  // All four copies exist before the first lookup.
  for (const fs::path& file : {own, skin, plugin, music}) Touch(file);
  ApplySkin("Ocean");

  // Each copy is taken while every copy before it in the search is missing;
  // a music plug-in is never searched for pictures.
  for (const fs::path& expected : {skin, plugin, own}) {
    // A new search object each round keeps every lookup apart from the one before it.
    FileSearch fresh(host);
    EXPECT_EQ(fresh.FindFile("\\Images\\BrassFrame.gif"), expected.string());
    fs::remove(expected);
  }
  FileSearch last(host);
  // Only the Music plug-in copy is left now, and it is not returned, so the result is empty.
  EXPECT_EQ(last.FindFile("\\Images\\BrassFrame.gif"), "");
  // The name is kept as asked, backslashes and all, even when nothing was found.
  EXPECT_EQ(last.LastSearchedPath(), "\\Images\\BrassFrame.gif");
}

TEST_F(FileSearchTest, WithoutASkinTheSkinsRootIsSearchedInstead) {
  Touch(common / "Skins" / "Images" / "Notepad.gif");
  Touch(common / "Skins" / "Ocean" / "Images" / "Notepad.gif");
  // A none marker, a default marker, a parent step and a name with a separator all count as no
  // skin. The Skins root then stands in for the skin folder, and its Images copy wins over
  // Ocean's.
  for (const char* none : {"<none>", "<default>", "..", "a/b"}) {
    ApplySkin(none);
    EXPECT_EQ(search.GetSkinFolder(), common / "Skins") << none;
    EXPECT_EQ(search.FindFile("\\Images\\Notepad.gif"), (common / "Skins" / "Images" / "Notepad.gif").string())
        << none;
  }
}

TEST_F(FileSearchTest, NamesMatchWithoutRegardToCase) {
  Touch(prog / "Tables" / "Vegas Green.jpg");
  const std::string expected = (prog / "Tables" / "Vegas Green.jpg").string();
  // Backslashes or slashes, with or without a leading separator, and any case all reach the one
  // file.
  for (const char* asked : {"\\Tables\\Vegas Green.jpg", "\\tables\\VEGAS GREEN.JPG", "Tables/vegas green.jpg"})
    EXPECT_EQ(search.FindFile(asked), expected) << asked;
}

TEST_F(FileSearchTest, NamesNeverClimbOutOfTheSearchedFolders) {
  Touch(prog / "secret.txt");
  Touch(prog / "Images" / "x.gif");
  // Refused even though the ".." step would land on an existing file inside the program folder.
  EXPECT_EQ(search.FindFile("\\Images\\..\\secret.txt"), "");
  EXPECT_EQ(search.FindFile("..\\prog\\secret.txt"), "");
  EXPECT_EQ(search.FindFile("\\Images"), "") << "a folder is not a file";
  // The literal holds 13 name characters, its two written NULs and its own terminating NUL, 16 in
  // all. With the NULs kept, the name differs from x.gif and nothing is found.
  EXPECT_EQ(search.FindFile(std::string("\\Images\\x.gif\0\0", 16)), "") << "a NUL cuts no name short";
}

TEST_F(FileSearchTest, FullNamesAreReturnedAsGivenWhenTheyExist) {
  const fs::path file = prog / "elsewhere" / "Face.gif";
  Touch(file);
  // An absolute name comes back as given when the file exists, even outside every searched folder,
  // and empty when it does not.
  EXPECT_EQ(search.FindFile(file.string()), file.string());
  EXPECT_EQ(search.FindFile((prog / "missing.gif").string()), "");
}

TEST_F(FileSearchTest, SavedGamesAreLookedForInTheGamesOwnFolderFirst) {
  Touch(prog / "SaveGame" / "X101Lessons.txt");
  EXPECT_EQ(search.FindFile("\\SaveGame\\X101Lessons.txt"), (prog / "SaveGame" / "X101Lessons.txt").string());
  Touch(prog / "SaveGame" / "Five Hundred" / "X101Lessons.txt");
  // Once the Five Hundred subfolder holds the file, it is taken over the plain SaveGame copy.
  EXPECT_EQ(search.FindFile("\\SaveGame\\X101Lessons.txt"),
            (prog / "SaveGame" / "Five Hundred" / "X101Lessons.txt").string());
}

TEST_F(FileSearchTest, FacesAreLookedForBesideTheProgramAndOnline) {
  Touch(prog / "Faces" / "Online" / "Zed.gif");
  EXPECT_EQ(search.FindFile("\\Faces\\Zed.gif"), (prog / "Faces" / "Online" / "Zed.gif").string());
  Touch(common / "Skins" / "Faces" / "Zed.gif");
  // With no skin applied, the Skins root is searched, and its copy beats the Online one; the
  // program's own Faces copy then beats both.
  EXPECT_EQ(search.FindFile("\\Faces\\Zed.gif"), (common / "Skins" / "Faces" / "Zed.gif").string());
  Touch(prog / "Faces" / "Zed.gif");
  EXPECT_EQ(search.FindFile("\\Faces\\Zed.gif"), (prog / "Faces" / "Zed.gif").string());
}

TEST_F(FileSearchTest, AMissingSoundAsksTheSoundFallback) {
  std::string asked;
  search.soundFallback = [&](const std::string& path) {
    asked = path;
    return std::string("/fallback.wav");
  };
  EXPECT_EQ(search.FindFile("\\Sounds\\Ding.wav"), "/fallback.wav");
  EXPECT_EQ(asked, "\\Sounds\\Ding.wav");
  // The fallback's answer is not used for a picture, which comes back empty.
  EXPECT_EQ(search.FindFile("\\Images\\None.gif"), "");
}

TEST_F(FileSearchTest, InstalledSkinsAndPluginsAreListedByName) {
  Touch(common / "Skins" / "Skin - Ocean.zip");
  Touch(common / "Skins" / "Skin - Autumn.ZIP");
  Touch(common / "Skins" / "listing.txt");
  fs::create_directories(common / "Plugins" / "Players - Pirates");
  Touch(common / "Plugins" / "Players - Pirates" / "Pers.txt");
  fs::create_directories(common / "Plugins" / "Art - Gold");
  fs::create_directories(common / "Plugins" / "Music - Jazz");
  Touch(common / "Plugins" / "Art - Gold.zip");

  // Only zip packages count, in either case of extension. They are named without the extension,
  // sorted, and each is followed by a comma, so listing.txt is left out.
  EXPECT_EQ(search.GetInstalledSkins(), "Skin - Autumn,Skin - Ocean,");
  // Non-music plug-in folders, sorted; the loose Art - Gold.zip adds no second entry.
  EXPECT_EQ(search.GetInstalledPlugins(false), "Art - Gold,Players - Pirates,");
  EXPECT_EQ(search.GetInstalledPlugins(true), "Music - Jazz,");
  // Only the Players plug-in is listed here, by its full path, again with a trailing comma.
  EXPECT_EQ(search.GetAllPlayerPlugins(), (common / "Plugins" / "Players - Pirates").string() + ",");
}

TEST(SearchOrder, FollowsParentSkinsSkinPluginsProgramCommon) {
  SearchRoots roots;
  roots.program = "/opt/fh";
  roots.parent = "/home/u/.local/share/fh";
  roots.common = "/home/u/.local/share/fh/Common Files";
  roots.skinFolder = roots.common / "Skins" / "Ocean";
  roots.plugins = {"Art - Gold", "Players - Pirates"};
  const std::vector<fs::path> expected = {
      roots.parent, roots.common / "Skins", roots.skinFolder,
      roots.common / "Plugins" / "Art - Gold", roots.common / "Plugins" / "Players - Pirates",
      roots.program, roots.common};
  EXPECT_EQ(BuildSearchFolders(roots), expected);

  // When the program's folder is writable it is its own "parent"; it is then
  // searched only in its place after the skin and the plug-ins.
  roots.parent = roots.program;
  // The parent now equals the program, so the list loses only its first entry; the program keeps
  // its place after the plug-ins.
  const std::vector<fs::path> withoutParent(expected.begin() + 1, expected.end());
  EXPECT_EQ(BuildSearchFolders(roots), withoutParent);
}

TEST_F(FileSearchTest, SearchFoldersAsText) {
  ApplySkin("Ocean");
  const std::string text = search.GetSearchFolders();
  // Appending an empty part gives each folder a trailing separator. Entries are joined by commas
  // with none at the end, and with no plug-ins installed only these four appear.
  EXPECT_EQ(text, (common / "Skins" / "").string() + "," + (common / "Skins" / "Ocean" / "").string() + "," +
                      (prog / "").string() + "," + (common / "").string());
}

TEST(PlainNames, RefuseSeparatorsAndDots) {
  EXPECT_TRUE(IsPlainFileName("Skin - Ocean"));
  for (const char* bad : {"", ".", "..", "a/b", "a\\b"}) EXPECT_FALSE(IsPlainFileName(bad)) << bad;
  // The "." part and the empty part before the leading backslash are dropped; any ".." part
  // empties the whole result.
  EXPECT_EQ(SplitRelativeName("\\Images\\.\\x.gif"), (std::vector<std::string>{"Images", "x.gif"}));
  EXPECT_TRUE(SplitRelativeName("Images/../x.gif").empty());
}

}  // namespace
}  // namespace fh
