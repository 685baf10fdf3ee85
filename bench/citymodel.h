// The benchmarks' model: all 8000 plane slots filled (600 boxes of six faces, a 39 x 39 ground
// grid, 2879 planes repeating box faces; a third of the boxes' sides framed), drawn whole inside
// the picture of the given size.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "colors/palette.h"
#include "core/controls.h"
#include "model/program.h"
#include "paint/paintings.h"
#include "paint/ruledfill.h"
#include "view/draw.h"

namespace tarvex {

inline std::unique_ptr<Program> cityModel(FakeControls& ui, Surface surface) {
  auto p = makeProgram(surface);
  for (const char* box : {"perptxtx", "perptxty", "perptxtz", "focustxtx", "focustxty", "focustxtz", "magtxt",
                          "verttxt", "horiztxt", "colorprompt"})
    ui.add(box);
  PointStore& ps = p->pointstore;
  PlaneStore& planes = p->planestore;
  LineStore& lines = p->linestore;
  long point = 0, plane = 0, line = 0;
  for (int b = 0; b < 600; ++b) {
    const double x = (b % 30) * 3.0, y = (b / 30) * 3.0, h = 2 + (b * 7) % 5;
    const long first = point + 1;
    for (int c = 0; c < 8; ++c) {
      ++point;
      ps.modelx[point] = x + (c & 1) * 2, ps.modely[point] = y + ((c >> 1) & 1) * 2, ps.modelz[point] = (c >> 2) * h;
    }
    // Faces as corner quadruples (1-2 and 3-4 opposite edges), sides 1-4 and bottom/top 5-6.
    const int faces[6][4] = {{0, 1, 4, 5}, {1, 3, 5, 7}, {3, 2, 7, 6}, {2, 0, 6, 4}, {0, 1, 2, 3}, {4, 5, 6, 7}};
    for (int f = 0; f < 6; ++f) {
      ++plane;
      planes.planecorner1[plane] = first + faces[f][0], planes.planecorner2[plane] = first + faces[f][1];
      planes.planecorner3[plane] = first + faces[f][2], planes.planecorner4[plane] = first + faces[f][3];
      planes.planeface[plane] = f + 1, planes.planecolorindex[plane] = 100 + b % 50;
      if (f < 4 && b % 3 == 0) planes.framingcount1[plane] = 4;
    }
    const int edges[12][2] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}, {4, 5}, {5, 7},
                              {7, 6}, {6, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (const auto& e : edges) ++line, lines.linestart[line] = first + e[0], lines.lineend[line] = first + e[1];
  }
  // The ground: its grid lines are drawn too, so that its corners have screen positions.
  const long ground = point + 1;
  for (int i = 0; i < 40; ++i)
    for (int j = 0; j < 40; ++j) {
      ++point, ps.modelx[point] = i * 2.3 - 1, ps.modely[point] = j * 1.5 - 1, ps.modelz[point] = 0;
      if (j > 0) ++line, lines.linestart[line] = point - 1, lines.lineend[line] = point;
      if (i > 0) ++line, lines.linestart[line] = point - 40, lines.lineend[line] = point;
    }
  for (int i = 0; i < 39; ++i)
    for (int j = 0; j < 39; ++j) {
      const long c = ground + i * 40 + j;
      ++plane;
      planes.planecorner1[plane] = c, planes.planecorner2[plane] = c + 1;
      planes.planecorner3[plane] = c + 40, planes.planecorner4[plane] = c + 41;
      planes.planeface[plane] = 5, planes.planecolorindex[plane] = 30;
    }
  for (long k = 1; plane < 8000; ++k) {
    ++plane;
    planes.planecorner1[plane] = planes.planecorner1[k], planes.planecorner2[plane] = planes.planecorner2[k];
    planes.planecorner3[plane] = planes.planecorner3[k], planes.planecorner4[plane] = planes.planecorner4[k];
    planes.planeface[plane] = planes.planeface[k], planes.planecolorindex[plane] = 60;
  }
  p->loadstate.pointlayout = 3;
  p->loadstate.curvepoints = double(point);
  lines.grouplines[1] = double(line);
  lines.wirecolors[1] = 1;
  for (int e = 0; e <= 256; ++e)
    p->colortable.palettered[e] = e, p->colortable.palettegreen[e] = 255 - e, p->colortable.paletteblue[e] = 128;
  p->paintstate.lightestside = 1, p->paintstate.darkestside = 3;
  ViewState& v = p->viewstate;
  v.eyex = 140, v.eyey = -60, v.eyez = 70;
  v.focusx = 45, v.focusy = 30, v.focusz = 0;
  // The whole model fills most of the picture at any size.
  v.magnification = 1.05 * surface.width / 1136;
  v.firstdraw = "PROMPT";
  setgroupranges(*p, ui);
  return p;
}

// The planes "Auto 1" fills, in its order, each with the colour it is filled in: runs the painting
// once (which shades the entries) and reads its order and entries back.
inline std::vector<std::pair<PlaneCorners, Rgb>> auto1Fills(Program& p) {
  autofill1(p);
  std::vector<std::pair<PlaneCorners, Rgb>> planes;
  for (long k = 8000; k >= 1; --k) {
    if (emptyslot(p.planestore, k)) continue;
    const long plane = long(p.sortstate.depthorder[k]);
    planes.push_back(
        {planecorners(p.planestore, plane), paletteColor(p.colortable, p.planestore.planecolorindex[plane])});
  }
  return planes;
}

}  // namespace tarvex
