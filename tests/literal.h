// The plain forms of the canvas line and the ruled fill, kept to hold the fast ones against: a
// line call decided and drawn step by step, and the fill loop that hands the canvas every line.
#pragma once

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "canvas/canvas.h"

namespace tarvex::literal {

// A picture that draws lines exactly as the canvas does, one decision at a time (the clip is the
// canvas's own: no fast path replaced it).
class LineCanvas {
 public:
  LineCanvas(int width, int height, Rgb back) : image_(width, height, QImage::Format_RGB32) { image_.fill(back); }
  const QImage& image() const { return image_; }
  // Lines drawn, repeats of the line before not counted.
  uint64_t drawn() const { return drawn_; }

  void line(double x1, double y1, double x2, double y2, Rgb color) {
    const int w = image_.width(), h = image_.height();
    if (!(std::abs(x1) <= kGuard && std::abs(y1) <= kGuard && std::abs(x2) <= kGuard && std::abs(y2) <= kGuard)) {
      if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
      double hx1 = x1 * 0.5, hy1 = y1 * 0.5, hx2 = x2 * 0.5, hy2 = y2 * 0.5;
      if (!clipSegment(hx1, hy1, hx2, hy2, -kGuard / 2, -kGuard / 2, kGuard / 2, kGuard / 2)) return;
      x1 = hx1 * 2, y1 = hy1 * 2, x2 = hx2 * 2, y2 = hy2 * 2;
    }
    x1 = float(x1), y1 = float(y1), x2 = float(x2), y2 = float(y2);
    auto inMargin = [&](double x, double y) { return x >= -1.0 && x <= w && y >= -1.0 && y <= h; };
    if (!(inMargin(x1, y1) && inMargin(x2, y2)) && !clipSegment(x1, y1, x2, y2, -1.0, -1.0, w, h)) return;
    const int ax = nearestPixel(x1), ay = nearestPixel(y1), bx = nearestPixel(x2), by = nearestPixel(y2);
    if (lastValid_ && ax == lastX1_ && ay == lastY1_ && bx == lastX2_ && by == lastY2_ && color == lastColor_) return;
    ++drawn_;
    lastValid_ = true;
    lastX1_ = ax, lastY1_ = ay, lastX2_ = bx, lastY2_ = by, lastColor_ = color;

    const int dx = std::abs(bx - ax), dy = -std::abs(by - ay);
    const int sx = ax < bx ? 1 : -1, sy = ay < by ? 1 : -1;
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    const int major = std::max(dx, -dy), minor = std::min(dx, -dy);
    const bool inside = ax >= 0 && ax < w && bx >= 0 && bx < w && ay >= 0 && ay < h && by >= 0 && by < h;
    if (!inside || major >= kMaxDirect) {
      int x = ax, y = ay, err = dx + dy;
      for (;;) {
        if (x >= 0 && x < w && y >= 0 && y < h) reinterpret_cast<Rgb*>(bits + y * stride)[x] = color;
        if (x == bx && y == by) break;
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x += sx;
        if (e2 <= dx) err += dx, y += sy;
      }
      return;
    }
    Rgb* p = reinterpret_cast<Rgb*>(bits + ay * stride) + ax;
    const qsizetype stepX = sx, stepY = sy * (stride / qsizetype(sizeof(Rgb)));
    const qsizetype along = dx >= -dy ? stepX : stepY, across = dx >= -dy ? stepY : stepX;
    if (major == 0) {
      *p = color;
      return;
    }
    const uint64_t reciprocal = ((uint64_t(1) << kReciprocalBits) + 2 * major - 1) / (2 * major);
    uint64_t moved = uint64_t(major) * reciprocal;
    const uint64_t step = uint64_t(2 * minor) * reciprocal;
    for (int i = 0; i <= major; ++i) {
      p[i * along + qsizetype(moved >> kReciprocalBits) * across] = color;
      moved += step;
    }
  }

 private:
  static constexpr double kGuard = 1e7;
  static constexpr int kReciprocalBits = 46;
  static constexpr int kMaxDirect = 16384;

  static int nearestPixel(double v) { return static_cast<int>(std::floor(v + 0.5)); }

  QImage image_;
  uint64_t drawn_ = 0;
  bool lastValid_ = false;
  int lastX1_ = 0, lastY1_ = 0, lastX2_ = 0, lastY2_ = 0;
  Rgb lastColor_ = 0;
};

// The screen positions of a family's two edges: t1 -> t2 and b1 -> b2.
struct FamilyEnds {
  double xt1, yt1, xt2, yt2, xb1, yb1, xb2, yb2;
};

// The ruled fill: lines i = 0..n from the point at i/n along edge T to the point at i/n along
// edge B, every one handed to `line`.
template <typename Line>
void rulelines(const FamilyEnds& e, double n, Rgb colour, Line&& line) {
  for (double i = 0; i <= n; i += 1) {
    const double f = i / n;
    line(e.xt1 + (e.xt2 - e.xt1) * f, e.yt1 + (e.yt2 - e.yt1) * f, e.xb1 + (e.xb2 - e.xb1) * f,
         e.yb1 + (e.yb2 - e.yb1) * f, colour);
  }
}

}  // namespace tarvex::literal
