// The yardstick for the program's start: a bare Qt window of the table's
// default size that ends its process once it has been painted, as the
// program does under FH_EXIT_AT_FIRST_PAINT.
#include <QApplication>
#include <QWidget>

#include "app/FirstPaint.h"

namespace {
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(kWidth, kHeight);
  fh::EndAtFirstPaint(window);
  window.show();
  return application.exec();
}
