// The 1136 x 710 build: panel right of the drawing, rotation column at the far right.
#include "window/layout.h"

namespace tarvex {

const Deliverable& TX_1136x0710() {
  static const Deliverable d = [] {
    Deliverable d;
    d.name = "TX_1136x0710";
    d.surface = Surface{1136, 710, 129, 713};
    d.window = {1360, 718};
    d.viewportAt = {8, 0};
    d.chartAt = {1008, 0};
    // The rotation column takes the right-hand 36 pixels beside the panel's middle rows, wide
    // enough for a five-character angle such as "-359.".
    placePanel(d.places, {1152, 0}, {.right = 185, .middle = 170});
    placeRotationColumn(d.places, {1324, 230}, 36);
    placePopups(d.places, {370, 20});
    placeChartLabels(d.places, 129);
    d.places["cht11"] = QRect(0, 593, 129, 14);
    return d;
  }();
  return d;
}

}  // namespace tarvex
