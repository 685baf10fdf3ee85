/*
 * Reads the plain sections of a group file, each found by its keyword and mostly ended by a 999
 * terminator, into the point, line and plane stores. Also clears those stores before a load. The
 * lines of the wire groups are packed one after another, so linesBefore gives where each group
 * starts. The load state's nextline is left on the last line terminator read.
 */
#include "model/sections.h"

#include "core/value.h"

namespace tarvex {

namespace {

constexpr double kEnd = 999;  // the terminator value of every list
// cleargroup empties slots 1..8000 only; slot 0 and the scratch points from 8001 keep their
// values.
constexpr int kModelSlots = 8000;
constexpr int kMaxStandardPoints = 10000;
constexpr int kMaxAutoPlanes = 8000;

// One framing section in either form; `ranges` selects the from, to, value records.
void readframingsection(FieldReader& file, const char* keyword, Checked<double, kPlaneSlots>& counts, bool ranges) {
  file.find(keyword);
  for (;;) {
    if (ranges) {
      double from = file.number(), to = file.number(), value = file.number();
      // A 999 value ends the ranges form without writing. For example, from 3 to 33 sets planes 3,
      // 13, 23 and 33.
      if (value == kEnd) return;
      // Every box takes ten plane slots: a step of ten reaches the same face of the next box.
      for (double plane = from; plane <= to; plane += 10) counts[planeNumber(plane)] = value;
    } else {
      double plane = file.number(), value = file.number();
      if (value == kEnd) {
        // In the plane, value form the terminator's plane is set to 0 before returning.
        counts[planeNumber(plane)] = 0;
        return;
      }
      counts[planeNumber(plane)] = value;
    }
  }
}

}  // namespace

int pointNumber(double x) { return toIndex(x, 0, kPointSlots - 1, "point number"); }
int lineNumber(double x) { return toIndex(x, 0, kLineSlots - 1, "line number"); }
int planeNumber(double x) { return toIndex(x, 0, kPlaneSlots - 1, "plane number"); }

double linesBefore(const Program& p, int g) {
  double sum = 0;
  // g = 1 gives 0; g = 3 gives the lines of groups 1 and 2.
  for (int k = 1; k < g; ++k) sum += p.linestore.grouplines[k];
  return sum;
}

void cleargroup(Program& p) {
  PointStore& pt = p.pointstore;
  PlaneStore& pl = p.planestore;
  LoadState& ls = p.loadstate;
  for (int g = 1; g <= 10; ++g) p.linestore.grouplines[g] = 0;
  for (int b = 1; b <= 4; ++b) ls.blockcount[b] = 0;
  ls.curvepoints = 0;
  for (int i = 1; i <= kModelSlots; ++i) {
    pt.pointx[i] = pt.pointy[i] = pt.pointz[i] = 0;
    pt.modelx[i] = pt.modely[i] = pt.modelz[i] = 0;
    pl.planecorner1[i] = pl.planecorner2[i] = pl.planecorner3[i] = pl.planecorner4[i] = 0;
    pl.framingcount1[i] = pl.framingcount2[i] = 0;
    pl.planefacing[i] = pl.planeturn[i] = pl.planeface[i] = pl.planecolorindex[i] = 0;
    ls.boxturn[i] = 0;
  }
  // Box colours are cleared for box numbers 1..800 only.
  for (int i = 1; i <= 800; ++i) ls.boxcolor[i] = 0;
}

void readlightdark(Program& p, FieldReader& file) {
  file.find("LIGHTDARK:");
  p.paintstate.lightestside = file.number();
  p.paintstate.darkestside = file.number();
}

void readwirecolors(Program& p, FieldReader& file, int first, int count) {
  file.find("WIRECOLORS:");
  // Never used, so any text will do; a number is kept as the skipped value.
  double skipped = 0;
  // The field is read whatever it holds; wireskip keeps its old value when the field is not a
  // whole number.
  if (parseWhole(file.text(), skipped)) p.loadstate.wireskip = skipped;
  for (int g = first; g < first + count; ++g) p.linestore.wirecolors[g] = file.number();
}

void readbeginend(FieldReader& file) {
  file.find("BEGIN-END:");
  for (int i = 0; i < 6; ++i) file.text();
}

void readdarkestcolor(Program& p, FieldReader& file) {
  file.find("DARKESTCOLOR:");
  p.paintstate.darkestcolor = file.number();
}

void readpointsandlines(Program& p, FieldReader& file) {
  PointStore& pt = p.pointstore;
  LineStore& ln = p.linestore;
  file.find("STANDARD:");
  for (int i = 1; i <= kMaxStandardPoints; ++i) {
    int n = file.int16();
    pt.pointx[i] = pt.modelx[i] = file.number();
    pt.pointy[i] = pt.modely[i] = file.number();
    pt.pointz[i] = pt.modelz[i] = file.number();
    // The terminator is stored like a point but lies outside the counted block.
    if (n == kEnd) {
      // With no terminator in 10000 records, block 1's span stays at the 0 that cleargroup left.
      p.loadstate.blockcount[1] = i - 1;
      break;
    }
  }
  static const char* const kLineSections[] = {"LINEG1:", "LINEG2:", "LINEG3:", "LINEG4:", "LINEG5:"};
  for (int k = 1; k <= 5; ++k) {
    file.find(kLineSections[k - 1]);
    // Each section starts on the line where the previous terminator was stored.
    double before = linesBefore(p, k);
    double& next = p.loadstate.nextline;
    // `next` is the load state's nextline, so after the fifth section it rests on group 5's
    // terminator slot.
    for (next = 1 + before; next <= kLineSlots - 1; next += 1) {
      int line = lineNumber(next);
      double a = file.number(), b = file.number();
      ln.linestart[line] = a;
      ln.lineend[line] = b;
      // Only a pair of 999s ends a section; a single 999 is stored as a line. Group 1 with three
      // lines fills slots 1..3, ends at 4 and counts 3, and group 2 then starts at 4.
      if (a == kEnd && b == kEnd) {
        ln.grouplines[k] = next - 1 - before;
        break;
      }
    }
  }
}

void readautoplane(Program& p, FieldReader& file) {
  PlaneStore& pl = p.planestore;
  file.find("AUTOPLANE:");
  for (int i = 1; i <= kMaxAutoPlanes; ++i) {
    int n = file.int16();
    pl.planecorner1[i] = file.number();
    pl.planecorner2[i] = file.number();
    pl.planecorner3[i] = file.number();
    pl.planecorner4[i] = file.number();
    pl.planeface[i] = file.number();
    pl.planecolorindex[i] = file.number();
    // The terminator record is written before the check, so its fields occupy the slot after the
    // last plane; no plane count is kept.
    if (n == kEnd) break;
  }
}

void readframing(Program& p, FieldReader& file) {
  readframingsection(file, "AUTOFRAMING1:", p.planestore.framingcount1, false);
  readframingsection(file, "AUTOFRAMING2:", p.planestore.framingcount2, false);
}

void readframingranges(Program& p, FieldReader& file) {
  readframingsection(file, "AUTOFRAMING1:", p.planestore.framingcount1, true);
  readframingsection(file, "AUTOFRAMING2:", p.planestore.framingcount2, true);
}

}  // namespace tarvex
