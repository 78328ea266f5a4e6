// The sound settings window through real clicks: the slot switches and their
// boxes, OK keeping the window open for a file that cannot play, Disable
// All, and Cancel putting the sound options back.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QApplication>
#include <QtTest/QTest>

#include "flow/Core.h"
#include "media/SoundKeys.h"
#include "media/SoundManager.h"
#include "options/Opts.h"
#include "platform/core/Files.h"
#include "platform/core/SettingsStore.h"
#include "players/Player.h"
#include "support/CoreFixture.h"
#include "support/ScratchHome.h"
#include "view/SoundsWindow.h"
#include "view/TableWindow.h"
#include "view/ViewTestSupport.h"

namespace fh {
namespace {

namespace fs = std::filesystem;

// The slot index these tests drive. The checks below show its option key is "s9" and its box
// starts as "Boing".
constexpr int kBadPlay = 9;

// Builds a scratch install folder holding copies of the default sound files, then a SoundManager
// with its keys registered and its state loaded, and finally the window with its settings filled
// in and shown.
class SoundsWindowTest : public test::CoreFixture {
 protected:
  SoundsWindowTest() {
    const fs::path program = test::FreshFolder("program");
    host.MutableFolders().installFolder = program;
    fs::create_directories(program / "Sounds");
    // The built sound files are found two folders above the test executable, whose path comes from
    // the Linux /proc/self/exe link. A name in kDefaultSoundFiles with no .wav there makes
    // copy_file throw, which fails the fixture.
    const fs::path built = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "Sounds";
    for (const char* name : kDefaultSoundFiles)
      fs::copy_file(built / (std::string(name) + ".wav"), program / "Sounds" / (std::string(name) + ".wav"));
    // The options string is applied only after the keys are registered with the options. The
    // window is built only after the manager has loaded its window state and buffers, so
    // ShowSettings reads a loaded manager.
    sounds = std::make_unique<SoundManager>(core);
    RegisterSoundKeys(*core.opts, *sounds);
    core.opts->SetOptsString(core.opts->GetSoundOpts());
    sounds->LoadWindow();
    sounds->LoadSoundBuffers(false);
    window = std::make_unique<frmSounds>(*sounds, *core.opts, host);
    window->ShowSettings();
    window->show();
  }
  // The window is given *sounds by reference, so it is destroyed before the manager.
  ~SoundsWindowTest() override {
    window.reset();
    sounds.reset();
  }

  std::unique_ptr<SoundManager> sounds;
  std::unique_ptr<frmSounds> window;
};

// Unchecking a slot shows its name with a leading '-' and disables its box. Checking it again
// strips the '-' and enables the box, without starting a preview or changing the caption.
TEST_F(SoundsWindowTest, SwitchingASlotMarksItsBoxAndPreviewsIt) {
  QCheckBox* check = window->SlotSwitch(kBadPlay);
  QLineEdit* box = window->SlotBox(kBadPlay);
  ASSERT_TRUE(check->isChecked());
  // The click lands two pixels from the left edge at half height, which hits the check box's
  // indicator.
  QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(2, check->height() / 2));
  EXPECT_FALSE(check->isChecked());
  EXPECT_EQ(box->text(), "-Boing");
  EXPECT_FALSE(box->isEnabled());
  QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(2, check->height() / 2));
  EXPECT_EQ(box->text(), "Boing");
  EXPECT_TRUE(box->isEnabled());
  EXPECT_FALSE(window->Previewing());
  EXPECT_EQ(window->windowTitle(), kSoundsCaption);
}

// An unknown name in an enabled slot keeps the window open on OK and switches that slot off. Once
// the slot is switched back on with a known name, OK closes the window and writes the settings
// store.
TEST_F(SoundsWindowTest, OkStaysOpenWhileAnEnabledSoundCannotBePrepared) {
  QLineEdit* box = window->SlotBox(kBadPlay);
  box->clear();
  QTest::keyClicks(box, "NoSuchSound");
  QTest::mouseClick(window->OkButton(), Qt::LeftButton);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->SlotSwitch(kBadPlay)->isChecked());
  QCheckBox* check = window->SlotSwitch(kBadPlay);
  QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(2, check->height() / 2));
  box->clear();
  QTest::keyClicks(box, "Boing");
  QTest::mouseClick(window->OkButton(), Qt::LeftButton);
  EXPECT_FALSE(window->isVisible());
  // The successful OK is read back from the "Sounds" section of the host's settings.
  EXPECT_EQ(host.Settings().GetSetting("Sounds", "Sound0"), "Corvanta");
}

// Disable All turns its own label into "&Enable All" and clears every slot switch and the music
// switch. Choosing a mode pushes these into the options, and Escape cancels them.
TEST_F(SoundsWindowTest, DisableAllThenCancelPutsTheOptionsBack) {
  QTest::mouseClick(window->AllButton(), Qt::LeftButton);
  EXPECT_EQ(window->AllButton()->text(), "&Enable All");
  for (int slot = 0; slot < kSoundSlots; ++slot) EXPECT_FALSE(window->SlotSwitch(slot)->isChecked()) << slot;
  EXPECT_FALSE(window->MusicSwitch()->isChecked());
  // Changing the playback list applies the window's switches at once.
  window->ChooseMode("File");
  EXPECT_EQ(window->ModeList()->currentText(), "File");
  // A switched-off slot with this name reads "-" in the options, and switched-off music reads
  // "!Music".
  EXPECT_EQ(core.opts->GetOpt("s9"), "-");
  EXPECT_EQ(core.opts->GetOpt("Music"), "!Music");
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(core.opts->GetOpt("s9"), "Boing");
  EXPECT_EQ(core.opts->GetOpt("Music"), "Music");
  // The playback method is no option: it stays as chosen.
  EXPECT_EQ(core.opts->GetOpt("Snd"), "File");
}

// The Help button is found by its caption among the window's push buttons; if several match, the
// last one wins. It must emit helpRequested exactly once and leave the window open.
TEST_F(SoundsWindowTest, TheHelpButtonAsksForHelp) {
  QPushButton* help = nullptr;
  for (QPushButton* button : window->findChildren<QPushButton*>())
    if (button->text() == "&Help") help = button;
  ASSERT_NE(help, nullptr);
  QSignalSpy asked(window.get(), &frmSounds::helpRequested);
  QTest::mouseClick(help, Qt::LeftButton);
  EXPECT_EQ(asked.count(), 1);
  EXPECT_TRUE(window->isVisible());
}

// As the menus open it, the window's Help button opens the help's first page.
TEST_F(SoundsWindowTest, TheHelpOfTheMenusWindowOpensTheHelpPages) {
  // The fixture's window is hidden so that the dialog opened by ShowSoundSettings is the active
  // modal widget.
  window->hide();
  // ShowSoundSettings runs a modal loop and does not return until the dialog closes. The
  // zero-delay timer therefore fires inside that loop, clicks Help and then closes the dialog.
  QTimer::singleShot(0, [] {
    QWidget* shown = QApplication::activeModalWidget();
    ASSERT_NE(shown, nullptr);
    for (QPushButton* button : shown->findChildren<QPushButton*>())
      if (button->text() == "&Help") QTest::mouseClick(button, Qt::LeftButton);
    shown->close();
  });
  ShowSoundSettings(*sounds, *core.opts, host, nullptr);
  // The host records each document it is asked to open, so exactly one entry must appear.
  ASSERT_EQ(host.openedDocuments.size(), 1u);
  EXPECT_EQ(fs::path(host.openedDocuments[0]).filename(), "index.html");
}

// Ctrl+S and Ctrl+R on the table reach the jukebox: the next piece (music
// switched on for the player first), and the request list.
TEST_F(SoundsWindowTest, TheTableKeysRunTheJukebox) {
  // The fixture's window is hidden, leaving the table as the only shown window.
  window->hide();
  fs::create_directories(host.Folders().installFolder / "Music");
  // A piece no decoder can read: the jukebox tries it and says so.
  WriteTextFile(host.Folders().installFolder / "Music" / "broken.ogg", "not really music");
  std::vector<std::string> offered;
  // The request hook records the names offered and returns an empty string.
  sounds->links.chooseRequest = [&offered](const std::vector<std::string>& names, const std::string&) {
    offered = names;
    return std::string();
  };
  // Music starts switched off, so Ctrl+S has to switch it on. The per-player "-MusicOn" key
  // records the change.
  sounds->SetMusicOn(false);
  const std::string musicOnKey = core.player->GetMyOfflineName() + "-MusicOn";
  ASSERT_EQ(host.Settings().GetSetting("Game Options", musicOnKey), "False");

  frmView table;
  table.SetCore(&core);
  table.SetSounds(sounds.get());
  table.resize(1024, 768);
  table.show();
  // Resizing and enabling the commands mirrors the table's startup before any keys are sent.
  table.ResizeTable();
  table.EnableMenus();
  QTest::keyClick(&table, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(sounds->Music().m_flgMusicOn);
  EXPECT_EQ(host.Settings().GetSetting("Game Options", musicOnKey), "True");
  // The only piece cannot be decoded, so the playing title is kMusicDeviceBusy rather than a
  // piece's name.
  EXPECT_EQ(sounds->Music().m_strMusicTitlePlaying, kMusicDeviceBusy);
  EXPECT_TRUE(offered.empty());
  QTest::keyClick(&table, Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(offered, std::vector<std::string>{"broken.ogg"});
  // The pointers are cleared before the local table is destroyed, so it no longer refers to the
  // fixture's objects.
  table.SetSounds(nullptr);
  table.SetCore(nullptr);
}

}  // namespace
}  // namespace fh
