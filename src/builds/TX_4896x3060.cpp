// The 4896 x 3060 build: the drawing is far larger than the window, the panel stands left of it.
#include "window/layout.h"

namespace tarvex {

const Deliverable& TX_4896x3060() {
  static const Deliverable d = [] {
    Deliverable d;
    d.name = "TX_4896x3060";
    d.surface = Surface{4896, 3060, 129, 761};
    d.window = {1830, 1028};
    d.viewportAt = {184, 0};
    d.chartAt = {192, 8};
    // The panel ends where the drawing canvas begins.
    placePanel(d.places, {0, 0}, {.right = 184, .middle = 184});
    placeRotationRows(d.places, {0, 712});
    placePopups(d.places, {150, 20});
    placeChartLabels(d.places, 129);
    useLaterCaptions(d);
    useRotationRowCaptions(d);
    d.differences.push_back({"setpic_off", {}, rgb(192, 0, 0)});
    return d;
  }();
  return d;
}

}  // namespace tarvex
