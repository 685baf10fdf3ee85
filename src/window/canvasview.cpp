#include "window/canvasview.h"

#include <QPaintEvent>
#include <QPainter>

namespace tarvex {

CanvasView::CanvasView(const Canvas& canvas, QWidget* parent) : QFrame(parent), canvas_(canvas) {
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor::fromRgb(canvas.back()));
  setPalette(p);
}

void CanvasView::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  const QRect inside = contentsRect();
  painter.setClipRect(inside & event->rect());
  // Only the exposed part: the largest build's picture is far bigger than the window.
  const QRect target = inside & event->rect();
  painter.drawImage(target, canvas_.image(), target.translated(-inside.topLeft()));
}

}  // namespace tarvex
