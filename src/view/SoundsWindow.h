#pragma once
// The sound settings window (`frmSounds`, "Change sound settings"): a switch
// and a file box per event sound, the playback list, the music switch and
// folder, preview, reset, disable/enable all, and the jukebox buttons. It
// edits the sound manager's state; Cancel puts the sound options back.
#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "media/SkinSounds.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace fh {

class Host;
class SoundManager;
class clsOpts;

inline constexpr const char* kSoundsCaption = "Change sound settings";

// Starts the system's volume control after telling the user what to do.
void AdjustVolumes(Host& host);
// The jukebox's request list: the chosen piece, or "" when cancelled.
std::string ChooseJukeboxRequest(QWidget* parent, const std::vector<std::string>& names, const std::string& current);

class frmSounds : public QDialog {
  Q_OBJECT
 public:
  frmSounds(SoundManager& sounds, clsOpts& opts, Host& host, QWidget* parent = nullptr);

  // Fills the window from the sound manager and remembers the sound
  // options for Cancel (the showing step).
  void ShowSettings();
  // Previews every enabled slot, or the one slot given.
  void Preview(int onlySlot = -1);
  // The buttons' actions, for the keys and for tests.
  void Ok();
  void Cancel();
  void Reset();
  void ToggleAll();
  void SwitchSlot(int slot, bool on);
  void SwitchMusic(bool on);
  void ChooseMode(const std::string& listText);

  QCheckBox* SlotSwitch(int slot) { return m_switches[static_cast<size_t>(slot)]; }
  QLineEdit* SlotBox(int slot) { return m_boxes[static_cast<size_t>(slot)]; }
  QComboBox* ModeList() { return m_mode; }
  QCheckBox* MusicSwitch() { return m_music; }
  QLineEdit* MusicSource() { return m_source; }
  QLabel* Hint() { return m_hint; }
  QPushButton* OkButton() { return m_ok; }
  QPushButton* PreviewButton() { return m_preview; }
  QPushButton* AllButton() { return m_all; }
  bool Previewing() const { return m_previewing; }

 signals:
  // The Help button: the window's help page is opened by whoever shows it.
  void helpRequested();

 protected:
  void reject() override;

 private:
  void BuildControls();
  void FillControls();
  void UpdateEnabled();
  void ChooseSlotFile(int slot);
  void ChooseMusicFolder();
  void ApplyBoxes();
  void SetPreviewing(bool previewing, const char* what);

  SoundManager& m_sounds;
  clsOpts& m_opts;
  Host& m_host;
  std::array<QCheckBox*, kSoundSlots> m_switches{};
  std::array<QPushButton*, kSoundSlots> m_labels{};
  std::array<QLineEdit*, kSoundSlots> m_boxes{};
  QComboBox* m_mode = nullptr;
  QCheckBox* m_music = nullptr;
  QLineEdit* m_source = nullptr;
  QLabel* m_hint = nullptr;
  QPushButton* m_ok = nullptr;
  QPushButton* m_preview = nullptr;
  QPushButton* m_reset = nullptr;
  QPushButton* m_all = nullptr;
  std::string m_rememberedOptions;
  bool m_previewing = false;
  bool m_switchingAll = false;
  bool m_filling = false;
};

// "Change sound settings" over `parent`, until it is closed; its Help
// button opens the help.
void ShowSoundSettings(SoundManager& sounds, clsOpts& opts, Host& host, QWidget* parent);

}  // namespace fh
