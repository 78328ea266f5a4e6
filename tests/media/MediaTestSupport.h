#pragma once
// Helpers of the media tests: a window-system application for picture
// decoders, the painted art set of this build, small pictures to write.
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <filesystem>
#include <string>

#include "support/QtTestApplication.h"

namespace fh::test {

// The picture decoders need a window-system application for the whole run.
inline auto* const kGuiApplication =
    ::testing::AddGlobalTestEnvironment(new QtTestApplication<QGuiApplication>("test_media"));

// The build folder, where the art generator paints the program's pictures
// (the test program lies in its "tests" folder).
inline std::filesystem::path ArtFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

// Writes a small picture (PNG data, whatever the extension).
inline void WritePicture(const std::filesystem::path& file, int width = 8, int height = 8,
                         QColor color = QColor(10, 200, 30)) {
  std::filesystem::create_directories(file.parent_path());
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(color);
  image.save(QString::fromStdString(file.string()), "PNG");
}

}  // namespace fh::test
