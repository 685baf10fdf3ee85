// The batch of a canvas: lines and row fills kept as they are given, line makers run on several
// threads, and all of it drawn band of rows by band of rows.
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cassert>
#include <exception>
#include <mutex>
#include <thread>

#include "canvas/canvas.h"
#include "canvas/linesteps.h"

namespace tarvex {

using linesteps::drawSteps;
using linesteps::kMaxDirect;

namespace {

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

void Canvas::keepLine(const PixelEnds& l) {
  Chunk& chunk = ownChunk(false);  // which makes the store if need be
  record(chunk, stores_[0], l);
  if (++waiting_ >= kMostBatched) drawBatched();
}

void Canvas::keepFill(int left, int top, int right, int bottom, Rgb color) {
  // Each band fills its rows before the lines that come after: the fill is written once, in
  // the cache, instead of to memory and then read back for the lines. No line repeats one before it.
  Chunk& chunk = ownChunk(true);
  if (left <= right && top <= bottom) {
    Store& store = stores_[0];
    store.keep({0, 0, 0, int16_t(left), int16_t(right), 0, 0, 0, false, true, color, 0}, top, bottom);
    chunk.end = store.batched.size();
    chunk.top = top, chunk.bottom = bottom;
  }
  changed();
  if (++waiting_ >= kMostBatched) drawBatched();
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
  // The line is counted once it is kept: a lack of memory leaves the chunk as it was.
  auto count = [&] {
    if (chunk.count++ == 0) chunk.first = l;
    chunk.last = l;
  };
  const auto [ax, ay, bx, by, color] = l;
  const int w = width_, h = height_;
  const int dx = std::abs(bx - ax), dy = std::abs(by - ay);
  const int sx = ax < bx ? 1 : -1, sy = ay < by ? 1 : -1;
  const int top = std::max(std::min(ay, by), 0), bottom = std::min(std::max(ay, by), h - 1);
  if (top > bottom) return count();
  // The steps within the picture's columns; the rows are left to each band.
  const int major = std::max(dx, dy), minor = std::min(dx, dy);
  const auto [lo, hi] = stepsWithin(ax, sx, 0, w - 1);
  const int from = std::max(0, dx >= dy ? lo : reach(major, minor, lo));
  const int to = std::min(major, dx >= dy ? hi : reach(major, minor, hi + 1) - 1);
  if (from > to) return count();
  // Ends are at most one pixel outside a picture below kMaxDirect pixels a side: all fit.
  store.keep({int32_t(ay * stride_ + ax), int16_t(major), int16_t(minor), int16_t(from), int16_t(to), int16_t(ay),
              int8_t(sx), int8_t(sy), dx >= dy, false, color, reciprocals_[size_t(major)]},
             top, bottom);
  count();
  chunk.end = store.batched.size();
  chunk.top = std::min(chunk.top, top), chunk.bottom = std::max(chunk.bottom, bottom);
}

Canvas::Batch::Batch(Canvas& canvas)
    : canvas_(canvas),
      outer_(enabled_ && !canvas.batching_ && std::max(canvas.width_, canvas.height_) + 1 < kMaxDirect),
      failures_(std::uncaught_exceptions()) {
  if (outer_) canvas_.batching_ = true;
}

void Canvas::Batch::finish() {
  if (finished_) return;
  finished_ = true;
  if (outer_) canvas_.endBatch();
}

Canvas::Batch::~Batch() {
  if (finished_) return;
  assert(std::uncaught_exceptions() > failures_ && "a batch's owner ends it with finish()");
  try {
    finish();
  } catch (...) {
    // Met on the way out of a failed action: the caller hears of the failure that ended it.
  }
}

void Canvas::endBatch() {
  batching_ = false;
  drawBatched();
  // The stores keep their room for the next batch, up to a million lines in all; more is given
  // back.
  size_t room = 0;
  for (const Store& store : stores_) room += store.batched.capacity();
  if (room > kMostKept) std::vector<Store>().swap(stores_);
}

void Canvas::runMakers() {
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
}

void Canvas::drawBatched() {
  if (chunks_.empty()) return;
  auto forget = [&] {
    chunks_.clear();
    for (Store& store : stores_) store.batched.clear(), store.rows.clear();
    waiting_ = 0;
    beforeChunks_.reset();
  };
  // The line makers first; then the repeats where one chunk meets the next, in order, which also
  // leaves the line before the next line given.
  std::vector<std::pair<int, int>> chunkRows;  // kept apart, so that a band passes over them quickly
  Rgb* bits = nullptr;
  try {
    runMakers();
    chunkRows.reserve(chunks_.size());
    bits = pixels();  // a picture shared with a copy is copied here
  } catch (...) {
    // Nothing of what waited is drawn, and no maker runs again. The room the stores held goes
    // back: memory is what most likely ran short.
    std::vector<Store>().swap(stores_);
    forget();
    changed();
    throw;
  }
  // Nothing below throws: the bands are drawn on this thread alone when no helper can start.
  std::optional<PixelEnds> before = beforeChunks_;
  size_t n = 0;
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
  forget();
}

}  // namespace tarvex
