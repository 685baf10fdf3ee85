// The 1632 x 1020 build: panel right of the drawing, rotation rows at its foot.
#include "window/layout.h"

namespace tarvex {

const Deliverable& TX_1632x1020() {
  static const Deliverable d = [] {
    Deliverable d;
    d.name = "TX_1632x1020";
    d.surface = Surface{1632, 1020, 129, 745};
    d.window = {1830, 1028};
    d.viewportAt = {0, 0};
    d.chartAt = {1504, 96};
    placePanel(d.places, {1641, 0});
    placeRotationRows(d.places, {1641, 712});
    placePopups(d.places, {870, 20});
    placeChartLabels(d.places, 129);
    useLaterCaptions(d);
    useRotationRowCaptions(d);
    return d;
  }();
  return d;
}

}  // namespace tarvex
