// The 1360 x 1020 build: panel right of the drawing, rotation rows at its foot.
#include "window/layout.h"

namespace tarvex {

const Deliverable& TX_1360x1020() {
  static const Deliverable d = [] {
    Deliverable d;
    d.name = "TX_1360x1020";
    d.surface = Surface{1360, 1020, 129, 745};
    d.window = {1568, 1028};
    d.viewportAt = {0, 0};
    d.chartAt = {1224, 8};
    placePanel(d.places, {1372, 0});
    placeRotationRows(d.places, {1372, 712});
    placePopups(d.places, {590, 20});
    placeChartLabels(d.places, 129);
    useLaterCaptions(d);
    useRotationRowCaptions(d);
    return d;
  }();
  return d;
}

}  // namespace tarvex
