// Program: every record of the running program, one instance for the whole run.
#pragma once

#include <memory>

#include "canvas/canvas.h"
#include "model/colortable.h"
#include "model/loadstate.h"
#include "model/paintrecords.h"
#include "model/stores.h"
#include "model/viewrecords.h"

namespace tarvex {

// The drawing area of a deliverable.
struct Surface {
  int width = 1136, height = 710;            // the drawing surface W x H
  int chartWidth = 129, chartHeight = 713;   // the chart canvas
};

// All state of a run. Large (the stores take a few MB): make it with makeProgram().
struct Program {
  Surface surface;
  PointStore pointstore;
  LineStore linestore;
  PlaneStore planestore;
  LoadState loadstate;
  BandStore bandstore;
  ColorTable colortable;
  ViewState viewstate;
  ViewPlane viewplane;
  PaintState paintstate;
  SortState sortstate;
  MacroState macrostate;

  Canvas viewport;    // the drawing, W x H
  Canvas colorchart;  // the colour chart

  explicit Program(Surface s);
};

std::unique_ptr<Program> makeProgram(Surface surface);

}  // namespace tarvex
