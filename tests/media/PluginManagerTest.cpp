// The plug-in manager's logic: kinds read from names, the lists, the
// descriptors, and installing, applying, deleting, importing and exporting
// plug-ins and skins in a scratch program folder (the add-on server is a
// loopback port where nothing listens).
#include <gtest/gtest.h>
#include <zip.h>

#include <QCoreApplication>

#include "ai/Bot.h"
#include "flow/Engine.h"
#include "media/HostilePackages.h"
#include "media/MediaTestSupport.h"
#include "media/PluginActions.h"
#include "media/PluginFiles.h"
#include "media/PluginTestSupport.h"
#include "media/SkinManager.h"
#include "options/Opts.h"
#include "platform/core/Files.h"
#include "platform/core/SettingsStore.h"
#include "support/CoreFixture.h"
#include "support/ScratchHome.h"

namespace fh {
namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------- names and lists

TEST(PluginNames, KindsAreReadFromWordsInTheName) {
  // One row per name, with the result each classifier should give it.
  struct Case {
    const char* name;
    bool music;
    bool switchesMusic;
    bool utility;
    PluginFollowUp followUp;
    DeletionReset reset;
  };
  // Capitalised "Music - " makes a music plug-in, while a lower-case one or MIDI only switches
  // music on. The Players and Characters names lead to changing players, the Art and Board names
  // to changing decks, and the Sounds name to changing tables. Deleting resets the skin options
  // for Players and Art, the sound options for Music and Sounds, and all options otherwise.
  const Case cases[] = {
      {"Music - Jazz Trio", true, true, false, PluginFollowUp::None, DeletionReset::SoundOptions},
      {"music - lower case", false, true, false, PluginFollowUp::None, DeletionReset::AllOptions},
      {"Old MIDI tunes", false, true, false, PluginFollowUp::None, DeletionReset::AllOptions},
      {"Cleanup Utility", false, false, true, PluginFollowUp::None, DeletionReset::AllOptions},
      {"Players - Pirates", false, false, false, PluginFollowUp::ChangePlayers, DeletionReset::SkinOptions},
      {"Cartoon Characters Deck", false, false, false, PluginFollowUp::ChangePlayers, DeletionReset::AllOptions},
      {"Art - Gold Decks", false, false, false, PluginFollowUp::ChangeDecks, DeletionReset::SkinOptions},
      {"Chess Board", false, false, false, PluginFollowUp::ChangeDecks, DeletionReset::AllOptions},
      {"Sounds - Beach Tables", false, false, false, PluginFollowUp::ChangeTables, DeletionReset::SoundOptions},
      {"Plain", false, false, false, PluginFollowUp::None, DeletionReset::AllOptions},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsMusicPlugin(c.name), c.music);
    EXPECT_EQ(SwitchesMusicOn(c.name), c.switchesMusic);
    EXPECT_EQ(IsUtilityPlugin(c.name), c.utility);
    EXPECT_EQ(FollowUpOf(c.name), c.followUp);
    EXPECT_EQ(ResetAfterDeleting(c.name), c.reset);
  }
  EXPECT_TRUE(IsSkinPackageName("Skin - Ocean"));
  EXPECT_FALSE(IsSkinPackageName("My Skin"));
  EXPECT_EQ(EmptyListText(PluginTab::Music),
            "You have no music currently selected.  Please select one from the list above to manage it.");
}

TEST(PluginListing, MusicPluginsGoToTheirOwnListAndNamesThatLeaveTheFolderAreDropped) {
  // Lines may end in CRLF or LF. Empty lines and names with a parent step or a separator are
  // dropped, and music names go into their own comma-ended list.
  const ServerListing listing =
      SplitPluginListing("Cool Deck Pack\r\nMusic - Jazz Trio\n\n../../evil\nsub/dir\nPlayers - Pirates\n");
  EXPECT_EQ(listing.plugins, "Cool Deck Pack,Players - Pirates,");
  EXPECT_EQ(listing.music, "Music - Jazz Trio,");
  // The skin listing drops ".." the same way.
  EXPECT_EQ(SkinListing("Skin - Ocean\r\n..\nSkin - Desert\n"), "Skin - Ocean,Skin - Desert,");
}

TEST(PluginListing, InstalledItemsComeFirstOnceAndAreChecked) {
  // Installed items come first in their own order, then available ones not yet listed, each name
  // once.
  const std::vector<PluginListItem> items = MergePluginItems("Deck Pack Deluxe,Tables,", "Deck Pack,Tables,Faces,");
  ASSERT_EQ(items.size(), 4u);
  const std::pair<const char*, bool> expected[] = {
      {"Deck Pack Deluxe", true}, {"Tables", true}, {"Deck Pack", true}, {"Faces", false}};
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].name, expected[i].first);
    // An available item whose name is part of an installed one shows checked.
    EXPECT_EQ(items[i].checked, expected[i].second) << items[i].name;
  }
  // Empty strings and lone commas give no items.
  EXPECT_TRUE(MergePluginItems("", ",").empty());
}

TEST(PluginListing, TheDescriptorGivesDescriptionAuthorAndDate) {
  const fs::path folder = test::FreshFolder("descriptor");
  // The description is the lines between the START and END markers, joined by newlines without a
  // trailing one.
  WriteTextFile(folder / "Pack.txt", "Desc=START BLOCK\nTwo decks\nand a cloth\nDesc=END BLOCK\nAuthor=Ann\nUpdated=2026-01-02\n");
  const PluginDescriptor found = ReadPluginDescriptor(folder / "Pack.txt");
  EXPECT_EQ(found.description, "Two decks\nand a cloth");
  EXPECT_EQ(found.AuthorLine(), "Author: Ann");
  EXPECT_EQ(found.UpdatedLine(), "Updated: 2026-01-02");
  const PluginDescriptor missing = ReadPluginDescriptor(folder / "None.txt");
  // Without a descriptor file, both lines read N/A.
  EXPECT_EQ(missing.AuthorLine(), "Author: N/A");
  EXPECT_EQ(missing.UpdatedLine(), "Updated: N/A");
}

// ---------------------------------------------------------------- the actions

class PluginActionsTest : public test::CoreFixture {
 protected:
  // Links the build's painted art folders into the scratch program. onPump runs Qt's event
  // processing whenever the host pumps, and the add-on server is a loopback port where nothing
  // listens, so every download fails.
  PluginActionsTest() : skins(core) {
    prog = test::FreshFolder("plugin-prog");
    host.MutableFolders().installFolder = prog;
    host.MutableFolders().userDataFolder = prog / "user";
    for (const char* folder : {"Images", "Cards", "Decks", "Tables", "Faces"})
      fs::create_directory_symlink(test::ArtFolder() / folder, prog / folder);
    host.onPump = [] { QCoreApplication::processEvents(); };
    test::UseAddinServer(host.Settings(), test::ClosedLoopbackPort());
    actions = std::make_unique<PluginActions>(core, skins);
    pluginsRoot = skins.search.PluginsRoot();
    skinsRoot = skins.search.SkinsRoot();
  }

  // A package outside the roots, as the player would import it.
  fs::path Outside(const std::string& file) { return test::FreshFolder("outside") / file; }
  // Fails the test if the package cannot be built, and hands back its path.
  fs::path PluginPackage(const fs::path& zip, const std::vector<test::ZipEntry>& entries) {
    EXPECT_EQ(test::MakeZip(zip, entries), "");
    return zip;
  }
  // Every file and folder below `folder`.
  static std::vector<std::string> Contents(const fs::path& folder) {
    // The error-code form of the iterator turns a missing folder into an empty list instead of an
    // exception. Names are relative, with forward slashes, and sorted.
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
      names.push_back(fs::relative(it->path(), folder).generic_string());
    std::sort(names.begin(), names.end());
    return names;
  }

  SkinManager skins;
  fs::path prog;
  std::unique_ptr<PluginActions> actions;
  fs::path pluginsRoot;
  fs::path skinsRoot;
};

TEST_F(PluginActionsTest, OpeningCreatesBothRootsAndWithoutNetworkTheInstalledItemsAreListed) {
  EXPECT_TRUE(fs::is_directory(pluginsRoot));
  EXPECT_TRUE(fs::is_directory(skinsRoot));
  fs::create_directories(pluginsRoot / "Cool Deck Pack");
  fs::create_directories(pluginsRoot / "Music - Jazz Trio");
  const PluginList plugins = actions->RefreshPluginList();
  // The music plug-in is left off the Plugins tab; the installed deck pack shows checked and
  // selected.
  ASSERT_EQ(plugins.items.size(), 1u);
  EXPECT_EQ(plugins.items[0].name, "Cool Deck Pack");
  EXPECT_TRUE(plugins.items[0].checked);
  EXPECT_EQ(plugins.selected, 0);
  actions->SetTab(PluginTab::Music);
  const PluginList music = actions->RefreshPluginList();
  ASSERT_EQ(music.items.size(), 1u);
  EXPECT_EQ(music.items[0].name, "Music - Jazz Trio");
  // The failed listing is told once per opening.
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0], "Unable to download " + actions->Catalog().PluginsAddress() +
                                  "/listing.txt.  Please check your Internet connection.");
  EXPECT_FALSE(actions->Busy());
}

TEST_F(PluginActionsTest, ASkinImportedFromALocalPackageIsAppliedAndCanBeExported) {
  const fs::path package = Outside("Skin - Ocean.zip");
  ASSERT_TRUE(test::MakeSkinPackage(package, "Skin - Ocean", test::FreshFolder("ocean-src")));
  host.fileAnswers.push_back(package.string());
  // Browsing to a skin package copies it into the skins root and switches to the Skins tab.
  ASSERT_EQ(actions->Browse(), "Skin - Ocean");
  EXPECT_EQ(actions->Tab(), PluginTab::Skins);
  EXPECT_TRUE(fs::is_regular_file(skinsRoot / "Skin - Ocean.zip"));

  host.messageAnswers.push_back(kAnswerYes);  // the warning about user-made content
  const PluginApplied applied = actions->Apply("Skin - Ocean");
  EXPECT_TRUE(applied.applied);
  EXPECT_EQ(host.Settings().GetSetting("Skin", "Current", ""), "Skin - Ocean");
  // Applying unpacks the package beside its zip and stores it as the current skin.
  EXPECT_TRUE(fs::is_regular_file(skinsRoot / "Skin - Ocean" / "Skins" / "Skin - Ocean.thm"));
  EXPECT_EQ(actions->RefreshPluginList().selected, 0);

  const fs::path exported = Outside("Skin - Copy.zip");
  host.fileAnswers.push_back(exported.string());
  actions->Export();
  zip_t* archive = zip_open(exported.c_str(), ZIP_RDONLY, nullptr);
  ASSERT_NE(archive, nullptr) << "no package at " << exported;
  // The exported package carries the theme file renamed after the new package, along with the
  // images.
  EXPECT_GE(zip_name_locate(archive, "Skins/Skin - Copy.thm", 0), 0);
  EXPECT_GE(zip_name_locate(archive, "Images/Note.txt", 0), 0);
  zip_discard(archive);
}

TEST_F(PluginActionsTest, AHostilePackageIsRefusedAndWritesNothing) {
  const std::vector<test::ZipEntry> hostile = {{"Decks/Fine.gif", "gif"}, {"../../Escaped.txt", "out"}};
  // Imported on the Plugins tab.
  host.fileAnswers.push_back(PluginPackage(Outside("Evil Deck.zip"), hostile).string());
  EXPECT_EQ(actions->Browse(), "");
  ASSERT_EQ(host.messages.size(), 1u);
  // The refused import leaves the plug-ins root empty, and nothing lands where the parent steps
  // would lead.
  EXPECT_TRUE(Contents(pluginsRoot).empty());
  EXPECT_FALSE(fs::exists(prog / "user" / "Escaped.txt"));
  EXPECT_FALSE(fs::exists(prog / "user" / "Common Files" / "Escaped.txt"));

  // Downloaded over an installed version: the installed one stays as it was.
  fs::create_directories(pluginsRoot / "Evil Deck" / "Decks");
  WriteTextFile(pluginsRoot / "Evil Deck" / "Decks" / "Old.gif", "old");
  PluginPackage(pluginsRoot / "Evil Deck.zip", hostile);
  // Installing over the existing folder fails and leaves the old file and the zip untouched.
  EXPECT_FALSE(InstallPluginPackage(pluginsRoot, "Evil Deck").ok);
  EXPECT_EQ(Contents(pluginsRoot), (std::vector<std::string>{"Evil Deck", "Evil Deck.zip", "Evil Deck/Decks",
                                                              "Evil Deck/Decks/Old.gif"}));
}

TEST_F(PluginActionsTest, AMusicPluginPointsTheMusicAtItsFolder) {
  PluginPackage(pluginsRoot / "Music - Jazz Trio.zip", {{"Music/Blue.ogg", "ogg"}});
  const PluginApplied applied = actions->Apply("Music - Jazz Trio");
  EXPECT_TRUE(applied.applied);
  EXPECT_EQ(applied.status, "Music - Jazz Trio downloaded and installed!");
  EXPECT_TRUE(fs::is_regular_file(pluginsRoot / "Music - Jazz Trio" / "Music" / "Blue.ogg"));
  // The music setting points at the unpacked Music folder, ending with a separator.
  EXPECT_EQ(host.Settings().GetSetting("Sounds", "Music", ""),
            (pluginsRoot / "Music - Jazz Trio" / "Music" / "").lexically_normal().string());
}

TEST_F(PluginActionsTest, AUtilitysSetupProgramIsNeverRunOnlyItsFolderOffered) {
  const fs::path marker = prog / "ran";
  const std::string script = "#!/bin/sh\ntouch '" + marker.string() + "'\n";
  PluginPackage(pluginsRoot / "Score Utility.zip", {{"setup.exe", script}});
  ASSERT_TRUE(InstallPluginPackage(pluginsRoot, "Score Utility").ok);
  // The script is made executable, so only the refusal to run it keeps the marker from appearing.
  fs::permissions(pluginsRoot / "Score Utility" / "setup.exe", fs::perms::owner_exec, fs::perm_options::add);
  for (const int answer : {kAnswerNo, kAnswerYes}) {
    host.messages.clear();
    host.openedDocuments.clear();
    host.messageAnswers = {answer};
    EXPECT_TRUE(actions->Apply("Score Utility").applied);
    ASSERT_EQ(host.messages.size(), 1u);
    const fs::path setup = pluginsRoot / "Score Utility" / "setup.exe";
    EXPECT_NE(host.messages[0].find(setup.string()), std::string::npos) << host.messages[0];
    // A yes opens the setup's folder and a no opens nothing; either way one message names the
    // setup file.
    const std::vector<std::string> opened =
        answer == kAnswerYes ? std::vector<std::string>{setup.parent_path().string()} : std::vector<std::string>{};
    EXPECT_EQ(host.openedDocuments, opened);
  }
  EXPECT_FALSE(fs::exists(marker));
}

TEST_F(PluginActionsTest, ACharacterPluginAddsItsNamesAndLeadsToChangingPlayers) {
  PluginPackage(pluginsRoot / "Players - Pirates.zip", {{"Pers.txt", "Name0=Blackbeard\nName1=Anne Bonny\n"}});
  const PluginApplied applied = actions->Apply("Players - Pirates");
  EXPECT_EQ(applied.followUp, PluginFollowUp::ChangePlayers);
  // The names in Pers.txt join the available bot names.
  EXPECT_NE(core.bot->GetAvailableBotNames(false).find("Blackbeard"), std::string::npos);
}

TEST_F(PluginActionsTest, DeletingAPluginRemovesItsFilesAndResetsItsOptions) {
  PluginPackage(pluginsRoot / "Art - Gold.zip", {{"Decks/Gold.gif", "gif"}});
  WriteTextFile(pluginsRoot / "Art - Gold.txt", "Author=Ann\n");
  ASSERT_TRUE(actions->Apply("Art - Gold").applied);
  // Answering no to the deletion question keeps the folder; answering yes removes the folder, the
  // zip and the descriptor.
  host.messageAnswers = {kAnswerNo};
  EXPECT_FALSE(actions->Delete("Art - Gold", true));
  EXPECT_TRUE(fs::exists(pluginsRoot / "Art - Gold"));
  host.messageAnswers = {kAnswerYes};
  EXPECT_TRUE(actions->Delete("Art - Gold", true));
  EXPECT_TRUE(Contents(pluginsRoot).empty());
}

TEST_F(PluginActionsTest, DeletingTheCurrentSkinGoesBackToNoSkin) {
  const fs::path package = skinsRoot / "Skin - Ocean.zip";
  ASSERT_TRUE(test::MakeSkinPackage(package, "Skin - Ocean", test::FreshFolder("ocean-src")));
  actions->SetTab(PluginTab::Skins);
  host.messageAnswers = {kAnswerYes};
  ASSERT_TRUE(actions->Apply("Skin - Ocean").applied);
  host.Settings().SaveSetting("Game options", "Startup", "Ocean.jpg");
  // The window is hidden: no question.
  EXPECT_TRUE(actions->Delete("Skin - Ocean", false));
  // Deleting the current skin sets the skin to none and puts back the startup picture.
  EXPECT_EQ(host.Settings().GetSetting("Skin", "Current", ""), "<none>");
  EXPECT_EQ(host.Settings().GetSetting("Game options", "Startup", ""), "VXStartup.jpg");
  EXPECT_TRUE(Contents(skinsRoot).empty());
}

TEST_F(PluginActionsTest, ResettingTheOptionsOffersToRemovePluginsAndSkins) {
  struct Case {
    int answer;
    bool kept;
  };
  for (const Case c : {Case{kAnswerNo, true}, Case{kAnswerYes, false}}) {
    fs::create_directories(pluginsRoot / "Deck Pack");
    WriteTextFile(pluginsRoot / "Deck Pack" / "Deck.gif", "gif");
    fs::create_directories(skinsRoot / "Current");
    WriteTextFile(skinsRoot / "Skin - Ocean.zip", "zip");
    host.messages.clear();
    host.messageAnswers = {c.answer, c.answer};
    RemoveAddOnsOnReset(host, pluginsRoot, skinsRoot);
    // Each round asks two questions, one for plug-ins and one for skins, and the Current folder
    // goes whatever the answer.
    EXPECT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(fs::exists(pluginsRoot / "Deck Pack" / "Deck.gif"), c.kept);
    EXPECT_EQ(fs::exists(skinsRoot / "Skin - Ocean.zip"), c.kept);
    EXPECT_FALSE(fs::exists(skinsRoot / "Current"));
  }
  // Nothing installed: nothing asked.
  host.messages.clear();
  RemoveAddOnsOnReset(host, pluginsRoot, skinsRoot);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(PluginActionsTest, NothingIsAppliedDuringTheTutorialOrWhenThePlayerDeclines) {
  PluginPackage(pluginsRoot / "Deck Pack.zip", {{"Decks/A.gif", "gif"}});
  WriteTextFile(pluginsRoot / "Deck Pack.txt", "Author=Ann\n");
  host.messageAnswers = {kAnswerNo};
  // Declining the warning unpacks nothing.
  EXPECT_FALSE(actions->Apply("Deck Pack").applied);
  EXPECT_FALSE(fs::exists(pluginsRoot / "Deck Pack"));
  core.engine->m_iTutorialStep = 1;
  host.messages.clear();
  // During the tutorial, applying is refused with that message alone.
  EXPECT_FALSE(actions->Apply("Deck Pack").applied);
  EXPECT_EQ(host.messages, std::vector<std::string>{"Sorry, but you cannot change your skin while playing the tutorial."});
}

}  // namespace
}  // namespace fh
