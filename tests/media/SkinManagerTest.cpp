// Applying and exporting skins, and loading the table's pictures.
#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "ai/Bot.h"
#include "cards/Deck.h"
#include "flow/Engine.h"
#include "media/HugePng.h"
#include "media/MediaTestSupport.h"
#include "media/SkinManager.h"
#include "media/SkinPackage.h"
#include "media/SkinSounds.h"
#include "platform/core/Files.h"
#include "platform/core/SettingsStore.h"
#include "players/Player.h"
#include "support/CoreFixture.h"
#include "support/ScratchHome.h"

namespace fh {
namespace {

namespace fs = std::filesystem;

// A sound manager that only remembers what it was told.
class RecordedSounds : public SkinSounds {
 public:
  // Starts from the defaults that ResetOptions sets, because the tests compare slots that fell
  // back against kDefaultSoundFiles and expect every slot on.
  RecordedSounds() { ResetOptions(); }
  // Counts the calls, so a test can check that applying a skin closed the sound devices.
  void CloseDevices() override { ++closed; }
  std::string GetSoundFile(int slot) const override { return files[slot]; }
  bool IsSoundOn(int slot) const override { return on[slot]; }
  void SetSound(int slot, const std::string& file, bool enabled) override {
    files[slot] = file;
    on[slot] = enabled;
  }
  // The label comes from kDefaultSoundLabels and is not stored, so SetSound never changes it.
  std::string GetSoundLabel(int slot) const override { return kDefaultSoundLabels[slot]; }
  std::string GetTauntFile() const override { return taunts; }
  void SetTauntFile(const std::string& file) override { taunts = file; }
  bool IsMusicOn() const override { return musicOn; }
  std::string GetMusicSource() const override { return musicSource; }
  void SetMusic(bool enabled, const std::string& source) override {
    musicOn = enabled;
    musicSource = source;
  }
  // Leaves musicOn and musicSource as they are. Only the sound slots and the taunt file go back to
  // their defaults.
  void ResetOptions() override {
    for (int i = 0; i < kSoundSlots; ++i) {
      files[i] = kDefaultSoundFiles[i];
      on[i] = true;
    }
    taunts = "Taunts.txt";
  }

  // Indexed by slot, from 0 to kSoundSlots - 1. std::array's operator[] does not check the index,
  // so callers must stay in that range.
  std::array<std::string, kSoundSlots> files;
  // The braces value-initialise every flag to false, until the constructor's ResetOptions turns
  // all of them on.
  std::array<bool, kSoundSlots> on{};
  std::string taunts;
  bool musicOn = true;
  std::string musicSource = "Music";
  int closed = 0;
};

// Reads a whole file into a string for comparisons. The result of ReadTextFile is not checked
// here.
std::string ReadText(const fs::path& file) {
  std::string text;
  ReadTextFile(file, text);
  return text;
}

// Gives each test a fresh program folder that serves as both the install folder and the user-data
// folder. The program's art folders are linked into it, and the recording sound manager is wired
// into the skin manager.
class SkinTest : public test::CoreFixture {
 protected:
  // The skin manager is built on the fixture's core. The body runs after every member exists, so
  // taking the address of sounds below is sound.
  SkinTest() : skin(core) {
    prog = test::FreshFolder("skin-prog");
    // Both folders lie under prog, so whatever a test writes stays inside its own fresh folder.
    host.MutableFolders().installFolder = prog;
    host.MutableFolders().userDataFolder = prog / "user";
    // The program's own pictures, as the build painted them.
    for (const char* folder : {"Images", "Cards", "Decks", "Tables", "Faces"})
      fs::create_directory_symlink(test::ArtFolder() / folder, prog / folder);
    // Packages are placed here, and ApplySkin expands each one into a folder of the same name
    // beside it.
    skinsRoot = prog / "Common Files" / "Skins";
    // The manager reads and sets sounds through this pointer. Without it, nothing would reach
    // RecordedSounds.
    skin.sounds = &sounds;
    for (int seat = 1; seat <= 3; ++seat) core.player->SetPosition(seat, "");
  }

  // A skin folder with its pictures, sounds and skin file.
  fs::path MakeSkinFolder(const std::string& name, const std::string& thm) {
    // A fresh source folder on each call keeps the packages of different cases apart. The picture
    // sizes matter later: the table is 64 x 64 and the deck 71 x 96.
    const fs::path folder = test::FreshFolder("skin-src") / name;
    test::WritePicture(folder / "Images" / "OceanFrame.gif", 116, 134);
    test::WritePicture(folder / "Images" / "Up.gif", 40, 40);
    test::WritePicture(folder / "Tables" / "Sand.jpg", 64, 64, QColor(220, 200, 150));
    test::WritePicture(folder / "Decks" / "Waves.gif", 71, 96, QColor(20, 40, 160));
    for (const char* sub : {"Sounds", "Taunts", "Skins"}) fs::create_directories(folder / sub);
    // Boing.wav is the file that "-Boing" in the skin file points to. No "Missing" file is
    // written, which is what makes slot 10 fall back.
    WriteTextFile(folder / "Sounds" / "Boing.wav", "RIFF");
    WriteTextFile(folder / "Taunts" / "SeaTaunts.txt", "Hugo1=Ahoy");
    // With thm empty, the skin file is written empty. The refusal test then deletes the Skins
    // folder to get a package without any skin file.
    WriteTextFile(folder / "Skins" / (name + ".thm"), thm);
    return folder;
  }

  // The package of a skin, placed in the skins root as the manager installs it.
  fs::path InstallPackage(const std::string& name, const std::string& thm) {
    // The zip goes to skinsRoot/<name>.zip. Tests then call ApplySkin with skinsRoot/<name>,
    // without the extension, and find the expanded folder at that path.
    fs::create_directories(skinsRoot);
    const fs::path zip = skinsRoot / (name + ".zip");
    EXPECT_TRUE(PackFolder(MakeSkinFolder(name, thm), zip).ok);
    return zip;
  }

  // Builds the version line, eight player names, the picture and file entries, the music entry and
  // one line per sound slot. "Modern.gif", "PieFly.gif", "PieSplat.gif", "MissingStart.jpg" and
  // "Notepad.gif" have no file in the skin folder.
  static std::string OceanSkinFile(const std::string& version = "7", const std::string& music = "<default>") {
    std::ostringstream thm;
    thm << "; Ocean skin\r\nSKIN - OCEAN skin version " << version << " built using Five Hundred 1.0\r\n";
    // Entry 5 is "<default>", so Pers.txt then carries the personality's own name for Name5.
    for (int i = 0; i < 8; ++i) thm << (i == 5 ? std::string("<default>") : "Sailor" + std::to_string(i)) << "\r\n";
    thm << "OceanFrame.gif ; frame\r\n<default>\r\n<default>\r\nUp.gif\r\n<default>\r\n"
        << "Modern.gif\r\nPieFly.gif\r\nPieSplat.gif\r\nMissingStart.jpg\r\n<default>\r\nNotepad.gif\r\n<default>\r\n"
        << "Sand.jpg\r\nWaves.gif\r\nSeaTaunts.txt\r\n"
        << music << "\r\n";
    // Slot 12 gets "-Boing": the "-" switches the slot off, and the manager adds ".wav". Slot 10
    // names a file that is absent. Every other slot keeps "<default>".
    for (int i = 0; i < kSoundSlots; ++i)
      thm << (i == 12 ? std::string("-Boing") : i == 10 ? std::string("Missing") : std::string("<default>")) << "\r\n";
    return thm.str();
  }

  SkinManager skin;
  RecordedSounds sounds;
  fs::path prog;
  fs::path skinsRoot;
};

TEST_F(SkinTest, ApplyingAPackageTakesItsPlayersPicturesAndSounds) {
  InstallPackage("Skin - Ocean", OceanSkinFile());
  // Seat 1's personality before applying. Names in the skin are indexed by personality, not by
  // seat: personality 2 would make seat 1 "Sailor2".
  const int westPers = core.bot->GetPers(1);
  skin.ApplySkin((skinsRoot / "Skin - Ocean").string());

  // gtest evaluates a streamed message only when the check fails, so front() is reached only when
  // messages is not empty.
  EXPECT_TRUE(host.messages.empty()) << host.messages.front();
  EXPECT_EQ(host.Settings().GetSetting("Skin", "Current"), "Skin - Ocean");
  EXPECT_TRUE(fs::is_regular_file(skinsRoot / "Skin - Ocean" / "Images" / "OceanFrame.gif"));
  // Personality names: the skin's, and the personality's own for "<default>".
  const std::string pers = ReadText(skinsRoot / "Skin - Ocean" / "Pers.txt");
  EXPECT_NE(pers.find("Name0=Sailor0\r\n"), std::string::npos);
  EXPECT_NE(pers.find("Name5=" + core.bot->GetName(5) + "\r\n"), std::string::npos);
  EXPECT_EQ(core.player->GetName(1), "Sailor" + std::to_string(westPers));
  EXPECT_EQ(core.bot->GetPers(1), westPers) << "the seat keeps its personality under the new name";
  EXPECT_EQ(host.Settings().GetSetting("Player options", "Customized"), "1");
  // Pictures found in the skin are taken, others keep the program's own.
  EXPECT_EQ(skin.names.m_strPicFrameFname, "OceanFrame.gif");
  EXPECT_EQ(skin.names.arrows[2], "Up.gif");
  // Arrow 0's entry is "<default>" in the skin file, so it keeps the program's own arrow, while
  // arrow 2 takes Up.gif.
  EXPECT_EQ(skin.names.arrows[0], "H_Arrow0.gif");
  EXPECT_EQ(skin.names.m_strPicTableFname, "Sand.jpg");
  EXPECT_EQ(skin.names.m_strDeckFname, "Waves.gif");
  // 64 x 64 is the size of the Sand.jpg written into the skin, which shows the table picture was
  // loaded from the skin folder.
  EXPECT_EQ(skin.pictures.table.image.size(), QSize(64, 64));
  // MissingStart.jpg is not in the skin, so the startup picture setting keeps the program's own
  // value.
  EXPECT_EQ(host.Settings().GetSetting("Game options", "Startup"), "VXStartup.jpg");
  // Sounds: "-Boing" switches slot 12 off and plays the skin's Boing.wav; a
  // file that is not there falls back to the slot's own.
  EXPECT_EQ(sounds.files[12], "Boing.wav");
  EXPECT_FALSE(sounds.on[12]);
  // Slot 10's "Missing" has no file in the skin, so the slot goes back to its default file and
  // stays on.
  EXPECT_EQ(sounds.files[10], "CardFlick.wav");
  EXPECT_TRUE(sounds.on[10]);
  EXPECT_EQ(sounds.files[0], "Corvanta.wav");
  EXPECT_EQ(sounds.taunts, "SeaTaunts.txt");
  EXPECT_GT(sounds.closed, 0);
  EXPECT_TRUE(core.engine->m_flgRebidHand);
}

// The "<done>" after the music entry leaves the sound lines unread. Every slot returns to its
// default, even slot 12, which was set to Custom.wav and switched off beforehand.
TEST_F(SkinTest, DoneAfterTheMusicEntryLeavesEverySoundAtItsDefault) {
  InstallPackage("Skin - Quiet", OceanSkinFile("7", "<done>"));
  sounds.SetSound(12, "Custom.wav", false);
  skin.ApplySkin((skinsRoot / "Skin - Quiet").string());
  for (int i = 0; i < kSoundSlots; ++i) {
    EXPECT_EQ(sounds.files[i], kDefaultSoundFiles[i]) << i;
    EXPECT_TRUE(sounds.on[i]) << i;
  }
}

TEST_F(SkinTest, ExportThenApplyGivesBackTheSameSettings) {
  InstallPackage("Skin - Ocean", OceanSkinFile());
  skin.ApplySkin((skinsRoot / "Skin - Ocean").string());
  const fs::path own = skinsRoot / "Skin - Ocean" / "Skins" / "Skin - Ocean.thm";
  const std::string ownBefore = ReadText(own);
  // Changed after applying and before exporting: slot 3 is switched off and pointed at a file the
  // skin does not carry.
  sounds.SetSound(3, "Bye", false);
  const SkinPictureNames exported = skin.names;

  // The export's save dialog takes its answer from this queue. A ".zip" answer makes the export a
  // package.
  host.fileAnswers.push_back((skinsRoot / "Skin - Copy.zip").string());
  skin.ExportSkin();
  ASSERT_TRUE(fs::is_regular_file(skinsRoot / "Skin - Copy.zip"));
  // The exported skin file is written under the new name inside the package only. The applied
  // skin's folder keeps just its own file.
  EXPECT_EQ(ReadText(own), ownBefore) << "the skin's own file stays as it was";
  EXPECT_FALSE(fs::exists(skinsRoot / "Skin - Ocean" / "Skins" / "Skin - Copy.thm"));
  {
    int code = 0;
    // zip_name_locate returns -1 when no entry has that name, hence the >= 0 and < 0 checks.
    // zip_discard closes the archive without writing it.
    zip_t* archive = zip_open((skinsRoot / "Skin - Copy.zip").c_str(), ZIP_RDONLY, &code);
    ASSERT_NE(archive, nullptr);
    EXPECT_GE(zip_name_locate(archive, "Skins/Skin - Copy.thm", 0), 0);
    EXPECT_LT(zip_name_locate(archive, "Skins/Skin - Ocean.thm", 0), 0) << "the package holds the exported file only";
    zip_discard(archive);
  }
  EXPECT_NE(host.messages.back().find("Congratulations!"), std::string::npos);

  // Applying the export restores what was exported.
  skin.ApplySkin((skinsRoot / "<none>").string());
  EXPECT_EQ(skin.names.m_strPicFrameFname, "BrassFrame.gif");
  EXPECT_FALSE(host.Settings().HasSetting("Skin", "Current"));
  skin.ApplySkin((skinsRoot / "Skin - Copy").string());
  EXPECT_EQ(host.Settings().GetSetting("Skin", "Current"), "Skin - Copy");
  EXPECT_EQ(skin.names.m_strPicFrameFname, exported.m_strPicFrameFname);
  EXPECT_EQ(skin.names.arrows, exported.arrows);
  EXPECT_EQ(skin.names.m_strPicTableFname, exported.m_strPicTableFname);
  EXPECT_EQ(skin.names.m_strDeckFname, exported.m_strDeckFname);
  EXPECT_EQ(sounds.files[12], "Boing.wav");
  EXPECT_FALSE(sounds.on[12]);
  // Slot 3 keeps its off state through the export, but its file "Bye" was not carried, so it falls
  // back to "Goodbye.wav".
  EXPECT_FALSE(sounds.on[3]);
  EXPECT_EQ(sounds.files[3], "Goodbye.wav") << "a sound the skin does not carry falls back to the default";
  EXPECT_NE(ReadText(skinsRoot / "Skin - Copy" / "Pers.txt").find("Name0=Sailor0"), std::string::npos);
}

// An answer ending in ".thm" makes the export a bare skin file at that path, not a package.
TEST_F(SkinTest, ExportingToASkinFileKeepsTheFileItWrote) {
  InstallPackage("Skin - Ocean", OceanSkinFile());
  skin.ApplySkin((skinsRoot / "Skin - Ocean").string());
  const fs::path answer = test::FreshFolder("export") / "My Skin.thm";
  host.fileAnswers.push_back(answer.string());
  skin.ExportSkin();
  ASSERT_TRUE(fs::is_regular_file(answer));
  std::ifstream in(answer);
  const SkinEntries e = ReadSkinFile(in);
  EXPECT_EQ(ParseSkinVersion(e.versionLine), kSkinVersion);
  // The version line starts with the upper-cased stem of the chosen file name and carries
  // kSkinVersion.
  EXPECT_EQ(e.versionLine.substr(0, 7), "MY SKIN");
  EXPECT_EQ(e.frame, "OceanFrame.gif");
  // A slot that is off is written with a leading "-" and its full file name, the form the reader
  // turns back into an off slot.
  EXPECT_EQ(e.sounds[12], "-Boing.wav");
  EXPECT_TRUE(fs::is_regular_file(skinsRoot / "Skin - Ocean" / "Skins" / "Skin - Ocean.thm"));
  // Two notes: the name is not "Skin - ...", and where the settings went.
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_NE(host.messages[0].find("NOTE: If you do not name your skin like 'Skin - <NAME>.zip'"), std::string::npos);
  EXPECT_NE(host.messages[1].find("The current game settings have been saved to your skin file at " + answer.string()),
            std::string::npos);
}

TEST_F(SkinTest, RefusalsAndTheirMessages) {
  struct Case {
    const char* what;
    std::string thm;          // the skin file, "" for a package without one
    std::string message;      // the start of the message shown
    bool skinBecomesCurrent;  // whether "Skin"/"Current" names the skin afterwards
    // Pointers to members of SkinPictureNames. Each listed name must still equal that of a
    // default-built SkinPictureNames after the attempt.
    std::vector<std::string SkinPictureNames::*> kept;  // names that keep the program's own picture
  };
  const auto table = &SkinPictureNames::m_strPicTableFname;
  const auto deck = &SkinPictureNames::m_strDeckFname;
  std::string noTable = OceanSkinFile();
  // Swapping in a file name the package lacks leaves the version and skin file valid, so the skin
  // still becomes current while the table or deck keeps the program's picture.
  noTable.replace(noTable.find("Sand.jpg"), 8, "Nowhere.jpg");
  std::string noDeck = OceanSkinFile();
  noDeck.replace(noDeck.find("Waves.gif"), 9, "Nothing.gif");
  const std::vector<Case> cases = {
      {"old version", OceanSkinFile("6"),
       "Sorry this is an older skin version 6.  Please upgrade your skin to skin version 7 used by Five Hundred",
       false, {table, deck}},
      {"no version", "no version here\r\n", "Sorry this is an older skin version <Unknown>.", false, {table, deck}},
      {"no skin file", "", "ERROR: The ", false, {table, deck}},
      {"no table cloth", noTable, "Unable to open \\Tables\\Nowhere.jpg for the table background.  Your skin", true,
       {table}},
      {"no card back", noDeck, "Unable to open \\Decks\\Nothing.gif for the deck backs.  Your skin", true, {deck}},
  };
  const SkinPictureNames own;
  for (const Case& c : cases) {
    host.messages.clear();
    // Each case starts with no current skin and the picture names reset, so the outcome of one
    // case cannot leak into the next.
    host.Settings().SaveSetting("Skin", "Current", "<none>");
    skin.ResetPictureNames();
    const std::string name = std::string("Skin - ") + c.what;
    // For the case without a skin file, the package is built from a folder whose Skins folder was
    // removed.
    if (c.thm.empty()) {
      const fs::path folder = MakeSkinFolder(name, "");
      fs::remove_all(folder / "Skins");
      fs::create_directories(skinsRoot);
      ASSERT_TRUE(PackFolder(folder, skinsRoot / (name + ".zip")).ok);
    } else {
      InstallPackage(name, c.thm);
    }
    skin.ApplySkin((skinsRoot / name).string());
    ASSERT_FALSE(host.messages.empty()) << c.what;
    EXPECT_EQ(host.messages.front().substr(0, c.message.size()), c.message) << c.what;
    EXPECT_EQ(host.Settings().GetSetting("Skin", "Current", "<none>"), c.skinBecomesCurrent ? name : "<none>")
        << c.what;
    for (const auto name : c.kept) EXPECT_EQ(skin.names.*name, own.*name) << c.what;
  }
}

TEST_F(SkinTest, AHostilePackageIsRefusedAndChangesNothing) {
  InstallPackage("Skin - Ocean", OceanSkinFile());
  // Ocean is applied first, so the test can check that the current skin and its names survive the
  // refused package.
  skin.ApplySkin((skinsRoot / "Skin - Ocean").string());
  // Files left from an earlier copy of the skin that now arrives.
  const fs::path expanded = skinsRoot / "Skin - Evil";
  // Left over from an earlier copy, to show the refused package neither deletes nor overwrites
  // files already in the folder.
  test::WritePicture(expanded / "Images" / "Old.gif");

  // A package with one entry that climbs out of its folder.
  const fs::path zip = InstallPackage("Skin - Evil", OceanSkinFile());
  {
    int code = 0;
    zip_t* archive = zip_open(zip.c_str(), 0, &code);
    ASSERT_NE(archive, nullptr);
    const zip_int64_t index = zip_name_locate(archive, "Images/OceanFrame.gif", 0);
    ASSERT_GE(index, 0);
    // Two levels up from skinsRoot/"Skin - Evil" is prog/"Common Files", so the entry would land
    // at prog/"Common Files"/Escaped.gif. zip_close writes the renamed entry back.
    ASSERT_EQ(zip_file_rename(archive, static_cast<zip_uint64_t>(index), "../../Escaped.gif", 0), 0);
    ASSERT_EQ(zip_close(archive), 0);
  }
  host.messages.clear();
  skin.ApplySkin((skinsRoot / "Skin - Evil").string());
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].find("outside the folder"), std::string::npos) << host.messages[0];
  EXPECT_FALSE(fs::exists(prog / "Common Files" / "Escaped.gif"));
  EXPECT_FALSE(fs::exists(prog / "Escaped.gif"));
  // No Skins folder means not even the entries ahead of the bad one were written: the package is
  // checked before anything is extracted.
  EXPECT_FALSE(fs::exists(expanded / "Skins")) << "nothing of the package was written";
  EXPECT_TRUE(fs::exists(expanded / "Images" / "Old.gif")) << "the files already there are left alone";
  EXPECT_EQ(host.Settings().GetSetting("Skin", "Current"), "Skin - Ocean");
  EXPECT_EQ(skin.names.m_strPicFrameFname, "OceanFrame.gif");
  std::vector<std::string> left;
  // Only the two packages and their two folders remain, so the refused attempt left no scratch
  // folder in the skins root.
  for (const auto& entry : fs::directory_iterator(skinsRoot)) left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"Skin - Evil", "Skin - Evil.zip", "Skin - Ocean", "Skin - Ocean.zip"}));
}

TEST_F(SkinTest, ExportWithoutASkinIsRefused) {
  skin.ExportSkin();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0], "Sorry, you need to apply a skin before you can export a new one!");
}

TEST_F(SkinTest, LoadPicsFillsEverySlotFromTheProgramsPictures) {
  // Sets the startup state before loading, and collects the startup log lines through the
  // writeStartupLog link.
  core.engine->m_GameState = GameState::Startup;
  std::vector<std::string> log;
  skin.links.writeStartupLog = [&](const std::string& line) { log.push_back(line); };
  skin.LoadPics(false);
  EXPECT_TRUE(host.messages.empty());
  const TablePictures& p = skin.pictures;
  for (const PictureSlot& slot : p.buttons) EXPECT_TRUE(slot.HasPicture()) << slot.name;
  for (const PictureSlot* slot : {&p.trickcard, &p.frame, &p.table, &p.cards, &p.deck, &p.bidCards, &p.bidOK,
                                  &p.longBidOK, &p.bidCircle, &p.coach, &p.dealIcon, &p.chatCard, &p.bidIcon,
                                  &p.inviteSmall, &p.lock, &p.pause, &p.pieFly, &p.pieSplat})
    EXPECT_TRUE(slot->HasPicture()) << slot->name;
  for (const auto* group : {&p.faces, &p.happyFaces, &p.arrows})
    for (const PictureSlot& slot : *group) EXPECT_TRUE(slot.HasPicture()) << slot.name;
  // Only the suit slots' masks are checked, not whether they hold pictures.
  for (const PictureSlot& slot : p.suits) EXPECT_FALSE(slot.mask.isNull()) << slot.name;
  // At the default scale the card size matches the 71 x 96 deck sheet.
  EXPECT_EQ(core.deck->m_iCardX, 71);
  EXPECT_EQ(core.deck->m_iCardY, 96);
  EXPECT_NE(p.faces[0].tag.find("Jingles"), std::string::npos) << "the human's default face";
  EXPECT_NE(p.happyFaces[1].tag.find("Happy"), std::string::npos);

  // There must be exactly ten "STEP 13c" lines: the first six load the named pictures in this
  // order, the seventh builds the masks and the tenth draws the table. The eighth and ninth are
  // not checked.
  const std::vector<std::string> steps = {"trickcard", "picFrame", "picTable", "picCards", "picDeck", "picBidCards"};
  std::vector<std::string> stepLines;
  for (const std::string& line : log)
    if (line.rfind("STEP 13c: LoadPics: ", 0) == 0) stepLines.push_back(line);
  ASSERT_EQ(stepLines.size(), 10u);
  for (size_t i = 0; i < steps.size(); ++i)
    EXPECT_EQ(stepLines[i], "STEP 13c: LoadPics: Loading " + steps[i] + "... ");
  EXPECT_EQ(stepLines[6], "STEP 13c: LoadPics: Creating dealer and other masks... ");
  EXPECT_EQ(stepLines.back(), "STEP 13c: LoadPics: Drawing table... ");
  // Each picture load also writes its own "SafeFindLoadPicture" line.
  EXPECT_NE(std::find_if(log.begin(), log.end(),
                         [](const std::string& l) { return l.rfind("SafeFindLoadPicture: Loading ", 0) == 0; }),
            log.end());
}

TEST_F(SkinTest, LargerCardScalesTakeTheLargerSheets) {
  // At 1.5 the deck's cards measure 107 x 144, against 71 x 96 at the default scale.
  core.deck->m_sngScaleFactor = 1.5f;
  skin.LoadPics(false);
  EXPECT_EQ(core.deck->m_iCardX, 107);
  EXPECT_EQ(core.deck->m_iCardY, 144);
  EXPECT_EQ(skin.pictures.deck.image.size(), QSize(107, 144));
}

// A frame name with no file behind it brings up a message. The OK answer queued below calls
// resetAllOptions and loads BrassFrame.gif instead.
TEST_F(SkinTest, AMissingFaceFrameOffersToResetToDefaults) {
  skin.names.m_strPicFrameFname = "Gone.gif";
  bool reset = false;
  skin.links.resetAllOptions = [&] { reset = true; };
  host.messageAnswers.push_back(kAnswerOk);
  skin.LoadPics(false);
  ASSERT_EQ(host.messages.size(), 1u);
  // Only the start is compared, since the rest of the message depends on the picture's path.
  EXPECT_EQ(host.messages[0].substr(0, 37), "Five Hundred was unable to load \\Imag");
  EXPECT_TRUE(reset);
  EXPECT_EQ(skin.names.m_strPicFrameFname, "BrassFrame.gif");
  EXPECT_TRUE(skin.pictures.frame.HasPicture());

  // Cancel leaves the pictures unloaded.
  SkinManager other(core);
  other.names.m_strPicFrameFname = "Gone.gif";
  host.messageAnswers.push_back(kAnswerCancel);
  other.LoadPics(false);
  EXPECT_FALSE(other.pictures.frame.HasPicture());
  // Old names of the frame fall back to the brass frame without a question.
  SkinManager older(core);
  // This old frame name is replaced by the brass frame without any message.
  older.names.m_strPicFrameFname = "H_PicFrame.gif";
  host.messages.clear();
  older.LoadPics(false);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(older.names.m_strPicFrameFname, "BrassFrame.gif");
}

TEST_F(SkinTest, SafeFindLoadPictureTakesThe150VariantOnlyWhereAllowed) {
  test::WritePicture(prog / "Common Files" / "Plain" / "Classic.gif", 10, 10);
  test::WritePicture(prog / "Common Files" / "Plain" / "Classic150.gif", 15, 15);
  double scale = 1.5;
  // Captured by reference, so each case changes the scale the manager reads.
  skin.links.drawScale = [&] { return scale; };
  struct Case {
    const char* control;
    bool allow150;
    double scale;
    int width;
  };
  // The 15-wide "150" file is taken only when allowed, at scale 1.5 or 2.0 and not 1.0, and not
  // for a control whose name ends in "Unscaled".
  for (const Case& c : {Case{"picTable", true, 1.5, 15}, Case{"picTableUnscaled", true, 1.5, 10},
                        Case{"picTable", false, 1.5, 10}, Case{"picTable", true, 1.0, 10},
                        Case{"picTable", true, 2.0, 15}}) {
    PictureSlot slot(c.control, MaskRule::None);
    scale = c.scale;
    EXPECT_TRUE(skin.SafeFindLoadPicture(slot, "\\Plain\\Classic.gif", c.allow150));
    EXPECT_EQ(slot.image.width(), c.width) << c.control << " " << c.allow150 << " " << c.scale;
  }
  // A control sized by the program shows 150 x 150 for a 150 % picture.
  PictureSlot face("picFaces1", MaskRule::None, false);
  skin.SafeFindLoadPicture(face, "\\Plain\\Classic.gif", true);
  EXPECT_EQ(face.size, QSize(150, 150));
}

TEST_F(SkinTest, APictureThatDoesNotDecodeIsSkippedAndLeftInPlace) {
  const fs::path images = prog / "Common Files" / "Images";
  // The same writer makes a small picture that loads, so the large one fails
  // for its size alone.
  test::WriteBlackPng(images / "Small.gif", 50, 40);
  PictureSlot small("picTest", MaskRule::None);
  ASSERT_TRUE(skin.SafeFindLoadPicture(small, "\\Images\\Small.gif", false));
  EXPECT_EQ(small.image.size(), QSize(50, 40));

  // The bytes of a valid 64 x 64 picture, cut in half below for the "cut short" case.
  std::string png;
  test::WritePicture(images / "Whole.png", 64, 64);
  ReadTextFile(images / "Whole.png", png);
  struct Case {
    const char* what;
    const char* file;
    std::function<void(const fs::path&)> write;
  };
  const Case cases[] = {
      {"too large to decode", "Huge.gif", [](const fs::path& f) { test::WriteBlackPng(f, 9000, 9000); }},
      {"cut short", "Cut.gif", [&](const fs::path& f) { WriteTextFile(f, png.substr(0, png.size() / 2)); }},
      {"not a picture", "Text.gif", [](const fs::path& f) { WriteTextFile(f, "GIF89a this is not really a picture"); }},
      {"empty", "Empty.gif", [](const fs::path& f) { WriteTextFile(f, ""); }},
  };
  for (const Case& c : cases) {
    const fs::path file = images / c.file;
    c.write(file);
    std::string before;
    ReadTextFile(file, before);
    PictureSlot slot("picTest", MaskRule::None);
    // A failed load returns false and leaves the slot empty. The file is not changed, renamed to
    // ".bad" or recorded under "DeleteCorruptPic".
    EXPECT_FALSE(skin.SafeFindLoadPicture(slot, std::string("\\Images\\") + c.file, false)) << c.what;
    EXPECT_FALSE(slot.HasPicture()) << c.what;
    EXPECT_EQ(ReadText(file), before) << c.what << ": the file stays as it was";
    EXPECT_FALSE(fs::exists(fs::path(file).replace_extension(".bad"))) << c.what;
    EXPECT_FALSE(host.Settings().HasSetting("Profile", "DeleteCorruptPic")) << c.what;
  }

  // A face frame too large to decode: the table goes on without it, and no
  // start asks to reset everything.
  skin.names.m_strPicFrameFname = "Huge.gif";
  // Two starts with fresh managers show that the failed load of the first leaves nothing behind
  // that makes the second ask to reset.
  for (int start = 0; start < 2; ++start) {
    SkinManager fresh(core);
    fresh.names = skin.names;
    fresh.LoadPics(false);
    EXPECT_TRUE(host.messages.empty()) << host.messages.front();
    EXPECT_FALSE(fresh.pictures.frame.HasPicture());
    EXPECT_TRUE(fresh.pictures.table.HasPicture());
    EXPECT_TRUE(fs::is_regular_file(images / "Huge.gif"));
  }
}

// A slot already holding the picture is not reloaded. It is painted red, asked again and still
// returns true, and the red pixel remains. A file that is absent returns false.
TEST_F(SkinTest, APictureAlreadyShownIsNotLoadedAgain) {
  PictureSlot slot("picFrame", MaskRule::None);
  ASSERT_TRUE(skin.SafeFindLoadPicture(slot, "\\Images\\BrassFrame.gif", false));
  slot.image.fill(Qt::red);
  EXPECT_TRUE(skin.SafeFindLoadPicture(slot, "\\Images\\BrassFrame.gif", false));
  EXPECT_EQ(slot.image.pixel(0, 0), QColor(Qt::red).rgb());
  PictureSlot empty("picFrame", MaskRule::None);
  EXPECT_FALSE(skin.SafeFindLoadPicture(empty, "\\Images\\Nowhere.gif", false));
}

}  // namespace
}  // namespace fh
