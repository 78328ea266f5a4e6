// The plug-in manager against a real add-on server (lighttpd on loopback,
// serving "/plugins" and "/skins" from the test's scratch folder): a listed
// plug-in is shown, downloaded with its descriptor and preview, installed,
// applied and deleted; a skin is fetched and applied.
#include <gtest/gtest.h>

#include "../media/HostilePackages.h"
#include "NetTestSupport.h"
#include "RealServers.h"
#include "flow/Core.h"
#include "media/PluginActions.h"
#include "media/SkinManager.h"
#include "media/SkinPackage.h"
#include "platform/core/Files.h"
#include "platform/core/SettingsStore.h"

namespace fh {
namespace {

namespace fs = std::filesystem;

// Members are built in declaration order, and each one below uses those above it: the served root
// lies inside the scratch folder, the web server serves that root, the core is built on the host,
// and the skin manager on the core.
class PluginServer : public ::testing::Test {
 protected:
  PluginServer() {
    // Both served folders exist before any test adds files, so a tab whose folder holds nothing is
    // still served from an existing folder.
    core.CreateAll();
    fs::create_directories(m_served / "plugins");
    fs::create_directories(m_served / "skins");
  }

  void Serve(const std::string& folder, const std::string& file, const std::string& bytes) {
    test::WriteBytes(m_served / folder / file, bytes);
  }
  // The ASSERT inside this void helper ends only the helper on failure, not the calling test; the
  // check expects MakeZip to report no error text.
  void ServePackage(const std::string& folder, const std::string& name, const std::vector<test::ZipEntry>& entries) {
    const fs::path zip = m_served / folder / (name + ".zip");
    ASSERT_EQ(test::MakeZip(zip, entries), "");
  }
  // PluginActions is created only here, after the server's port has been saved as the add-in
  // server address, so every test must call StartServer before it touches m_actions, which stays
  // null until then.
  void StartServer() {
    ASSERT_TRUE(m_server.Start()) << m_server.Error();
    m_host.Settings().SaveSetting(kServerSection, kAddinServerKey, "127.0.0.1:" + std::to_string(m_server.Port()));
    m_actions = std::make_unique<PluginActions>(core, m_skins);
  }
  // Turns a list into strings that can be compared, marking checked items; for example, an
  // installed "Cool Deck Pack" becomes "Cool Deck Pack [x]".
  std::vector<std::string> Names(const PluginList& list) const {
    std::vector<std::string> names;
    for (const PluginListItem& item : list.items) names.push_back(item.name + (item.checked ? " [x]" : ""));
    return names;
  }
  fs::path PluginsRoot() const { return m_skins.search.PluginsRoot(); }

  fs::path m_folder = test::FreshFolder("plugin-server");
  fs::path m_served = m_folder / "root";
  test::WebServer m_server{m_served, m_folder};
  test::ScriptedQtHost m_host{m_folder / "prog"};
  Core core{m_host};
  SkinManager m_skins{core};
  std::unique_ptr<PluginActions> m_actions;
};

TEST_F(PluginServer, AListedPluginIsDownloadedInstalledAppliedAndDeleted) {
  // The listing names three entries, yet only one is expected on the default tab: the "Music - "
  // entry shows only under the Music tab, and the name that climbs out of the folder with "../" is
  // never listed.
  Serve("plugins", "listing.txt", "Cool Deck Pack\r\nMusic - Jazz Trio\r\n../../Escape\r\n");
  ServePackage("plugins", "Cool Deck Pack", {{"Decks/Gold.gif", "gif"}, {"Decks/Silver.gif", "gif"}});
  Serve("plugins", "Cool Deck Pack.txt", "Desc=Two new card backs\nAuthor=Ann\nUpdated=2026-11-30\n");
  Serve("plugins", "Cool Deck Pack.gif", "GIF89a");
  StartServer();

  EXPECT_EQ(Names(m_actions->RefreshPluginList()), std::vector<std::string>{"Cool Deck Pack"});
  const PluginDetails details = m_actions->ShowItem("Cool Deck Pack");
  EXPECT_EQ(details.descriptor.description, "Two new card backs");
  EXPECT_EQ(details.descriptor.AuthorLine(), "Author: Ann");
  EXPECT_EQ(details.descriptor.UpdatedLine(), "Updated: 2026-11-30");
  EXPECT_EQ(details.preview, PluginsRoot() / "Cool Deck Pack.gif");
  // The listing is not kept on disk.
  EXPECT_FALSE(fs::exists(PluginsRoot() / "listing.txt"));

  // One queued Yes answers the warning before the download; once the queue is empty ScriptedQtHost
  // answers No, so any extra question would refuse.
  m_host.answers = {kAnswerYes};  // the warning before downloading
  const PluginApplied applied = m_actions->Apply("Cool Deck Pack");
  EXPECT_TRUE(applied.applied);
  EXPECT_EQ(applied.status, "Cool Deck Pack downloaded and installed!");
  EXPECT_EQ(applied.followUp, PluginFollowUp::ChangeDecks);
  EXPECT_EQ(test::ReadBytes(PluginsRoot() / "Cool Deck Pack" / "Decks" / "Gold.gif"), "gif");
  EXPECT_EQ(Names(m_actions->RefreshPluginList()), std::vector<std::string>{"Cool Deck Pack [x]"});
  // The file is found through the skin search after the install and is no longer found after the
  // delete, so the search follows the installed plug-ins.
  EXPECT_NE(m_skins.search.FindFile("\\Decks\\Silver.gif"), "");

  m_host.answers = {kAnswerYes};
  EXPECT_TRUE(m_actions->Delete("Cool Deck Pack", true));
  // Deleting removes the unpacked folder and also the zip, descriptor and preview that were
  // downloaded beside it.
  for (const char* left : {"Cool Deck Pack", "Cool Deck Pack.zip", "Cool Deck Pack.txt", "Cool Deck Pack.gif"})
    EXPECT_FALSE(fs::exists(PluginsRoot() / left)) << left;
  EXPECT_EQ(m_skins.search.FindFile("\\Decks\\Silver.gif"), "");

  m_actions->SetTab(PluginTab::Music);
  EXPECT_EQ(Names(m_actions->RefreshPluginList()), std::vector<std::string>{"Music - Jazz Trio"});
  // Exactly one question before the download and one before the delete; any other message box
  // raises the count and fails here.
  EXPECT_EQ(m_host.messages.size(), 2u) << "only the two questions";
}

TEST_F(PluginServer, AListedSkinIsDownloadedAndApplied) {
  const fs::path source = m_folder / "skin-src" / "Skin - Ocean";
  fs::create_directories(source / "Skins");
  // The theme file is built by hand and packed with the program's own PackFolder, so the server
  // offers a zip that the program itself would make.
  std::string thm = "Skin - Ocean skin version 1 built using Five Hundred 1.0\r\n";
  for (int i = 0; i < 8 + 16 + 18; ++i) thm += "<default>\r\n";
  WriteTextFile(source / "Skins" / "Skin - Ocean.thm", thm);
  ASSERT_TRUE(PackFolder(source, m_served / "skins" / "Skin - Ocean.zip").ok);
  Serve("skins", "listing.txt", "Skin - Ocean\n");
  StartServer();

  m_actions->SetTab(PluginTab::Skins);
  EXPECT_EQ(Names(m_actions->RefreshPluginList()), std::vector<std::string>{"Skin - Ocean"});
  m_host.answers = {kAnswerYes};
  EXPECT_TRUE(m_actions->Apply("Skin - Ocean").applied);
  // Applying a skin stores its name as the current skin, and the refreshed list then marks it and
  // selects it at index 0.
  EXPECT_EQ(m_host.Settings().GetSetting("Skin", "Current", ""), "Skin - Ocean");
  const PluginList list = m_actions->RefreshPluginList();
  EXPECT_EQ(Names(list), std::vector<std::string>{"Skin - Ocean [x]"});
  EXPECT_EQ(list.selected, 0);
}

}  // namespace
}  // namespace fh
