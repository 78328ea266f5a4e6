/*
 * Implements the Qt host. The clock, the event pump and the dialogs act on Qt directly, while
 * view, animation and sound calls go to the attached HostWindow and HostSounds and do nothing
 * while none is attached. Dialogs are parented to the attached widget, and the QPointer holding it
 * becomes null when that widget is destroyed. PumpEvents is also where settings reach the disk,
 * since the store is flushed after each pass of the event loop. Free helpers build the folders,
 * parse /proc/meminfo and turn file filters into Qt's form.
 */
#include "platform/qt/QtHost.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>
#include <sstream>
#include <thread>

#include "platform/core/Files.h"
#include "platform/core/TextUtil.h"
#include "platform/qt/TextPrinter.h"

namespace fh {

Paths MakeProgramFolders(const std::filesystem::path& installFolder, bool installedSystemWide) {
  Paths paths;
  paths.installFolder = installFolder;
  paths.installedSystemWide = installedSystemWide;
  paths.desktopFolder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation).toStdString();
  paths.homeFolder = QDir::homePath().toStdString();
  paths.userDataFolder =
      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
  // The user data folder is created only when it is the folder chosen for writing; a failure to
  // create it is ignored through `ec`.
  if (paths.WritableFolder() == paths.userDataFolder && !paths.userDataFolder.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(paths.userDataFolder, ec);
  }
  return paths;
}

MemoryFigures ParseMemInfo(const std::string& text) {
  MemoryFigures figures;
  std::uint64_t freeKb = 0, availableKb = 0;
  bool hasAvailable = false;
  std::istringstream in(text);
  std::string name;
  std::uint64_t kb = 0;
  // Each line reads as a name and a number, e.g. "MemAvailable:  2048 kB" gives 2048, stored as
  // 2097152 bytes; the loop stops at the first line that does not parse this way.
  while (in >> name >> kb) {
    if (name == "MemTotal:") figures.totalPhysical = kb * 1024;
    else if (name == "MemFree:") freeKb = kb;
    else if (name == "MemAvailable:") availableKb = kb, hasAvailable = true;
    else if (name == "SwapFree:") figures.availablePageFile = kb * 1024;
    // Skips the rest of the line, so the next read starts at the next name.
    in.ignore(1 << 12, '\n');  // the unit
  }
  // Older kernels have no MemAvailable; free memory is the closest figure.
  figures.availablePhysical = (hasAvailable ? availableKb : freeKb) * 1024;
  return figures;
}

QString ToQtNameFilter(const std::string& filter) {
  std::string qt = ReplaceAll(filter, "*.*", "*");
  // Only the part from the last '(' on is changed, so a ';' in the label survives: "Text files
  // (*.txt;*.doc)" becomes "Text files (*.txt *.doc)", and "All (*.*)" becomes "All (*)". Without
  // a '(' the whole text is changed.
  const size_t patterns = qt.rfind('(');
  for (size_t i = patterns == std::string::npos ? 0 : patterns; i < qt.size(); ++i)
    if (qt[i] == ';') qt[i] = ' ';
  return QString::fromStdString(qt);
}

QtHost::QtHost(std::unique_ptr<SettingsStore> settings, Paths folders)
    : m_settings(std::move(settings)),
      m_folders(std::move(folders)),
      m_start(std::chrono::steady_clock::now()) {}

// Milliseconds since the host was built, on the steady clock, so changes to the wall clock do not
// make it jump or run back.
long QtHost::TickCount() {
  return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::steady_clock::now() - m_start)
                               .count());
}

void QtHost::Sleep(int milliseconds) {
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void QtHost::PumpEvents() {
  // Order: the window's events first, then the sound player's follow-up, then one settings write
  // for everything changed in this pass, and finally a yield to other threads.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (m_sounds) m_sounds->AfterEvents();
  // What the last stretch of work changed goes to disk in one write.
  m_settings->Flush();
  std::this_thread::yield();
}

int QtHost::ShowMessage(const std::string& text, int buttons, const std::string& caption) {
  QMessageBox box(m_widget);
  box.setWindowTitle(QString::fromStdString(caption.empty() ? kProgramTitle : caption));
  box.setText(QString::fromStdString(text));
  // An unknown `buttons` value gets a lone OK button. The escape button is set each time so that
  // Escape or closing the box gives Cancel, No or OK, never an answer the box does not show.
  switch (buttons) {
    case kButtonsOkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
    case kButtonsYesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
    case kButtonsYesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setEscapeButton(QMessageBox::No);
      break;
    default:
      box.setStandardButtons(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Ok);
      break;
  }
  switch (box.exec()) {
    case QMessageBox::Cancel: return kAnswerCancel;
    case QMessageBox::Yes: return kAnswerYes;
    case QMessageBox::No: return kAnswerNo;
    // OK, and any result not matched above, answers kAnswerOk.
    default: return kAnswerOk;
  }
}

std::string QtHost::InputBox(const std::string& prompt, const std::string& title,
                             const std::string& defaultText) {
  bool ok = false;
  QString answer = QInputDialog::getText(
      m_widget, QString::fromStdString(title.empty() ? kProgramTitle : title),
      QString::fromStdString(prompt), QLineEdit::Normal, QString::fromStdString(defaultText), &ok);
  // A cancelled input box answers an empty text.
  return ok ? answer.toStdString() : std::string();
}

std::string QtHost::ShowFileDialog(const FileDialogRequest& request) {
  QFileDialog dialog(m_widget, QString::fromStdString(request.title));
  // Qt's own chooser is used rather than the platform's, so the converted name filters behave the
  // same everywhere.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setAcceptMode(request.forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Saving accepts a file that does not exist yet; opening accepts only an existing file.
  dialog.setFileMode(request.forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  QStringList filters;
  for (const std::string& filter : request.filters) filters << ToQtNameFilter(filter);
  dialog.setNameFilters(filters);
  if (!request.folder.empty()) dialog.setDirectory(QString::fromStdString(request.folder.string()));
  if (!request.fileName.empty()) dialog.selectFile(QString::fromStdString(request.fileName));
  // Empty when the dialog was cancelled or nothing was chosen.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first().toStdString();
}

void QtHost::OpenDocument(const std::string& path) {
  const QString text = QString::fromStdString(path);
  // A text containing "://" is opened as a URL, anything else as a local file path.
  QDesktopServices::openUrl(text.contains("://") ? QUrl(text) : QUrl::fromLocalFile(text));
}

void QtHost::SetClipboardText(const std::string& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(QString::fromStdString(text));
}

PrintOutcome QtHost::PrintPages(const PrintJob& job) {
  QPrinter printer(QPrinter::HighResolution);
  // With no printer installed, the printer is set to write a PDF to the job's file; the dialog is
  // still shown so the user can confirm or cancel.
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(job.pdfFile));
  }
  QPrintDialog dialog(&printer, m_widget);
  if (dialog.exec() != QDialog::Accepted) return PrintOutcome::Cancelled;
  // Failed means the dialog was accepted but printing the pages did not succeed.
  return PrintTextPages(job.pages, printer) ? PrintOutcome::Printed : PrintOutcome::Failed;
}

HandScoreAnswer QtHost::ShowHandScore(const HandScoreNotice& notice) {
  // Without a window the hand simply continues, as if the player had chosen Continue.
  return m_window ? m_window->ShowHandScore(notice) : HandScoreAnswer::Continue;
}

void QtHost::ShowWinner(const WinnerNotice& notice) {
  if (m_window)
    m_window->ShowWinner(notice);
  else
    ShowMessage(notice.text + "\r\n\r\n" + notice.record, kButtonsOk, "We have a winner!");
}

MemoryFigures QtHost::Memory() const {
  std::string text;
  // When /proc/meminfo cannot be read, all figures stay at their defaults.
  if (!ReadTextFile("/proc/meminfo", text)) return {};
  return ParseMemInfo(text);
}

int QtHost::ScreenColorDepth() const {
  QScreen* screen = QGuiApplication::primaryScreen();
  // 0 when there is no primary screen, e.g. before the application has one.
  return screen ? screen->depth() : 0;
}

void QtHost::HideMainWindow() {
  // m_widget is a QPointer, so this check also covers a widget that has already been destroyed.
  if (m_widget) m_widget->hide();
}

void QtHost::ShowMainWindowMaximized() {
  if (m_widget) m_widget->showMaximized();
}

void QtHost::RefreshView() {
  // m_window is a plain pointer, unlike m_widget, so a window must be detached before it is
  // destroyed.
  if (m_window) m_window->RefreshView();
}

void QtHost::SetStatusPrompt(const std::string& text) {
  if (m_window) m_window->SetStatusPrompt(text);
}

void QtHost::SetStatbarText(const std::string& text) {
  if (m_window) m_window->SetStatbarText(text);
}

void QtHost::ShowTurnIndicator(int seat) {
  if (m_window) m_window->ShowTurnIndicator(seat);
}

void QtHost::AnimateCardPlay(int seat, int slot, int card) {
  if (m_window) m_window->AnimateCardPlay(seat, slot, card);
}

void QtHost::AnimateTrickToWinner(int winner) {
  if (m_window) m_window->AnimateTrickToWinner(winner);
}

void QtHost::PlaySoundEvent(int slot) {
  if (m_sounds) m_sounds->PlaySoundEvent(slot);
}

void QtHost::ShowTaunt(int kind, int seat) {
  if (m_sounds) m_sounds->ShowTaunt(kind, seat);
}

void QtHost::AttachWindow(QWidget* widget, HostWindow* window) {
  // Widget and window are set together; the widget parents the dialogs and the window receives the
  // notifications.
  m_widget = widget;
  m_window = window;
}

void QtHost::DetachWindow() {
  m_widget = nullptr;
  m_window = nullptr;
}

}  // namespace fh
