// The art generator: paints the program's own pictures into a folder, under
// the names the table looks for.
//
//   artgen <folder> [<application id>]
//
// With an application id it also paints the desktop's icons under that name.
#include <QGuiApplication>
#include <cstdio>

#include "Art.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: artgen <output folder> [<application id>]\n");
    return 2;
  }
  // Without the fonts Qt would paint the labels as nothing, silently.
  if (!art::FontsAvailable()) {
    std::fprintf(stderr, "artgen: the DejaVu fonts (package fonts-dejavu-core) are not installed\n");
    return 1;
  }
  art::Output out(QString::fromLocal8Bit(argv[1]));
  art::MakeCards(out);
  art::MakeTables(out);
  art::MakeFaces(out);
  art::MakeTableImages(out);
  art::MakeMenus(out);
  if (argc == 3) art::MakeDesktopIcons(out, QString::fromLocal8Bit(argv[2]));
  if (out.Failed()) return 1;
  std::printf("artgen: %d pictures written\n", out.Written());
  return 0;
}
