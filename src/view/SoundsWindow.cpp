/*
 * Builds and runs the modal sound settings dialog. Each event sound has a row of four widgets: a
 * switch, a label button that plays it, a file box and a file chooser. Below these sit the
 * playback mode list, the music row and the action buttons. The controls are filled from the sound
 * manager and written back by `ApplyBoxes` before any preview, mode change or OK. OK loads the
 * sound buffers and stores the settings. Cancel and closing restore the options string remembered
 * when the window was shown. The `m_filling`, `m_switchingAll` and `m_previewing` flags keep
 * programmatic changes and running previews from starting further previews.
 */
#include "view/SoundsWindow.h"

#include "flow/Help.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

#include "flow/Help.h"
#include "media/SoundManager.h"
#include "media/TauntText.h"
#include "options/Opts.h"
#include "platform/core/Host.h"
#include "platform/core/TextUtil.h"

namespace fh {

namespace {

constexpr int kSlotColumns = 2;
constexpr int kRowsPerColumn = kSoundSlots / kSlotColumns;
constexpr int kFirstTauntSeat = 1;
constexpr int kLastTauntSeat = 3;
constexpr const char* kPreviewBox = "background: #ffff80;";
constexpr const char* kSoundFilter = "*.WAV;*.OGG";
constexpr const char* kMusicFilter = "*.MID;*.OGG";
constexpr const char* kDisableAll = "&Disable All";
constexpr const char* kEnableAll = "&Enable All";
// The mixer programs of the common desktops, the first found is started.
constexpr const char* kVolumePrograms[] = {"pavucontrol", "pavucontrol-qt", "mate-volume-control", "xfce4-mixer",
                                           "gnome-control-center"};

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

void AdjustVolumes(Host& host) {
  host.ShowMessage("After pressing OK, you may adjust the music/soundtrack volume using the slider.", kButtonsOk, "");
  for (const char* program : kVolumePrograms) {
    const QString path = QStandardPaths::findExecutable(QString::fromUtf8(program));
    if (!path.isEmpty() && QProcess::startDetached(path, {})) return;
  }
  host.ShowMessage(
      "Sorry, your system appears to be missing sndvol32.exe, the standard Windows volume control panel.  You should "
      "be able to adjust the volume from the taskbar icon below that looks like a speaker.  If not, consult your sound "
      "card documentation to determine how to change the volume for MIDI and Wave file playback.",
      kButtonsOk, "");
}

// The current piece is preselected, or the first entry when it is not in the list. The list cannot
// be edited, and cancelling returns an empty string.
std::string ChooseJukeboxRequest(QWidget* parent, const std::vector<std::string>& names, const std::string& current) {
  QStringList items;
  int selected = 0;
  for (const std::string& name : names) {
    if (name == current) selected = items.size();
    items << Q(name);
  }
  bool ok = false;
  const QString chosen = QInputDialog::getItem(
      parent, QStringLiteral("Jukebox request"),
      QStringLiteral("Select your request from the dropdown selection list below (type first few letters to jump to "
                     "a song):"),
      items, selected, false, &ok);
  return ok ? chosen.toStdString() : std::string();
}

frmSounds::frmSounds(SoundManager& sounds, clsOpts& opts, Host& host, QWidget* parent)
    : QDialog(parent), m_sounds(sounds), m_opts(opts), m_host(host) {
  setWindowTitle(QString::fromUtf8(kSoundsCaption));
  BuildControls();
}

void frmSounds::BuildControls() {
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  for (int i = 0; i < kSoundSlots; ++i) {
    // Slots fill the first column down, then the second, and each slot takes four grid columns.
    // With 20 slots, for example, slot 13 lands in row 3, grid column 4.
    const int row = i % kRowsPerColumn;
    const int column = (i / kRowsPerColumn) * 4;
    auto* check = new QCheckBox(this);
    auto* label = new QPushButton(this);
    label->setFlat(true);
    label->setToolTip(QStringLiteral("Play this sound"));
    auto* box = new QLineEdit(this);
    auto* choose = new QToolButton(this);
    choose->setText(QStringLiteral("..."));
    grid->addWidget(check, row, column);
    grid->addWidget(label, row, column + 1);
    grid->addWidget(box, row, column + 2);
    grid->addWidget(choose, row, column + 3);
    m_switches[static_cast<size_t>(i)] = check;
    m_labels[static_cast<size_t>(i)] = label;
    m_boxes[static_cast<size_t>(i)] = box;
    // `m_filling` stops the checks set by `FillControls` from running `SwitchSlot`, which would
    // rewrite the boxes and play sounds.
    connect(check, &QCheckBox::toggled, this, [this, i](bool on) {
      if (!m_filling) SwitchSlot(i, on);
    });
    connect(label, &QPushButton::clicked, this, [this, i] { Preview(i); });
    // `textEdited` fires only for typing, so `edited` marks boxes the user changed by hand.
    connect(box, &QLineEdit::textEdited, this, [this, i] { m_sounds.eventSlots[static_cast<size_t>(i)].edited = true; });
    connect(choose, &QToolButton::clicked, this, [this, i] { ChooseSlotFile(i); });
  }
  layout->addLayout(grid);

  auto* modeRow = new QHBoxLayout;
  modeRow->addWidget(new QLabel(QStringLiteral("Play sounds via:"), this));
  m_mode = new QComboBox(this);
  for (const char* text : kModeListTexts) m_mode->addItem(QString::fromUtf8(text));
  connect(m_mode, &QComboBox::activated, this, [this] { ChooseMode(m_mode->currentText().toStdString()); });
  modeRow->addWidget(m_mode);
  modeRow->addStretch();
  layout->addLayout(modeRow);

  auto* musicRow = new QHBoxLayout;
  m_music = new QCheckBox(QStringLiteral("Play MIDI music from:"), this);
  connect(m_music, &QCheckBox::toggled, this, [this](bool on) {
    if (!m_filling) SwitchMusic(on);
  });
  m_source = new QLineEdit(this);
  auto* chooseMusic = new QToolButton(this);
  chooseMusic->setText(QStringLiteral("..."));
  connect(chooseMusic, &QToolButton::clicked, this, [this] { ChooseMusicFolder(); });
  musicRow->addWidget(m_music);
  musicRow->addWidget(m_source, 1);
  musicRow->addWidget(chooseMusic);
  layout->addLayout(musicRow);

  m_hint = new QLabel(this);
  layout->addWidget(m_hint);

  auto* buttons = new QHBoxLayout;
  auto add = [&](const char* caption, auto action) {
    auto* button = new QPushButton(QString::fromUtf8(caption), this);
    connect(button, &QPushButton::clicked, this, action);
    buttons->addWidget(button);
    return button;
  };
  m_ok = add("OK", [this] { Ok(); });
  m_ok->setDefault(true);
  add("&Cancel", [this] { Cancel(); });
  add("&Help", [this] { emit helpRequested(); });
  m_preview = add("&Preview", [this] { Preview(); });
  m_reset = add("&Reset", [this] { Reset(); });
  m_all = add(kDisableAll, [this] { ToggleAll(); });
  add("&Next", [this] { m_sounds.NextJukeboxSelection(); });
  add("&Request", [this] { m_sounds.RequestJukeboxSelection(); });
  add("&Volumes", [this] { AdjustVolumes(m_host); });
  layout->addLayout(buttons);
}

void frmSounds::ShowSettings() {
  FillControls();
  // The options string is taken after filling, so Cancel returns to the settings as they were when
  // the window opened.
  m_rememberedOptions = m_opts.GetOptsString(m_opts.GetSoundOpts(), false);
}

void frmSounds::FillControls() {
  m_filling = true;
  for (int i = 0; i < kSoundSlots; ++i) {
    const SoundSlot& s = m_sounds.eventSlots[static_cast<size_t>(i)];
    m_labels[static_cast<size_t>(i)]->setText(Q(m_sounds.GetSoundLabel(i)));
    // A greyed slot shows unchecked whatever its stored switch.
    m_switches[static_cast<size_t>(i)]->setChecked(s.on && !s.greyed);
    m_boxes[static_cast<size_t>(i)]->setText(Q(s.box));
    m_boxes[static_cast<size_t>(i)]->setStyleSheet(QString());
    m_sounds.eventSlots[static_cast<size_t>(i)].edited = false;
  }
  m_mode->setCurrentText(Q(ModeListText(m_sounds.mode)));
  m_music->setChecked(m_sounds.Music().m_flgMusicOn);
  m_source->setText(Q(m_sounds.Music().m_strMusicSource));
  m_hint->setText(Q(m_sounds.m_strHint));
  m_filling = false;
  UpdateEnabled();
}

void frmSounds::UpdateEnabled() {
  // Slot 0's greyed flag stands for all slots and greys every switch, box and the music row.
  const bool greyed = m_sounds.eventSlots[0].greyed;
  for (int i = 0; i < kSoundSlots; ++i) {
    m_switches[static_cast<size_t>(i)]->setEnabled(!greyed);
    m_boxes[static_cast<size_t>(i)]->setEnabled(!greyed && m_switches[static_cast<size_t>(i)]->isChecked());
  }
  m_music->setEnabled(!greyed);
  m_source->setEnabled(!greyed && m_music->isChecked());
  // All four buttons are first set by the preview state alone; the next three lines then also grey
  // Preview, Reset and All when sounds are greyed.
  for (QPushButton* button : {m_ok, m_preview, m_reset, m_all}) button->setEnabled(!m_previewing);
  m_preview->setEnabled(!greyed && !m_previewing);
  m_reset->setEnabled(!greyed && !m_previewing);
  m_all->setEnabled(!greyed && !m_previewing);
}

// Switching off prefixes the box with "-", so "ding" becomes "-ding" but "-ding" stays as it is.
// Switching on removes the mark. Turning one slot on in the visible window, outside Enable All,
// applies the boxes and plays that slot.
void frmSounds::SwitchSlot(int slot, bool on) {
  QLineEdit* box = m_boxes[static_cast<size_t>(slot)];
  std::string name = box->text().toStdString();
  if (on) {
    box->setText(Q(WithoutOffMark(name)));
  } else if (name.empty() || name.front() != '-') {
    box->setText(Q("-" + name));
  }
  UpdateEnabled();
  if (on && isVisible() && !m_switchingAll) {
    ApplyBoxes();
    Preview(slot);
  }
}

void frmSounds::SwitchMusic(bool on) {
  m_sounds.Music().SwitchMusic(on);
  UpdateEnabled();
}

void frmSounds::ChooseMode(const std::string& listText) {
  // Edits are applied first because the mode change refills every control from the manager.
  ApplyBoxes();
  m_sounds.ChangeMode(ModeFromListText(listText));
  FillControls();
}

void frmSounds::ChooseSlotFile(int slot) {
  const std::string current = WithoutOffMark(m_boxes[static_cast<size_t>(slot)]->text().toStdString());
  // The file dialog proposes the box's base name with ".wav", or nothing when the box is empty or
  // reads the sound-off text.
  const std::string proposed = current.empty() || current == kSoundOffText ? "" : SlotBaseName(current) + ".wav";
  std::string chosen = m_host.ChooseFile(false, kSoundFilter, proposed);
  if (chosen.empty()) return;
  // A file of the program's own sounds is named as the slots name them.
  const std::string ownFolder = (m_sounds.Search().ProgramFolder() / "Sounds").string() + "/";
  // A file under the program's own Sounds folder is stored relative to it, without a ".wav"
  // ending: ".../Sounds/Bell.WAV" becomes "Bell". Both checks ignore case.
  if (ToLower(chosen).rfind(ToLower(ownFolder), 0) == 0) chosen = chosen.substr(ownFolder.size());
  if (ToLower(chosen).size() > 4 && ToLower(chosen).ends_with(".wav")) chosen.resize(chosen.size() - 4);
  m_boxes[static_cast<size_t>(slot)]->setText(Q(chosen));
  m_sounds.eventSlots[static_cast<size_t>(slot)].edited = true;
}

void frmSounds::ChooseMusicFolder() {
  const std::string chosen = m_host.ChooseFile(false, kMusicFilter, "Pick a music directory.mid");
  if (chosen.empty()) return;
  // The music source is the folder of the picked file, not the file.
  m_source->setText(QFileInfo(Q(chosen)).absolutePath());
}

void frmSounds::ApplyBoxes() {
  for (int i = 0; i < kSoundSlots; ++i) {
    const std::string name = Trim(WithoutOffMark(m_boxes[static_cast<size_t>(i)]->text().toStdString()));
    // A slot is stored as on only when its switch is checked and its trimmed name is not empty.
    const bool on = m_switches[static_cast<size_t>(i)]->isChecked() && !name.empty();
    SoundSlot& s = m_sounds.eventSlots[static_cast<size_t>(i)];
    // The slot's `edited` flag is kept as it was before `SetSound`, so a later single-slot preview
    // still knows to play the box's file.
    const bool edited = s.edited;
    m_sounds.SetSound(i, name, on);
    s.edited = edited;
  }
  const std::string source = Trim(m_source->text().toStdString());
  m_sounds.SetMusic(m_music->isChecked(), source);
}

void frmSounds::SetPreviewing(bool previewing, const char* what) {
  m_previewing = previewing;
  setWindowTitle(QString::fromUtf8(kSoundsCaption) + (previewing ? QString::fromUtf8(what) : QString()));
  UpdateEnabled();
}

// Returns at once while a preview runs. The loop stops as soon as the window is hidden, for
// example by Cancel. A single unedited slot plays through the manager's event; any other plays the
// box's file synchronously. Only a full preview offers the taunts of seats 1 to 3 afterwards.
void frmSounds::Preview(int onlySlot) {
  if (m_previewing) return;
  ApplyBoxes();
  SetPreviewing(true, " (previewing sound)");
  for (int i = 0; i < kSoundSlots && isVisible(); ++i) {
    if (onlySlot >= 0 && i != onlySlot) continue;
    if (!m_switches[static_cast<size_t>(i)]->isChecked()) continue;
    QLineEdit* box = m_boxes[static_cast<size_t>(i)];
    box->setStyleSheet(QString::fromUtf8(kPreviewBox));
    const SoundSlot& s = m_sounds.eventSlots[static_cast<size_t>(i)];
    if (onlySlot >= 0 && !s.edited)
      m_sounds.PlaySoundEvent(i);
    else
      m_sounds.PlayFileSync(m_sounds.ResolveSlotFile(box->text().toStdString()));
    box->setStyleSheet(QString());
  }
  SetPreviewing(false, "");
  if (onlySlot >= 0 || !isVisible()) return;
  if (m_host.ShowMessage("Would you also like to preview the player taunts?", kButtonsYesNo, "") != kAnswerYes) return;
  SetPreviewing(true, " (previewing taunts)");
  for (int seat = kFirstTauntSeat; seat <= kLastTauntSeat && isVisible(); ++seat)
    for (int kind = 0; kind < kTauntKinds && isVisible(); ++kind) {
      const std::string file = m_sounds.TauntSoundFile(seat, kind);
      if (!file.empty()) m_sounds.PlayFileSync(file);
    }
  SetPreviewing(false, "");
}

void frmSounds::ToggleAll() {
  // The button's caption decides the direction, and is swapped for the opposite action.
  const bool enable = m_all->text() == QString::fromUtf8(kEnableAll);
  m_all->setText(QString::fromUtf8(enable ? kDisableAll : kEnableAll));
  // `m_switchingAll` lets `SwitchSlot` mark the boxes but keeps it from previewing each slot.
  m_switchingAll = true;
  m_music->setChecked(enable);
  for (QCheckBox* check : m_switches) check->setChecked(enable);
  m_switchingAll = false;
  UpdateEnabled();
}

void frmSounds::Reset() {
  m_sounds.ResetOptions();
  PlaybackMode mode;
  // After the reset, playback uses DirectSound when it is available and asynchronous MCI sounds
  // otherwise.
  if (m_sounds.DirectXAvailable())
    mode.m_flgUseDirectSound = true;
  else
    mode.m_flgUseMCIAsyncSounds = true;
  m_sounds.ChangeMode(mode);
  FillControls();
}

void frmSounds::Ok() {
  ApplyBoxes();
  // When the buffers cannot be loaded, the window stays open and is refilled so the slots switched
  // off show.
  const bool ready = m_sounds.LoadSoundBuffers(false);
  if (!ready) {
    // The slots that could not be prepared are switched off now: the user sees which.
    FillControls();
    return;
  }
  m_sounds.StoreStartupSound();
  m_sounds.StorePlayback();
  accept();
}

void frmSounds::Cancel() {
  // Hiding first ends any running preview loop; the options are restored only when no preview was
  // running.
  const bool previewing = m_previewing;
  hide();
  if (!previewing) m_opts.SetOptsString(m_rememberedOptions);
  QDialog::reject();
}

// Escape and the close box go through `Cancel`, so they restore the options too.
void frmSounds::reject() { Cancel(); }

void ShowSoundSettings(SoundManager& sounds, clsOpts& opts, Host& host, QWidget* parent) {
  frmSounds window(sounds, opts, host, parent);
  // The window runs modally; its help button opens the start help topic.
  QObject::connect(&window, &frmSounds::helpRequested, [&host] { OpenHelp(host, HelpTopic::Start); });
  window.ShowSettings();
  window.exec();
}

}  // namespace fh
