#include "canvas/canvas.h"

#include <QImageReader>
#include <QPainter>
#include <QSaveFile>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <new>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "canvas/linesteps.h"
#include "core/errors.h"

namespace tarvex {

using linesteps::kMaxDirect;

namespace {

// Far beyond any picture, near enough that a float keeps whole pixels exact.
constexpr double kGuard = 1e7;

}  // namespace

bool clipSegment(double& x1, double& y1, double& x2, double& y2, double xlo, double ylo, double xhi, double yhi) {
  double t0 = 0, t1 = 1;
  int edge0 = -1, edge1 = -1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - xlo, xhi - x1, y1 - ylo, yhi - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
    } else {
      const double t = q[i] / p[i];
      if (p[i] < 0) {
        if (t > t1) return false;
        if (t > t0) t0 = t, edge0 = i;
      } else {
        if (t < t0) return false;
        if (t < t1) t1 = t, edge1 = i;
      }
    }
  }
  const double edges[4] = {xlo, xhi, ylo, yhi};
  auto cut = [&](double t, int edge, double& x, double& y) {
    x = edge < 2 ? edges[edge] : x1 + t * dx;
    y = edge < 2 ? y1 + t * dy : edges[edge];
  };
  double ax = x1, ay = y1;
  if (edge0 >= 0) cut(t0, edge0, ax, ay);
  if (edge1 >= 0) cut(t1, edge1, x2, y2);
  x1 = ax, y1 = ay;
  return true;
}

LineSink::LineSink(int width, int height)
    : width_(width),
      height_(height),
      // Twice the spacing of floats below 2^k, for pixels up to 2^k - 2.
      floatSpacing_(std::ldexp(1.0, int(std::bit_width(unsigned(std::max(width, height) + 2))) - 23)) {}

void LineSink::line(double x1, double y1, double x2, double y2, Rgb color) {
  // A repeat lies within a pixel of the line before at its first end: the ranges are made only
  // for a line that may be one.
  if (lastValid_ && color == last_.color && std::abs(x1 - last_.ax) < 1.0) {
    if (!rangesMade_) makeRanges();
    if (x1 >= repeatFrom_[0] && x1 < repeatTo_[0] && y1 >= repeatFrom_[1] && y1 < repeatTo_[1] &&
        x2 >= repeatFrom_[2] && x2 < repeatTo_[2] && y2 >= repeatFrom_[3] && y2 < repeatTo_[3])
      return;
  }
  const double w = width_, h = height_;
  // Most lines lie within the margin: their ends need neither the guard nor a clip, and a double
  // inside it stays inside once taken to single precision. NaN fails these tests, made all at once
  // (& rather than &&) so that they cost one branch.
  if ((x1 >= -1.0) & (x1 <= w) & (y1 >= -1.0) & (y1 <= h) & (x2 >= -1.0) & (x2 <= w) & (y2 >= -1.0) & (y2 <= h)) {
    // There v + 2.5 is positive, and its whole part is floor(v + 0.5) + 2: a float lies too far
    // from a half for the sum to round across a whole number. Cutting the fraction off then
    // rounds without a test.
    auto pixel = [](double v) { return int(double(float(v)) + 2.5) - 2; };
    pixelLine(pixel(x1), pixel(y1), pixel(x2), pixel(y2), color);
    return;
  }
  if (!(std::abs(x1) <= kGuard && std::abs(y1) <= kGuard && std::abs(x2) <= kGuard && std::abs(y2) <= kGuard)) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
    // Halved, so that the distance between two ends near the double range cannot overflow.
    double hx1 = x1 * 0.5, hy1 = y1 * 0.5, hx2 = x2 * 0.5, hy2 = y2 * 0.5;
    if (!clipSegment(hx1, hy1, hx2, hy2, -kGuard / 2, -kGuard / 2, kGuard / 2, kGuard / 2)) return;
    x1 = hx1 * 2, y1 = hy1 * 2, x2 = hx2 * 2, y2 = hy2 * 2;
  }
  // The ends as the picture takes them: single precision, then the nearest pixel.
  x1 = float(x1), y1 = float(y1), x2 = float(x2), y2 = float(y2);
  // Clip to a margin just outside the picture so that rounding never loses an edge pixel. Ends
  // inside the margin stay as they are.
  auto inMargin = [&](double x, double y) { return x >= -1.0 && x <= w && y >= -1.0 && y <= h; };
  if (!(inMargin(x1, y1) && inMargin(x2, y2)) && !clipSegment(x1, y1, x2, y2, -1.0, -1.0, w, h)) return;
  pixelLine(nearestPixel(x1), nearestPixel(y1), nearestPixel(x2), nearestPixel(y2), color);
}

std::optional<LineSink::PixelEnds> LineSink::lineBefore() const {
  return lastValid_ ? std::optional(last_) : std::nullopt;
}

void LineSink::makeRanges() {
  // A double at or above p - 0.5 stays there in single precision, and one below p + 0.5 by more
  // than the spacing of floats there stays below it: all between round to p. Kept within the
  // margin, where nothing is clipped.
  const int ends[4] = {last_.ax, last_.ay, last_.bx, last_.by};
  for (int k = 0; k < 4; ++k) {
    repeatFrom_[k] = std::max(ends[k] - 0.5, -1.0);
    repeatTo_[k] = std::min(ends[k] + 0.5 - floatSpacing_, double(k % 2 ? height_ : width_));
  }
  rangesMade_ = true;
}

Canvas::Canvas(int width, int height, Rgb back)
    : LineSink(width, height),
      image_(width, height, QImage::Format_RGB32),
      stride_(image_.bytesPerLine() / qsizetype(sizeof(Rgb))),
      back_(back) {
  image_.fill(back_);
  // A line drawn without a clip has its ends within the margin: at most w + 1 or h + 1 steps.
  reciprocals_.resize(size_t(std::min(std::max(width, height) + 2, kMaxDirect)));
  for (size_t major = 0; major < reciprocals_.size(); ++major)
    reciprocals_[major] = linesteps::reciprocalOf(int(major));
}

Rgb* Canvas::ownPixels() {
  // A picture still shared with a copy handed out is copied here rather than by the image, which
  // would be left empty if memory ran short.
  if (!image_.isDetached()) {
    QImage own = image_.copy();
    if (own.isNull()) throw std::bad_alloc();
    image_.swap(own);
  }
  return pixels_.at = reinterpret_cast<Rgb*>(image_.bits());
}

void Canvas::take(const PixelEnds& l) {
  if (batching_) {
    keepLine(l);
    return;
  }
  ++generation_;
  const auto [ax, ay, bx, by, color] = l;
  const int w = width_, h = height_;
  const int dx = std::abs(bx - ax), dy = std::abs(by - ay);
  const int sx = ax < bx ? 1 : -1, sy = ay < by ? 1 : -1;
  Rgb* const bits = pixels();
  const bool inside = unsigned(ax) < unsigned(w) && unsigned(bx) < unsigned(w) && unsigned(ay) < unsigned(h) &&
                      unsigned(by) < unsigned(h);
  if (!inside || std::max(dx, dy) >= kMaxDirect) {
    // A line through the margin: the steps one by one, each pixel tested.
    int x = ax, y = ay, err = dx - dy;
    for (;;) {
      if (unsigned(x) < unsigned(w) && unsigned(y) < unsigned(h)) bits[y * stride_ + x] = color;
      if (x == bx && y == by) break;
      const int e2 = 2 * err;
      if (e2 >= -dy) err -= dy, x += sx;
      if (e2 <= dx) err += dx, y += sy;
    }
    return;
  }
  const int major = std::max(dx, dy), minor = std::min(dx, dy);
  const qsizetype stepX = sx, stepY = sy * stride_;
  linesteps::drawSteps(bits, ay * stride_ + ax, dx >= dy ? stepX : stepY, dx >= dy ? stepY : stepX, major, minor,
                       reciprocals_[size_t(major)], 0, major, color, true);
}

void Canvas::box(double x1, double y1, double x2, double y2, Rgb color) {
  drawBatched();
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  auto clampPixel = [](double v, int n) { return int(std::clamp<double>(std::floor(float(v) + 0.5), -1, n)); };
  int left = clampPixel(std::min(x1, x2), width()), right = clampPixel(std::max(x1, x2), width());
  int top = clampPixel(std::min(y1, y2), height()), bottom = clampPixel(std::max(y1, y2), height());
  left = std::max(left, 0), top = std::max(top, 0);
  right = std::min(right, width() - 1), bottom = std::min(bottom, height() - 1);
  Rgb* const bits = pixels();
  for (int y = top; y <= bottom; ++y) {
    Rgb* row = bits + y * stride_;
    std::fill(row + left, row + right + 1, color);
  }
  changed();
}

void Canvas::fillRows(int left, int top, int right, int bottom, Rgb color) {
  left = std::max(left, 0), top = std::max(top, 0);
  right = std::min(right, width() - 1), bottom = std::min(bottom, height() - 1);
  if (batching_) {
    keepFill(left, top, right, bottom, color);
    return;
  }
  // An area larger than the caches hold is written straight to memory, skipping the read of
  // every line of it first; a smaller one stays in the cache for what is drawn next.
  const bool large = left <= right && top <= bottom && int64_t(right - left + 1) * (bottom - top + 1) >= (1 << 22);
  Rgb* const bits = pixels();
  for (int y = top; y <= bottom && left <= right; ++y) {
    Rgb* p = bits + y * stride_ + left;
    Rgb* const end = p + (right - left + 1);
#if defined(__SSE2__)
    if (large) {
      for (; p < end && reinterpret_cast<uintptr_t>(p) % 16 != 0; ++p) *p = color;
      const __m128i four = _mm_set1_epi32(int(color));
      for (; end - p >= 4; p += 4) _mm_stream_si128(reinterpret_cast<__m128i*>(p), four);
    }
#endif
    std::fill(p, end, color);
  }
#if defined(__SSE2__)
  if (large) _mm_sfence();
#endif
  changed();
}

void Canvas::clear() {
  drawBatched();
  pixels();  // the picture's own before it is filled
  image_.fill(back_);
  pixels_.at = nullptr;
  changed();
}

void Canvas::loadBmp(const std::string& path, const std::string& shown) {
  drawBatched();
  QImageReader reader(QString::fromStdString(path), "BMP");
  QImage picture = reader.read();
  if (picture.isNull()) fail(ErrorKind::File, "Cannot read " + shown + ": " + reader.errorString().toStdString());
  pixels();
  image_.fill(back_);
  QPainter painter(&image_);
  painter.drawImage(0, 0, picture);
  painter.end();
  pixels_.at = nullptr;
  changed();
}

void Canvas::saveBmp(const std::string& path, const std::string& shown) const {
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly) || !image_.save(&file, "BMP") || !file.commit())
    fail(ErrorKind::File, "Cannot write " + shown + ": " + file.errorString().toStdString());
}

}  // namespace tarvex
