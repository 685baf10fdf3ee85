#include "model/transforms.h"

#include <array>
#include <cmath>
#include <string_view>

#include "core/errors.h"
#include "model/sections.h"

namespace tarvex {

namespace {

constexpr double kPi = 3.14159;  // the program's own value: turned points must match saved drawings

enum class Kind { SetX, SetY, SetZ, Resize, XRotate, YRotate, ZRotate, Translate, Step10, ZWrap, XWrap, YWrap };

struct Section {
  std::string_view keyword;
  Kind kind;
  int fields;
  int limit;
};

constexpr std::array<Section, 12> kSections{{
    {"XTRANSFORMATIONS:", Kind::SetX, 2, 10000},
    {"YTRANSFORMATIONS:", Kind::SetY, 2, 10000},
    {"ZTRANSFORMATIONS:", Kind::SetZ, 2, 10000},
    {"RESIZE:", Kind::Resize, 5, 8000},
    {"XROTATETRANSLATE:", Kind::XRotate, 6, 8000},
    {"YROTATETRANSLATE:", Kind::YRotate, 6, 8000},
    {"ZROTATETRANSLATE:", Kind::ZRotate, 6, 8000},
    {"TRANSLATE:", Kind::Translate, 5, 8000},
    {"STEP10TRANSLATE:", Kind::Step10, 5, 8000},
    {"ZWRAP:", Kind::ZWrap, 5, 8000},
    {"XWRAP:", Kind::XWrap, 5, 8000},
    {"YWRAP:", Kind::YWrap, 5, 8000},
}};

const Section& sectionOf(std::string_view keyword) {
  for (const Section& s : kSections)
    if (s.keyword == keyword) return s;
  return kSections[0];
}

// The points one load's block may write. Wrap records of a few KB could otherwise keep the
// window busy for minutes; real models stay far below.
constexpr long kMostPointWrites = 100000000;

// Counts the points written so far and ends the block once the budget is spent.
class Budget {
 public:
  void spend() {
    if (++written_ > kMostPointWrites)
      fail(ErrorKind::Limit, "The transformation block writes more than 100000000 points");
  }
  long written() const { return written_; }

 private:
  long written_ = 0;
};

// Writes the new coordinates of point j to the working and the model store.
void place(PointStore& pt, Budget& budget, int j, double x, double y, double z) {
  budget.spend();
  pt.pointx[j] = pt.modelx[j] = x;
  pt.pointy[j] = pt.modely[j] = y;
  pt.pointz[j] = pt.modelz[j] = z;
}

// One pass of a wrap over first..last, turned by the running angle and moved by the running shift.
void wrappass(PointStore& pt, Budget& budget, Kind kind, double first, double last, double angle, double shift) {
  double c = std::cos(angle), s = std::sin(angle);
  for (double jj = first; jj <= last; jj += 1) {
    int j = pointNumber(jj);
    double mx = pt.modelx[j], my = pt.modely[j], mz = pt.modelz[j];
    if (kind == Kind::ZWrap)
      place(pt, budget, j, c * mx - s * my, c * my + s * mx, shift + mz);
    else if (kind == Kind::XWrap)
      place(pt, budget, j, shift + mx, c * my - s * mz, c * mz + s * my);
    else
      place(pt, budget, j, c * mx - s * mz, shift + my, c * mz + s * mx);
  }
}

void apply(PointStore& pt, Budget& budget, Kind kind, const double* f) {
  switch (kind) {
    case Kind::SetX:
      budget.spend();
      pt.pointx[pointNumber(f[0])] = pt.modelx[pointNumber(f[0])] = f[1];
      return;
    case Kind::SetY:
      budget.spend();
      pt.pointy[pointNumber(f[0])] = pt.modely[pointNumber(f[0])] = f[1];
      return;
    case Kind::SetZ:
      budget.spend();
      pt.pointz[pointNumber(f[0])] = pt.modelz[pointNumber(f[0])] = f[1];
      return;
    case Kind::ZWrap:
    case Kind::XWrap:
    case Kind::YWrap: {
      double first = f[0], last = f[1], r = kPi * f[2] / 180, count = f[3], shift = f[4];
      // A run that is empty stays empty in every pass; a huge count would only spin.
      if (last < first) return;
      double angle = 0, moved = 0;
      for (double k = 1; k <= count; k += 1) {
        angle += r;
        moved += shift;
        wrappass(pt, budget, kind, first + 10 * (k - 1), last + 10 * (k - 1), angle, moved);
      }
      return;
    }
    default:
      break;
  }
  double first = f[0], last = f[1];
  double step = kind == Kind::Step10 ? 10 : 1;
  double r = 0, c = 1, s = 0, dx = 0, dy = 0, dz = 0;
  if (kind == Kind::XRotate || kind == Kind::YRotate || kind == Kind::ZRotate) {
    r = kPi * f[2] / 180;
    c = std::cos(r);
    s = std::sin(r);
    dx = f[3], dy = f[4], dz = f[5];
  } else {
    dx = f[2], dy = f[3], dz = f[4];
  }
  for (double jj = first; jj <= last; jj += step) {
    int j = pointNumber(jj);
    double mx = pt.modelx[j], my = pt.modely[j], mz = pt.modelz[j];
    switch (kind) {
      case Kind::Resize:
        place(pt, budget, j, dx * pt.pointx[j], dy * pt.pointy[j], dz * pt.pointz[j]);
        break;
      case Kind::XRotate:
        place(pt, budget, j, dx + mx, dy + (c * my - s * mz), dz + (c * mz + s * my));
        break;
      case Kind::YRotate:
        place(pt, budget, j, dx + (c * mx + s * mz), dy + my, dz + (c * mz - s * mx));
        break;
      case Kind::ZRotate:
        place(pt, budget, j, dx + (c * mx - s * my), dy + (c * my + s * mx), dz + mz);
        break;
      default:  // TRANSLATE:, STEP10TRANSLATE:
        place(pt, budget, j, dx + mx, dy + my, dz + mz);
        break;
    }
  }
}

}  // namespace

long readtransforms(Program& p, FieldReader& file) {
  Budget budget;
  for (;;) {
    file.find("TRAN");
    std::string keyword = file.text();
    if (keyword == "STOP") return budget.written();
    const Section& section = sectionOf(keyword);
    double f[6];
    for (int n = 0; n < section.limit; ++n) {
      for (int i = 0; i < section.fields; ++i) f[i] = file.number();
      if (f[0] == 999) break;
      apply(p.pointstore, budget, section.kind, f);
    }
  }
}

}  // namespace tarvex
