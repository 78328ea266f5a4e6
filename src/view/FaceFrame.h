#pragma once
// A character's face in the face frame, as the chooser and the editor show
// the character being chosen or edited: the frame picture, the face inside
// it and the name across the frame below the face.
#include <QImage>
#include <QString>

namespace fh {

// Where the face sits inside the frame, and the top of the name line.
inline constexpr int kFaceInset = 8;
inline constexpr int kFrameNameTop = 110;

// Draws onto `dest` with the frame's top left at (x, y); a null face leaves
// the frame empty.
void DrawFaceFrame(QImage& dest, int x, int y, const QImage& frame, const QImage& face, const QString& name);

}  // namespace fh
