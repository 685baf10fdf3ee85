// Canvas: a W x H pixel picture that keeps its image, with fast lines and boxes.
#pragma once

#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvex {

// A colour as the canvas stores it: 0xffRRGGBB.
using Rgb = uint32_t;
constexpr Rgb rgb(int r, int g, int b) { return 0xff000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b); }
constexpr Rgb kWhite = rgb(255, 255, 255);
constexpr Rgb kBlack = rgb(0, 0, 0);

// A picture of W x H pixels, origin top-left, y down. End points are pixel positions given as
// doubles; each is taken as a single-precision value and rounded to the nearest pixel (halves
// up), and both end pixels are set. Anything outside the picture is clipped away; an end that is
// not finite draws nothing.
class Canvas {
 public:
  Canvas(int width, int height, Rgb back = kWhite);

  int width() const { return width_; }
  int height() const { return height_; }
  Rgb pixel(int x, int y) const { return reinterpret_cast<const Rgb*>(image_.constScanLine(y))[x]; }
  const QImage& image() const { return image_; }
  // Counts every change of the picture, so a view can tell when to repaint.
  uint64_t generation() const { return generation_; }

  void line(double x1, double y1, double x2, double y2, Rgb color);
  // The pixel an end point within 1e7 of the origin lands on when no clip moves it: single
  // precision first, then the nearest whole pixel, halves up.
  static int pixelOf(double v) { return nearestPixel(double(float(v))); }
  // A line between ends already rounded to pixels, each at most one pixel outside the picture:
  // what `line` draws for ends that need no clip, a repeat of the line before skipped alike.
  void pixelLine(int ax, int ay, int bx, int by, Rgb color);
  // A filled box between a corner and the opposite corner, both included.
  void box(double x1, double y1, double x2, double y2, Rgb color);
  // Pixels left..right of rows top..bottom (both included, clipped to the picture) in one colour.
  void fillRows(int left, int top, int right, int bottom, Rgb color);
  // Clears the picture to the back colour.
  void clear();
  Rgb back() const { return back_; }
  void setBack(Rgb back) { back_ = back; }

  // Replaces the picture with the BMP file at `path` (drawn from the top-left; where it is smaller
  // the rest is the back colour). A file that cannot be read as a BMP throws File naming `shown`.
  void loadBmp(const std::string& path, const std::string& shown);
  // Writes the whole W x H picture as a BMP file, whole or not at all; failure throws File.
  void saveBmp(const std::string& path, const std::string& shown) const;

  // While a Batch lives, the lines given to the canvas are decided and counted at once but drawn
  // when it ends, band of rows by band of rows: a large picture is then written a cache-sized
  // piece at a time instead of a new row for every pixel of a steep line. Each pixel still gets
  // the same lines in the same order, so the picture is the same. Fills of rows wait alike; any
  // other change of the picture draws what is waiting first. The picture must not be read while
  // it lives.
  class Batch {
   public:
    // With batches off every line is drawn when given: the plain way, kept to hold batches against.
    static void setEnabled(bool on) { enabled_ = on; }

    explicit Batch(Canvas& canvas);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Canvas& canvas_;
    bool outer_;  // false inside another batch of the same canvas, which does the drawing
    static inline bool enabled_ = true;
  };

 private:
  // floor(v + 0.5) for |v| < 2^31, without a library call: truncate, then step down below zero.
  static int nearestPixel(double v) {
    const double t = v + 0.5;
    const int i = int(t);
    return i - (t < double(i));
  }
  void changed() {
    ++generation_;
    lastValid_ = false;
  }
  // Keeps a line for the end of the batch.
  void batch(int ax, int ay, int bx, int by, Rgb color);
  // Draws the lines waiting in a batch, band by band, and forgets them.
  void drawBatched();
  // A line waiting in a batch, small so that the many of a large pass stay in a core's cache: its
  // first pixel, extents, the steps of it within the picture's columns, and the reciprocal its
  // closed form steps with. Or a fill of columns from..to of the rows it reaches.
  struct Batched {
    int32_t first;  // index of the first pixel; may lie in the margin
    int16_t major, minor, from, to, ay;
    int8_t sx, sy;
    bool xMajor, fill;
    Rgb color;
    uint64_t reciprocal;
  };
  bool batching_ = false;
  std::vector<Batched> batched_;
  std::vector<std::pair<int, int>> batchedRows_;  // the rows each of them reaches, top and bottom
  QImage image_;
  int width_, height_;
  qsizetype stride_;     // pixels from one row to the next
  double floatSpacing_;  // at least the gap between two floats anywhere up to the margin
  Rgb back_;
  uint64_t generation_ = 0;
  // A ruled fill draws the same pixel line over and over: a repeat of the last line is skipped.
  bool lastValid_ = false;
  int lastX1_ = 0, lastY1_ = 0, lastX2_ = 0, lastY2_ = 0;
  Rgb lastColor_ = 0;
  // Around each end of the last line, the doubles that surely land on its pixel without a clip
  // (x1, y1, x2, y2: from <= v < to), so that most repeats are told without rounding anything.
  double repeatFrom_[4] = {}, repeatTo_[4] = {};
};

}  // namespace tarvex
