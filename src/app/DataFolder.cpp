#include "app/DataFolder.h"

#include <QImageReader>
#include <QPixmap>

namespace fh {

namespace {

// Every data folder, built or installed, holds the table's core picture.
bool HoldsProgramData(const std::filesystem::path& folder) {
  std::error_code ec;
  return std::filesystem::is_regular_file(folder / "Images" / "BrassFrame.gif", ec);
}

}  // namespace

ProgramData FindProgramData(const std::filesystem::path& programFolder,
                            const std::filesystem::path& relativeInstallFolder) {
  if (HoldsProgramData(programFolder) || relativeInstallFolder.empty()) return {programFolder, false};
  const std::filesystem::path installed = (programFolder / relativeInstallFolder).lexically_normal();
  if (HoldsProgramData(installed)) return {installed, true};
  return {programFolder, false};
}

QIcon ProgramIcon(const std::filesystem::path& dataFolder) {
  // The icon file holds PNG data under its traditional ".ico" name.
  QImageReader reader(QString::fromStdString((dataFolder / "Images" / "IconVX.ico").string()));
  reader.setDecideFormatFromContent(true);
  const QImage image = reader.read();
  return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

}  // namespace fh
