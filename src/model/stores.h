// The point, line and plane stores that a group load fills and every draw reads.
#pragma once

#include "model/checked.h"

namespace tarvex {

constexpr long kPointSlots = 10002;  // points 0..10001
constexpr long kLineSlots = 20001;   // lines 0..20000
constexpr long kPlaneSlots = 10002;  // planes 0..10001; 1..8000 in use
constexpr long kGroupSlots = 256;    // wire groups 0..255; 1..11 in use
constexpr int kUpPoint = 10001;      // the reference point of the projection
constexpr int kFirstScratchPoint = 8001;  // framing lines build their points from here

// Per-point arrays.
struct PointStore {
  Checked<double, kPointSlots> modelx, modely, modelz;  // as loaded (turned by the rotation buttons)
  Checked<double, kPointSlots> pointx, pointy, pointz;  // working: model minus focus when projected
  Checked<double, kPointSlots> savedx, savedy, savedz;  // working as last translated; the walk's origin
  Checked<double, kPointSlots> hitx, hity, hitz, hitdist, hitcos;  // projection results
  Checked<double, kPointSlots> viewu;                   // in-plane up
  Checked<double, kPointSlots> viewv;                   // in-plane right
  Checked<double, kPointSlots> screenx;                 // pixels, x right
  Checked<double, kPointSlots> screeny;                 // pixels, y down; 999 = end given up by the walk
};

// Lines and the wire groups they form.
struct LineStore {
  Checked<double, kLineSlots> linestart, lineend;  // point numbers of the ends
  Checked<double, kGroupSlots> grouplines;         // lines in wire group g
  Checked<double, kGroupSlots> groupfirstline, grouplastline;
  Checked<double, kGroupSlots> wirecolors;         // palette entry of wire group g
};

// Per-plane arrays; all four corners 0 mark an empty slot.
struct PlaneStore {
  Checked<double, kPlaneSlots> planecorner1, planecorner2, planecorner3, planecorner4;
  Checked<double, kPlaneSlots> planeface;        // 1-4 side faces, 5-6 horizontal faces
  Checked<double, kPlaneSlots> planeturn;        // quarter turns 0..3
  Checked<double, kPlaneSlots> planefacing;
  Checked<double, kPlaneSlots> planecolorindex;  // palette entry; shading stores its changes here
  Checked<double, kPlaneSlots> framingcount1, framingcount2;
};

}  // namespace tarvex
