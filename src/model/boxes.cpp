/*
 * Turns the box records of a model file into corner points, edge lines and face quads in the
 * Program's stores. LoadState's nextpoint, nextline and nextplane counters serve as the shared
 * cursor. readboxsections drives each section: it finds the keyword, closes the section before,
 * resets the counters with startboxsection, then reads a list or a row. Each box passes through
 * makeboxedges and then one face writer, and together they use ten point slots, twelve lines and
 * ten plane slots. closeboxsection steps the counters back onto the last slots used and records
 * the counts.
 */
#include "model/boxes.h"

#include "core/value.h"
#include "model/sections.h"

namespace tarvex {

namespace {

constexpr double kEnd = 999;

// Faces in slot order; corner numbers P1..P8 in planecorner1..4 order.
constexpr int kFaceCorners[6][4] = {{1, 2, 3, 4}, {3, 4, 5, 6}, {5, 6, 7, 8}, {7, 8, 1, 2}, {1, 3, 7, 5}, {2, 4, 8, 6}};
// Four edges join P(2k-1) to P(2k); the rest run round the rings 1-3-5-7 and 2-4-6-8.
constexpr int kEdges[12][2] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {1, 3}, {3, 5}, {5, 7}, {7, 1}, {2, 4}, {4, 6}, {6, 8}, {8, 2}};

int boxNumber(double b, int last) { return toIndex(b, 0, last, "box number"); }

// Turn 0 for the horizontal faces unless `keepflatturn`.
void writefaces(Program& p, double color, double turn, bool keepflatturn) {
  PlaneStore& pl = p.planestore;
  LoadState& ls = p.loadstate;
  for (int f = 0; f < 6; ++f) {
    // Faces 1..5 each advance the slot by one and face 6 by five: a box starting at 2001 fills
    // 2001..2006, and the next box starts at 2011.
    int slot = planeNumber(ls.nextplane);
    pl.planecorner1[slot] = ls.boxcorner[kFaceCorners[f][0]];
    pl.planecorner2[slot] = ls.boxcorner[kFaceCorners[f][1]];
    pl.planecorner3[slot] = ls.boxcorner[kFaceCorners[f][2]];
    pl.planecorner4[slot] = ls.boxcorner[kFaceCorners[f][3]];
    pl.planeface[slot] = f + 1;
    pl.planecolorindex[slot] = color;
    // Faces 1..4 take the turn; with keepflatturn, faces 5 and 6 keep whatever turn their slots
    // already held.
    if (f < 4)
      pl.planeturn[slot] = turn;
    else if (!keepflatturn)
      pl.planeturn[slot] = 0;
    ls.nextplane += f < 5 ? 1 : 5;
  }
}

void readboxcorners(LoadState& ls, FieldReader& file) {
  ls.boxx1 = file.number();
  ls.boxy1 = file.number();
  ls.boxz1 = file.number();
  ls.boxx2 = file.number();
  ls.boxy2 = file.number();
  ls.boxz2 = file.number();
}

}  // namespace

std::string boxkeyword(int nnn) {
  std::string digits = std::to_string(nnn);
  // Pads to three digits: 0 gives "AUTOCUBE000:" and 700 gives "AUTOCUBE700:".
  return "AUTOCUBE" + std::string(3 - digits.size(), '0') + digits + ":";
}

void makeboxedges(Program& p) {
  LoadState& ls = p.loadstate;
  PointStore& pt = p.pointstore;
  double x1 = ls.boxx1, y1 = ls.boxy1, z1 = ls.boxz1;
  double dx = ls.boxx2 - x1, dy = ls.boxy2 - y1, dz = ls.boxz2 - z1;
  // The second corner is taken as read; the others add the differences to the first.
  const double corners[8][3] = {{x1, y1, z1},           {x1, y1, z1 + dz},      {x1, y1 + dy, z1},
                                {x1, y1 + dy, z1 + dz}, {x1 + dx, y1 + dy, z1}, {ls.boxx2, ls.boxy2, ls.boxz2},
                                {x1 + dx, y1, z1},      {x1 + dx, y1, z1 + dz}};
  for (int c = 0; c < 8; ++c) {
    int i = pointNumber(ls.nextpoint + c);
    pt.pointx[i] = pt.modelx[i] = corners[c][0];
    pt.pointy[i] = pt.modely[i] = corners[c][1];
    pt.pointz[i] = pt.modelz[i] = corners[c][2];
    // boxcorner[1..8] holds the point numbers of P1..P8 for the edge and face tables; boxcorner[0]
    // is not written.
    ls.boxcorner[c + 1] = i;
  }
  // The ninth and tenth slots of the block get zero point coordinates, and their model coordinates
  // are left as they were.
  for (int c = 8; c < 10; ++c) {
    int i = pointNumber(ls.nextpoint + c);
    pt.pointx[i] = pt.pointy[i] = pt.pointz[i] = 0;
  }
  for (const auto& edge : kEdges) {
    int line = lineNumber(ls.nextline);
    p.linestore.linestart[line] = ls.boxcorner[edge[0]];
    p.linestore.lineend[line] = ls.boxcorner[edge[1]];
    ls.nextline += 1;
  }
  ls.nextpoint += 10;
}

void makeboxfaces(Program& p) {
  LoadState& ls = p.loadstate;
  // The box numbers are checked while the arguments are evaluated, so an index outside 0..800 or
  // 0..8000 throws Range before any face is written.
  writefaces(p, ls.boxcolor[boxNumber(ls.boxindex, 800)], ls.boxturn[boxNumber(ls.boxindex, 8000)], true);
}

void makelistboxfaces(Program& p) {
  LoadState& ls = p.loadstate;
  writefaces(p, ls.boxcolor[boxNumber(ls.boxindex, 800)], ls.boxturn[boxNumber(ls.boxindex, 8000)], false);
}

void makerowboxfaces(Program& p) { writefaces(p, p.loadstate.rowcolor, p.loadstate.rowturn, false); }

void startboxsection(Program& p, int nnn, int group, bool newgroup) {
  LoadState& ls = p.loadstate;
  // Points and planes share the start 10*nnn+1, so section 200 starts both at 2001.
  ls.nextpoint = ls.nextplane = 10 * nnn + 1;
  if (newgroup) ls.nextline = 1 + linesBefore(p, group);
}

void readboxlist(Program& p, FieldReader& file, int nnn, BoxFaces faces) {
  LoadState& ls = p.loadstate;
  // At most 200 records are read, and the loop stops early at a record whose first field is 999.
  for (int b = nnn; b <= nnn + 199; ++b) {
    ls.boxindex = b;
    int n = file.int16();
    readboxcorners(ls, file);
    // The whole end record is read before the 999 check, so its turn and colour are stored under
    // box b, and the reader stands after its nine fields.
    ls.boxturn[boxNumber(b, 8000)] = file.number();
    ls.boxcolor[boxNumber(b, 800)] = file.number();
    if (n == kEnd) return;
    makeboxedges(p);
    if (faces == BoxFaces::Box)
      makeboxfaces(p);
    else
      makelistboxfaces(p);
  }
}

void readboxrow(Program& p, FieldReader& file, Axis axis, double first) {
  LoadState& ls = p.loadstate;
  readboxcorners(ls, file);
  double step = file.number();
  double last = file.number();
  ls.rowturn = file.number();
  ls.rowcolor = file.number();
  // a1 and a2 alias the row axis's corner coordinates, so adding step moves the stored box along
  // that axis.
  double& a1 = axis == Axis::X ? ls.boxx1 : axis == Axis::Y ? ls.boxy1 : ls.boxz1;
  double& a2 = axis == Axis::X ? ls.boxx2 : axis == Axis::Y ? ls.boxy2 : ls.boxz2;
  // Each box is placed by adding the step again, so the first one stands where it was read.
  a1 -= step;
  a2 -= step;
  // With first 0 and last 3, four boxes stand at offsets 0, step, 2*step and 3*step; a last below
  // first makes no box.
  for (double b = first; b <= last; b += 1) {
    ls.boxindex = b;
    a1 += step;
    a2 += step;
    makeboxedges(p);
    makerowboxfaces(p);
  }
}

void closeboxsection(Program& p, int group, int block) {
  LoadState& ls = p.loadstate;
  // Each counter is one past the last box here: nextpoint-1 is that box's tenth point slot, and
  // nextplane-5 is its face-6 slot.
  ls.nextpoint -= 1;
  ls.nextline -= 1;
  ls.nextplane -= 5;
  // A group's count is the number of lines beyond those of the groups before it.
  p.linestore.grouplines[group] = ls.nextline - linesBefore(p, group);
  // The span is counted from the block's base 2000*(block-1): closing at point 2300 in block 2
  // records 300.
  ls.blockcount[block] = ls.nextpoint - 2000.0 * (block - 1);
}

void readboxsections(Program& p, FieldReader& file, std::span<const BoxSection> sections, Axis axis) {
  const BoxSection* before = nullptr;
  for (const BoxSection& s : sections) {
    file.find(boxkeyword(s.nnn));
    // A section is closed only after the next keyword is found, and only if it names a block;
    // block 0 lets the next section's lines run on.
    if (before && before->block) closeboxsection(p, before->group, before->block);
    startboxsection(p, s.nnn, s.group, !before || before->block);
    if (s.faces == BoxFaces::Row)
      readboxrow(p, file, axis, s.first);
    else
      readboxlist(p, file, s.nnn, s.faces);
    before = &s;
  }
  if (before && before->block) closeboxsection(p, before->group, before->block);
}

}  // namespace tarvex
