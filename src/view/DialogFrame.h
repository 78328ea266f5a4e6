#pragma once
// The skinned frame every dialog window draws for itself: a background,
// edges, the title in the top edge, the close box and the crown icon, drop
// shadows under the controls and brass buttons. `SkinnedDialog` is a frameless
// dialog that paints it and handles the close box and dragging by the top edge.
#include <QDialog>
#include <QImage>
#include <QPoint>

#include "media/Pictures.h"

namespace fh {

class BrassButtons;
class SkinManager;
class clsWin32;

struct DialogPictures {
  PictureSlot back{"picDialogBack", MaskRule::None};
  PictureSlot top{"picDialogTop", MaskRule::None};
  PictureSlot left{"picDialogLeft", MaskRule::None};
  PictureSlot right{"picDialogRight", MaskRule::None};
  PictureSlot bottom{"picDialogBottom", MaskRule::None};
  PictureSlot bottomRight{"picDialogBottomRight", MaskRule::Black};
  PictureSlot close{"picDialogClose", MaskRule::None};
  PictureSlot crown{"picCrown", MaskRule::TopLeft};
  bool loaded = false;
};

// Loads the frame's pictures through the skin (150 % variants allowed).
void LoadDialogPictures(SkinManager& skins, DialogPictures& pictures);

// What a dialog's frame needs to be drawn.
struct DialogLook {
  const DialogPictures* pictures = nullptr;
  const clsWin32* win32 = nullptr;
  const BrassButtons* buttons = nullptr;
};

// Paints a dialog's frame onto `surface` (the window's inner size): the
// caption is the window's title; a window without one shows the lower half
// of the top edge.
void DrawDialogFrame(QImage& surface, const QWidget& window, const DialogLook& look, bool withShadows);

// The close area of a dialog's frame: a press there closes the window.
bool InDialogCloseArea(const QWidget& window, const DialogLook& look, const QPoint& at);

class SkinnedDialog : public QDialog {
  Q_OBJECT
 public:
  SkinnedDialog(const DialogLook& look, QWidget* parent = nullptr);

  // The frame's edge widths, for laying out the contents.
  int LeftEdge() const;
  int RightEdge() const;
  int TopEdge() const;
  int BottomEdge() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

  DialogLook m_look;

 private:
  bool m_dragging = false;
  QPoint m_dragFrom;
};

}  // namespace fh
