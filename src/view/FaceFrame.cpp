#include "view/FaceFrame.h"

#include <QPainter>

#include "view/Raster.h"
#include "view/ViewScale.h"

namespace fh {
namespace {
constexpr double kNamePoints = 10;
}  // namespace

void DrawFaceFrame(QImage& dest, int x, int y, const QImage& frame, const QImage& face, const QString& name) {
  if (!frame.isNull()) BlitPicture(dest, frame, x, y);
  if (!face.isNull()) BlitPicture(dest, face, x + kFaceInset, y + kFaceInset);
  QPainter painter(&dest);
  const QFont font = TableFont("Arial", kNamePoints, true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  // Without a frame, the name is centred over the face plus its inset on both sides: a 100-wide
  // face gives 116. The name is drawn even when both pictures are null.
  const int width = frame.isNull() ? face.width() + 2 * kFaceInset : frame.width();
  painter.drawText(QRect(x, y + kFrameNameTop, width, QFontMetrics(font).height()), Qt::AlignHCenter | Qt::TextSingleLine,
                   name);
}

}  // namespace fh
