// CanvasView: a widget that shows a canvas's picture and nothing else.
#pragma once

#include <QFrame>

#include "canvas/canvas.h"

namespace tarvex {

// Shows `canvas` inside the frame; the picture is drawn into the canvas by the program, never here.
class CanvasView : public QFrame {
  Q_OBJECT
 public:
  CanvasView(const Canvas& canvas, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Canvas& canvas_;
};

}  // namespace tarvex
