// Layout: the groups of controls that every build arranges, each placed from one origin.
#pragma once

#include "window/deliverable.h"

namespace tarvex {

// Where the panel's right-hand controls end, counted from its left edge: `right` for the panel as a
// whole, `middle` for the rows from the painting buttons to the focus row (narrower where a
// rotation column stands beside them).
struct PanelEdges {
  int right = 185;
  int middle = 185;
};

// The control panel without the rotation controls, `edges.right` x 700, from its top-left corner.
// The tool prompts' shared Enter place lies at (112, 64) in it and their Escape place at (8, 96).
void placePanel(Places& places, QPoint at, PanelEdges edges = {});

// Rotation controls: one column of label, "+", box and "--" per axis (`width` x 228); three rows
// stacked (185 x 70); or all three axes in one row (450 x 22).
void placeRotationColumn(Places& places, QPoint at, int width);
void placeRotationRows(Places& places, QPoint at);
void placeRotationRow(Places& places, QPoint at);

// The pop-ups inside the drawing canvas (620 x 506), in the canvas's coordinates.
void placePopups(Places& places, QPoint at);

// The chart's entry-number labels of bands 1 to 5, each just above its band.
void placeChartLabels(Places& places, int chartWidth);

// Captions and colours that the four builds other than TX_1136x0710 share (they lack cht11).
void useLaterCaptions(Deliverable& deliverable);
// The long rotation captions of the builds whose rotation controls stand in rows at the foot.
void useRotationRowCaptions(Deliverable& deliverable);

}  // namespace tarvex
