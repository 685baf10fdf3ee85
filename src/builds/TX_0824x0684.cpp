// The 824 x 684 build: panel right of the drawing, the rotation controls in one row under it.
#include "window/layout.h"

namespace tarvex {

const Deliverable& TX_0824x0684() {
  static const Deliverable d = [] {
    Deliverable d;
    d.name = "TX_0824x0684";
    d.surface = Surface{824, 684, 129, 713};
    d.window = {1024, 720};
    d.viewportAt = {8, 0};
    d.chartAt = {704, 8};
    placePanel(d.places, {838, 0});
    placeRotationRow(d.places, {8, 694});
    placePopups(d.places, {66, 20});
    placeChartLabels(d.places, 129);
    useLaterCaptions(d);
    return d;
  }();
  return d;
}

}  // namespace tarvex
