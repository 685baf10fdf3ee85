// Deliverable: what one build of the program fixes (drawing size, control places, captions).
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/program.h"

namespace tarvex {

// Where each control lies: in the window, or inside its parent canvas for the pop-ups and the
// chart labels. The two canvases are placed by the deliverable itself.
using Places = std::map<std::string, QRect>;

// A caption or colour of one control that differs from the control table.
struct Difference {
  std::string name;
  std::optional<std::string> caption;
  std::optional<Rgb> color;
};

// One of the five builds.
struct Deliverable {
  std::string name;  // "TX_1136x0710"
  Surface surface;
  QSize window;       // inner area
  QPoint viewportAt;  // the drawing canvas, W + 4 x H + 4 with its border
  QPoint chartAt;     // the chart canvas, chartWidth x chartHeight
  Places places;
  std::vector<Difference> differences;
  std::vector<std::string> absent;  // controls of the table this build does not have
};

const Deliverable& TX_1136x0710();
const Deliverable& TX_4896x3060();
const Deliverable& TX_1632x1020();
const Deliverable& TX_0824x0684();
const Deliverable& TX_1360x1020();

}  // namespace tarvex
