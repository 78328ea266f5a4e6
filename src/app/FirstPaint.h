#pragma once
// Timing the start: a window that ends the process as soon as it has been
// painted once. The startup benchmark sets FH_EXIT_AT_FIRST_PAINT for the
// program and measures the whole process, from its start to that paint.
#include <QWidget>

namespace fh {

// The environment variable that asks for it.
inline constexpr const char* kExitAtFirstPaintVariable = "FH_EXIT_AT_FIRST_PAINT";

// Ends the process right after `window`'s first paint (a timing run keeps
// nothing: no settings are written and no game is saved).
void EndAtFirstPaint(QWidget& window);

}  // namespace fh
