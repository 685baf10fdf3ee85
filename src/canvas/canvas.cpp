#include "canvas/canvas.h"

#include <QImageReader>
#include <QPainter>
#include <QSaveFile>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <thread>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/errors.h"

namespace tarvex {

namespace {

// Far beyond any picture, near enough that a float keeps whole pixels exact.
constexpr double kGuard = 1e7;

// A line inside the picture is drawn with a fixed-point reciprocal of 2 x its longer extent; with
// these many bits it is exact for every extent below kMaxDirect (numerators < 2 kMaxDirect^2).
constexpr int kReciprocalBits = 46;
constexpr int kMaxDirect = 16384;

// Bytes of picture in one band of a batch at most: what a core's cache holds well. And bands
// enough for each thread to take a few, so that none waits long for the last.
constexpr qsizetype kMaxBandBytes = 1024 * 1024;
constexpr int kBandsPerThread = 2;
// Threads that draw the bands of a batch, and the lines or the picture size that make them worth it.
constexpr int kMaxThreads = 8;
constexpr size_t kLinesForThreads = 2000;
constexpr int64_t kPixelsForThreads = 1 << 22;
// A batch this long is drawn before it takes more: a painting can give millions of lines.
constexpr size_t kMostBatched = size_t(1) << 20;
// Lines' room kept from one batch to the next at most.
constexpr size_t kMostKept = size_t(1) << 20;


// A line inside the picture by its closed form: after i steps along the longer axis the other
// coordinate has moved floor((2 minor i + major) / (2 major)) pixels, the same steps as the
// step-by-step loop. The division is a multiply by a rounded-up reciprocal, exact for these
// sizes, so no pixel waits on the one before.
uint64_t reciprocalOf(int major) {
  return major == 0 ? 0 : ((uint64_t(1) << kReciprocalBits) + 2 * major - 1) / (2 * major);
}

// Steps ahead of the one drawn whose row a steep line asks for.
constexpr int kAhead = 8;

// Draws steps from..to of 0..major of a line given as the index of its first pixel and the index
// steps along its longer axis and across it; each step drawn must be inside the picture. Rows of
// a picture not in the cache are asked for `ahead` of the steps that write them.
inline __attribute__((always_inline)) void drawSteps(Rgb* bits, qsizetype first, qsizetype along, qsizetype across, int major, int minor, uint64_t reciprocal,
               int from, int to, Rgb color, bool ahead) {
  const uint64_t step = uint64_t(2 * minor) * reciprocal;
  uint64_t moved = uint64_t(major) * reciprocal + uint64_t(from) * step;
  qsizetype at = first + from * along;
  int i = from;
  if (ahead && along != 1 && along != -1) {
    // A steep line writes a new row, and so a new piece of memory, at every step: the pixel a few
    // steps on is asked for early.
    const qsizetype aheadAlong = kAhead * along;
    const uint64_t aheadMoved = kAhead * step;
    for (; i + kAhead <= to; ++i, at += along, moved += step) {
      __builtin_prefetch(bits + at + aheadAlong + qsizetype((moved + aheadMoved) >> kReciprocalBits) * across, 1);
      bits[at + qsizetype(moved >> kReciprocalBits) * across] = color;
    }
  }
  for (; i <= to; ++i, at += along, moved += step) bits[at + qsizetype(moved >> kReciprocalBits) * across] = color;
}

// The steps i of a line, starting at `at` and moving by `sign` per step, whose place lies within
// lo..hi.
std::pair<int, int> stepsWithin(int at, int sign, int lo, int hi) {
  return sign > 0 ? std::pair{lo - at, hi - at} : std::pair{at - hi, at - lo};
}

// The first step i of 0..major after which a line has moved at least t across:
// 2 minor i + major >= 2 major t. major + 1 when it never does.
int reach(int major, int minor, int t) {
  if (t <= 0) return 0;
  if (minor == 0) return major + 1;
  // The quotient in double precision, then made the ceiling: the numerator, below 2^31 for lines
  // shorter than kMaxDirect, is far too small for the rounded quotient to pass a whole number.
  const int top = 2 * major * t - major, below = 2 * minor;
  const int i = int(double(top) / double(below));
  return i + (i * below < top);
}

// Runs job(0, w), ..., job(count - 1, w) on up to `workers` threads, this one among them (w 0; the
// others 1, 2, ...), each taking the next index left. A job's exception stops the rest and is
// thrown here.
template <class Job>
void spread(size_t count, int workers, const Job& job) {
  std::atomic<size_t> next = 0;
  std::exception_ptr failure;
  std::mutex failed;
  auto work = [&](size_t worker) {
    try {
      for (size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < count;) job(i, worker);
    } catch (...) {
      const std::lock_guard lock(failed);
      if (!failure) failure = std::current_exception();
      next = count;
    }
  };
  std::vector<std::thread> threads;
  try {
    const size_t helpers = std::min(size_t(std::max(workers, 1)), count) - (count > 0);
    threads.reserve(helpers);
    for (size_t t = 0; t < helpers; ++t) threads.emplace_back(work, t + 1);
  } catch (const std::exception&) {
    // Fewer helpers or none: what is left is done here.
  }
  work(0);
  for (std::thread& t : threads) t.join();
  if (failure) std::rethrow_exception(failure);
}

// The threads worth using for this much work: the cores this process may run on, up to a few.
int workersFor(bool much) { return much ? std::clamp(QThread::idealThreadCount(), 1, kMaxThreads) : 1; }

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

// The sink a line maker of a batch hands its lines to: it keeps them in the maker's chunk.
class Canvas::Recorder : public LineSink {
 public:
  Recorder(const Canvas& canvas, Chunk& chunk, Store& store)
      : LineSink(canvas.width_, canvas.height_), canvas_(canvas), chunk_(chunk), store_(store) {}

 protected:
  void take(const PixelEnds& l) override { canvas_.record(chunk_, store_, l); }

 private:
  const Canvas& canvas_;
  Chunk& chunk_;
  Store& store_;
};

Canvas::Canvas(int width, int height, Rgb back)
    : LineSink(width, height),
      image_(width, height, QImage::Format_RGB32),
      stride_(image_.bytesPerLine() / qsizetype(sizeof(Rgb))),
      back_(back) {
  image_.fill(back_);
  // A line drawn without a clip has its ends within the margin: at most w + 1 or h + 1 steps.
  reciprocals_.resize(size_t(std::min(std::max(width, height) + 2, kMaxDirect)));
  for (size_t major = 0; major < reciprocals_.size(); ++major) reciprocals_[major] = reciprocalOf(int(major));
}

void Canvas::take(const PixelEnds& l) {
  if (batching_) {
    Chunk& chunk = ownChunk(false);  // which makes the store if need be
    record(chunk, stores_[0], l);
    if (++waiting_ >= kMostBatched) drawBatched();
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
  drawSteps(bits, ay * stride_ + ax, dx >= dy ? stepX : stepY, dx >= dy ? stepY : stepX, major, minor,
            reciprocals_[size_t(major)], 0, major, color, true);
}

void Canvas::lines(LineMaker make, size_t most) {
  if (!make) return;
  if (!batching_) {
    make(*this);
    return;
  }
  if (chunks_.empty()) beforeChunks_ = lineBefore();
  chunks_.emplace_back().make = std::move(make);
  // What the maker's last line is will be known when it has run.
  setLineBefore(std::nullopt);
  waiting_ += most;
  if (waiting_ >= kMostBatched) drawBatched();
}

Canvas::Chunk& Canvas::ownChunk(bool fresh) {
  if (chunks_.empty()) beforeChunks_ = lineBefore();
  if (chunks_.empty() || chunks_.back().make || fresh) {
    if (stores_.empty()) stores_.resize(1);
    Chunk& c = chunks_.emplace_back();
    c.fresh = fresh;
    c.begin = c.end = stores_[0].batched.size();
  }
  return chunks_.back();
}

void Canvas::record(Chunk& chunk, Store& store, const PixelEnds& l) const {
  if (chunk.count++ == 0) chunk.first = l;
  chunk.last = l;
  const auto [ax, ay, bx, by, color] = l;
  const int w = width_, h = height_;
  const int dx = std::abs(bx - ax), dy = std::abs(by - ay);
  const int sx = ax < bx ? 1 : -1, sy = ay < by ? 1 : -1;
  const int top = std::max(std::min(ay, by), 0), bottom = std::min(std::max(ay, by), h - 1);
  if (top > bottom) return;
  // The steps within the picture's columns; the rows are left to each band.
  const int major = std::max(dx, dy), minor = std::min(dx, dy);
  const auto [lo, hi] = stepsWithin(ax, sx, 0, w - 1);
  const int from = std::max(0, dx >= dy ? lo : reach(major, minor, lo));
  const int to = std::min(major, dx >= dy ? hi : reach(major, minor, hi + 1) - 1);
  if (from > to) return;
  // Ends are at most one pixel outside a picture below kMaxDirect pixels a side: all fit.
  store.batched.push_back({int32_t(ay * stride_ + ax), int16_t(major), int16_t(minor), int16_t(from), int16_t(to),
                           int16_t(ay), int8_t(sx), int8_t(sy), dx >= dy, false, color, reciprocals_[size_t(major)]});
  store.rows.emplace_back(top, bottom);
  chunk.end = store.batched.size();
  chunk.top = std::min(chunk.top, top), chunk.bottom = std::max(chunk.bottom, bottom);
}

Canvas::Batch::Batch(Canvas& canvas)
    : canvas_(canvas),
      outer_(enabled_ && !canvas.batching_ && std::max(canvas.width_, canvas.height_) + 1 < kMaxDirect) {
  if (outer_) canvas_.batching_ = true;
}

Canvas::Batch::~Batch() {
  if (!outer_) return;
  canvas_.batching_ = false;
  canvas_.drawBatched();
  // The stores keep their room for the next batch, up to a million lines in all; more is given
  // back.
  size_t room = 0;
  for (const Store& store : canvas_.stores_) room += store.batched.capacity();
  if (room > kMostKept) std::vector<Store>().swap(canvas_.stores_);
}

void Canvas::drawBatched() {
  if (chunks_.empty()) return;
  // The line makers first, many at once; then the repeats where one chunk meets the next, in
  // order, which also leaves the line before the next line given.
  std::vector<Chunk*> makers;
  for (Chunk& c : chunks_)
    if (c.make) makers.push_back(&c);
  const int makerThreads = workersFor(makers.size() > 1 && waiting_ >= kLinesForThreads);
  stores_.resize(std::max(stores_.size(), size_t(makerThreads)));
  spread(makers.size(), makerThreads, [&](size_t i, size_t worker) {
    // Counted apart from the chunks beside it, which other threads fill.
    Chunk made;
    Store& store = stores_[worker];
    made.store = worker;
    made.begin = made.end = store.batched.size();
    Recorder recorder(*this, made, store);
    makers[i]->make(recorder);
    *makers[i] = std::move(made);
  });
  std::optional<PixelEnds> before = beforeChunks_;
  size_t n = 0;
  std::vector<std::pair<int, int>> chunkRows;  // kept apart, so that a band passes over them quickly
  chunkRows.reserve(chunks_.size());
  for (const Chunk& c : chunks_) {
    n += c.end - c.begin;
    chunkRows.emplace_back(c.top, c.bottom);
    if (c.fresh) before.reset();
    if (c.count == 0) continue;
    generation_ += c.count - (before == c.first);
    before = c.last;
  }
  setLineBefore(before);

  const int h = height_;
  Rgb* const bits = pixels();
  // Bands small enough to stay in a core's cache while every line crossing them is drawn, and
  // a few for each thread; no smaller, since each piece of a line costs a little.
  const int workers = workersFor(n >= kLinesForThreads || int64_t(width_) * h >= kPixelsForThreads);
  const qsizetype rowBytes = stride_ * qsizetype(sizeof(Rgb));
  const qsizetype bandBytes = std::min(rowBytes * h / (kBandsPerThread * workers), kMaxBandBytes);
  const int bandRows = int(std::max<qsizetype>(1, bandBytes / rowBytes));
  const int bands = (h + bandRows - 1) / bandRows;
  auto drawBand = [&](size_t band) {
    const int top = int(band) * bandRows, bottom = std::min(top + bandRows, h) - 1;
    for (size_t i = 0; i < chunks_.size(); ++i) {
      if (chunkRows[i].second < top || chunkRows[i].first > bottom) continue;
      const Chunk& c = chunks_[i];
      const Store& store = stores_[c.store];
      for (size_t k = c.begin; k < c.end; ++k) {
        const auto [first, last] = store.rows[k];
        if (last < top || first > bottom) continue;
        const Batched& l = store.batched[k];
        if (l.fill) {
          for (int y = std::max(top, first); y <= std::min(bottom, last); ++y)
            std::fill(bits + y * stride_ + l.from, bits + y * stride_ + l.to + 1, l.color);
          continue;
        }
        const auto [lo, hi] = stepsWithin(l.ay, l.sy, top, bottom);
        const int from = std::max<int>(l.from, l.xMajor ? reach(l.major, l.minor, lo) : lo);
        const int to = std::min<int>(l.to, l.xMajor ? reach(l.major, l.minor, hi + 1) - 1 : hi);
        if (from > to) continue;
        const qsizetype stepX = l.sx, stepY = l.sy * stride_;
        drawSteps(bits, l.first, l.xMajor ? stepX : stepY, l.xMajor ? stepY : stepX, l.major, l.minor, l.reciprocal,
                  from, to, l.color, false);
      }
    }
  };
  // Bands share no pixel, so they can be drawn at once. Worth threads only when there is much to
  // draw.
  spread(size_t(bands), workers, [&](size_t band, size_t) { drawBand(band); });
  chunks_.clear();
  for (Store& store : stores_) store.batched.clear(), store.rows.clear();
  waiting_ = 0;
  beforeChunks_.reset();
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
    // Each band fills its rows before the lines that come after: the fill is written once, in
    // the cache, instead of to memory and then read back for the lines. No line repeats one before it.
    Chunk& chunk = ownChunk(true);
    if (left <= right && top <= bottom) {
      Store& store = stores_[0];
      store.batched.push_back({0, 0, 0, int16_t(left), int16_t(right), 0, 0, 0, false, true, color, 0});
      store.rows.emplace_back(top, bottom);
      chunk.end = store.batched.size();
      chunk.top = top, chunk.bottom = bottom;
    }
    changed();
    if (++waiting_ >= kMostBatched) drawBatched();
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
  image_.fill(back_);
  pixels_.at = nullptr;
  changed();
}

void Canvas::loadBmp(const std::string& path, const std::string& shown) {
  drawBatched();
  QImageReader reader(QString::fromStdString(path), "BMP");
  QImage picture = reader.read();
  if (picture.isNull()) fail(ErrorKind::File, "Cannot read " + shown + ": " + reader.errorString().toStdString());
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
