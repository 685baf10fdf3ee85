// Canvas: a W x H pixel picture that keeps its image, with fast lines and boxes.
#pragma once

#include <QImage>
#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarvex {

// A colour as the canvas stores it: 0xffRRGGBB.
using Rgb = uint32_t;
constexpr Rgb rgb(int r, int g, int b) { return 0xff000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b); }
constexpr Rgb kWhite = rgb(255, 255, 255);
constexpr Rgb kBlack = rgb(0, 0, 0);

// Liang-Barsky: clips the segment to [lo, hi] on both axes; false when nothing is left. Only an end
// that is cut moves, and it lands exactly on the edge that cut it: far ends lose no precision there.
bool clipSegment(double& x1, double& y1, double& x2, double& y2, double xlo, double ylo, double xhi, double yhi);

// Takes lines one by one as the canvas takes them. End points are pixel positions given as
// doubles; each is taken as a single-precision value and rounded to the nearest pixel (halves
// up). Anything outside the W x H picture is clipped away; an end that is not finite gives
// nothing. A line whose pixels and colour repeat the line before is skipped; the others are
// passed on.
class LineSink {
 public:
  virtual ~LineSink() = default;
  int width() const { return width_; }
  int height() const { return height_; }

  void line(double x1, double y1, double x2, double y2, Rgb color);
  // The pixel an end point within 1e7 of the origin lands on when no clip moves it: single
  // precision first, then the nearest whole pixel, halves up.
  static int pixelOf(double v) { return nearestPixel(double(float(v))); }
  // A line between ends already rounded to pixels, each at most one pixel outside the picture:
  // what `line` gives for ends that need no clip, a repeat of the line before skipped alike.
  void pixelLine(int ax, int ay, int bx, int by, Rgb color) {
    const PixelEnds l{ax, ay, bx, by, color};
    if (lastValid_ && l == last_) return;
    take(l);  // while the line before is still the one before it
    setLineBefore(l);
  }

 protected:
  // A line between pixels, with its colour.
  struct PixelEnds {
    int ax, ay, bx, by;
    Rgb color;
    bool operator==(const PixelEnds&) const = default;
  };
  LineSink(int width, int height);
  // A line that does not repeat the one before.
  virtual void take(const PixelEnds& l) = 0;
  // The line before, if any, for the repeat test.
  std::optional<PixelEnds> lineBefore() const;
  void setLineBefore(const std::optional<PixelEnds>& l) {
    lastValid_ = l.has_value();
    if (l) last_ = *l;
    rangesMade_ = false;
  }

  int width_, height_;

 private:
  // floor(v + 0.5) for |v| < 2^31, without a library call: truncate, then step down below zero.
  static int nearestPixel(double v) {
    const double t = v + 0.5;
    const int i = int(t);
    return i - (t < double(i));
  }
  double floatSpacing_;  // at least the gap between two floats anywhere up to the margin
  bool lastValid_ = false;
  PixelEnds last_{};
  // Around each end of the last line, the doubles that surely land on its pixel without a clip
  // (x1, y1, x2, y2: from <= v < to), so that most repeats are told without rounding anything.
  // Made when first needed.
  void makeRanges();
  bool rangesMade_ = false;
  double repeatFrom_[4] = {}, repeatTo_[4] = {};
};

// A picture of W x H pixels, origin top-left, y down, drawn with lines taken as a LineSink
// takes them (both end pixels set).
class Canvas : public LineSink {
 public:
  Canvas(int width, int height, Rgb back = kWhite);

  Rgb pixel(int x, int y) const { return reinterpret_cast<const Rgb*>(image_.constScanLine(y))[x]; }
  // The picture as it is now, kept so however long it is held: the canvas writes to a picture of
  // its own after. Handed out as a copy (a count of owners, not of pixels), since a reference
  // held would give a later copy the picture the canvas goes on writing into.
  QImage image() const {
    pixels_.at = nullptr;
    return image_;
  }
  // Counts every change of the picture, so a view can tell when to repaint.
  uint64_t generation() const { return generation_; }

  // Lines that `make` hands to the sink it is given, taken as if handed to the canvas itself; at
  // most `most` of them. Inside a batch it runs when the batch is drawn, on any thread and beside
  // others: it must own what it reads; what it throws is thrown where the batch is drawn.
  using LineMaker = std::function<void(LineSink&)>;
  void lines(LineMaker make, size_t most);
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

  // While a Batch lives, the lines given to the canvas wait and are drawn when it ends, band of
  // rows by band of rows: a large picture is then written a cache-sized piece at a time instead of
  // a new row for every pixel of a steep line. The line makers given to `lines` run then, many at
  // once, and the repeats between their lines are told in their order. Each pixel still gets the
  // same lines in the same order, so the picture and its count of changes are the same. Fills of
  // rows wait alike; any other change of the picture draws what is waiting first. The picture
  // and its count must not be read while it lives.
  //
  // Its owner ends it with `finish`. A failure met while what waits is drawn (a line maker's
  // throw, memory running short) is thrown once, by `finish` or by the call that drew mid-batch,
  // as the same failure is thrown by the call that meets it with batches off. Nothing of what
  // waited is then drawn, no maker runs again, and the batch goes on empty, the next line
  // repeating nothing.
  class Batch {
   public:
    // With batches off every line is drawn when given: the plain way, kept to hold batches against.
    static void setEnabled(bool on) { enabled_ = on; }

    explicit Batch(Canvas& canvas);
    // Draws what waits and ends the batch; the last step of its owner's normal path.
    void finish();
    // Only a failure leaves a batch unfinished: what waits is drawn, as it would have been with
    // batches off, and a failure of that drawing goes no further, since the caller hears of the
    // one leaving.
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Canvas& canvas_;
    bool outer_;  // false inside another batch of the same canvas, which does the drawing
    bool finished_ = false;
    int failures_;  // exceptions in flight when it began
    static inline bool enabled_ = true;
  };

 protected:
  void take(const PixelEnds& l) override;

 private:
  class Recorder;
  void changed() {
    ++generation_;
    setLineBefore(std::nullopt);
  }
  // A line, or a fill of rows clipped to the picture, given to the canvas inside a batch: kept for
  // its end.
  void keepLine(const PixelEnds& l);
  void keepFill(int left, int top, int right, int bottom, Rgb color);
  // Draws the lines waiting in a batch, band by band, and forgets them; a failure forgets them
  // undrawn.
  void drawBatched();
  // Runs the line makers waiting in a batch, many at once, each into the store of its thread.
  void runMakers();
  // Draws what waits and leaves batching.
  void endBatch();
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
  // Lines waiting in a batch, as one thread recorded them. A cache line each: the threads beside
  // it grow theirs at every line they keep.
  struct alignas(64) Store {
    std::vector<Batched> batched;
    std::vector<std::pair<int, int>> rows;  // the rows each of them reaches, top and bottom
    // Both or neither, so that the two lists stay in step when memory runs short.
    void keep(const Batched& l, int top, int bottom) {
      batched.push_back(l);
      try {
        rows.emplace_back(top, bottom);
      } catch (...) {
        batched.pop_back();
        throw;
      }
    }
  };
  // A stretch of a batch: the lines of one line maker, or lines and fills given to the canvas
  // itself between makers.
  struct Chunk {
    LineMaker make;      // lines still to be made, or none
    bool fresh = false;  // comes after a fill: its first line repeats nothing
    size_t count = 0;    // lines taken, none a repeat of the one before within the chunk
    PixelEnds first{}, last{};
    int top = INT_MAX, bottom = INT_MIN;  // the rows its lines and fills reach
    size_t store = 0, begin = 0, end = 0;  // where its lines are kept
  };
  // Keeps a line taken for the end of the batch.
  void record(Chunk& chunk, Store& store, const PixelEnds& l) const;
  // The chunk lines and fills given to the canvas itself go to; a fill starts a fresh one.
  Chunk& ownChunk(bool fresh);
  bool batching_ = false;
  std::vector<Chunk> chunks_;
  std::vector<Store> stores_;  // the first for this thread, one more for each helper
  size_t waiting_ = 0;  // lines and fills waiting at most
  std::optional<PixelEnds> beforeChunks_;  // the line before the first chunk
  QImage image_;
  // The picture's pixels, asked of the image (which makes them the canvas's own, not shared with
  // a copy) only when they may have moved or be shared: after the canvas is copied (both the copy
  // and the original ask again) or its image handed out.
  struct Pixels {
    mutable Rgb* at = nullptr;
    Pixels() = default;
    Pixels(const Pixels& other) { other.at = nullptr; }
    Pixels& operator=(const Pixels& other) {
      at = other.at = nullptr;
      return *this;
    }
  };
  Pixels pixels_;
  Rgb* pixels() { return pixels_.at ? pixels_.at : ownPixels(); }
  Rgb* ownPixels();
  qsizetype stride_;  // pixels from one row to the next
  std::vector<uint64_t> reciprocals_;  // for each extent of a line drawn by its closed form
  Rgb back_;
  uint64_t generation_ = 0;
};

}  // namespace tarvex
