// The pixel loop the canvas draws lines inside the picture with, shared by the lines drawn at once
// and the lines a batch draws band by band.
#pragma once

#include <QtGlobal>
#include <cstdint>

#include "canvas/canvas.h"

namespace tarvex::linesteps {

// A line inside the picture is drawn with a fixed-point reciprocal of 2 x its longer extent; with
// these many bits it is exact for every extent below kMaxDirect (numerators < 2 kMaxDirect^2).
constexpr int kReciprocalBits = 46;
constexpr int kMaxDirect = 16384;

// A line inside the picture by its closed form: after i steps along the longer axis the other
// coordinate has moved floor((2 minor i + major) / (2 major)) pixels, the same steps as the
// step-by-step loop. The division is a multiply by a rounded-up reciprocal, exact for these
// sizes, so no pixel waits on the one before.
inline uint64_t reciprocalOf(int major) {
  return major == 0 ? 0 : ((uint64_t(1) << kReciprocalBits) + 2 * major - 1) / (2 * major);
}

// Steps ahead of the one drawn whose row a steep line asks for.
constexpr int kAhead = 8;

// Draws steps from..to of 0..major of a line given as the index of its first pixel and the index
// steps along its longer axis and across it; each step drawn must be inside the picture. Rows of
// a picture not in the cache are asked for `ahead` of the steps that write them.
inline __attribute__((always_inline)) void drawSteps(Rgb* bits, qsizetype first, qsizetype along, qsizetype across,
                                                     int major, int minor, uint64_t reciprocal, int from, int to,
                                                     Rgb color, bool ahead) {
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

}  // namespace tarvex::linesteps
