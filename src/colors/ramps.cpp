// The two colour ramps, "Graduated" and "Grad 150", and the palette panel's Escape.
#include <algorithm>
#include <cmath>
#include <string>

#include "colors/chart.h"
#include "colors/colorhandlers.h"
#include "colors/panel.h"
#include "core/errors.h"
#include "core/value.h"

namespace tarvex {

namespace {

const char* const kGraduatedText = " start color < end color                           start RGB's > end RGB's";
const char* const kGrad150Text = " Use upper boxes for high RGB values.  Colors are auto 1 - 150";

// The ramp's three component texts of a row, checked before anything is stored.
void checkComponents(const Controls& controls, const PanelRow& row, const std::string& ramp) {
  // Every box of the row is checked before the caller stores anything, so one bad box leaves the
  // table unchanged.
  for (int c = 0; c < 3; ++c)
    if (!storableComponent(controls.text(row.componentBoxes[c])))
      fail(ErrorKind::Input, ramp + ": the " + row.side + " " + kComponentNames[c] +
                                 " box must hold a number (-32768..32767); nothing was changed.");
}

// Returns the typed value unrounded; graduated divides by the difference of these raw values.
double checkedEntry(const Controls& controls, const PanelRow& row) {
  double number = 0;
  if (!wholeEntryNumber(controls.text(row.entryBox), number))
    fail(ErrorKind::Input, std::string("Graduated: the ") + row.side +
                               " entry-number box must hold a whole number 0..256; nothing was changed.");
  return number;
}

void storeTyped(ColorTable& table, const Controls& controls, const PanelRow& row, long entry) {
  for (int c = 0; c < 3; ++c) componentArray(table, c)[entry] = Value::typed(controls.text(row.componentBoxes[c]));
}

// Both entry numbers are checked before any component box, and every check finishes before the
// first store.
void graduated(Program& program, Controls& controls) {
  const double start = checkedEntry(controls, kTopRow);
  const double end = checkedEntry(controls, kBottomRow);
  checkComponents(controls, kTopRow, "Graduated");
  checkComponents(controls, kBottomRow, "Graduated");
  // Equal numbers would make the step's divisor, end - start, zero.
  if (start == end)
    fail(ErrorKind::Input, "Graduated: the top and bottom entry numbers are both " + numberText(start) +
                               ", so there is no run of entries to grade; nothing was changed.");

  ColorTable& table = program.colortable;
  table.rampstart = controls.text(kTopRow.entryBox);
  table.rampend = controls.text(kBottomRow.entryBox);
  const long first = long(roundHalfEven(start)), last = long(roundHalfEven(end));
  storeTyped(table, controls, kTopRow, first);
  storeTyped(table, controls, kBottomRow, last);

  // Each step is the drop per entry from top to bottom: top entry 10 with red 200 and bottom entry
  // 20 with red 100 give (200 - 100) / (20 - 10) = 10.
  double* steps[3] = {&table.rampredstep, &table.rampgreenstep, &table.rampbluestep};
  for (int c = 0; c < 3; ++c) {
    auto& a = componentArray(table, c);
    *steps[c] = (a[first].number() - a[last].number()) / (end - start);
  }
  // Each entry is graded from the one before it as stored, so the floors accumulate and the
  // end entry lands at or below the colour typed for it.
  const double lastIndex = end - 1;
  // Index i writes entry i + 1 from entry i, so entries start + 1 .. end are filled; in the
  // example they become 190, 180, ..., 100. A bottom number below the top fails the condition at
  // once, and only the two typed entries are stored.
  for (table.rampindex = start; table.rampindex <= lastIndex; table.rampindex += 1) {
    // Stopping at index 255 keeps the loop from writing entry 256.
    if (table.rampindex == 255) break;
    const long from = toIndex(table.rampindex, 0, 256, "The ramp's entry");
    const long to = toIndex(table.rampindex + 1, 0, 256, "The ramp's entry");
    double next[3];
    // Each value is floored and then held in 0..255, so an entry the loop writes never leaves that
    // range.
    for (int c = 0; c < 3; ++c) next[c] = std::floor(componentArray(table, c)[from].number() - *steps[c]);
    for (double& x : next)
      if (x < 0) x = 0;
    for (double& x : next)
      if (x > 255) x = 255;
    for (int c = 0; c < 3; ++c) componentArray(table, c)[to] = next[c];
  }

  controls.hide({"gradenterbtn", "colorprompt"});
  drawcolorchart(program);
}

// Fills entries 1..150: the typed top colour goes to entry 1, then each later entry lowers one
// component by 4 in turn. Typed 200, 200, 200 gives entry 2 red 196, entry 3 green 196, entry 4
// blue 196 and entry 5 red 192.
void grad150(Program& program, Controls& controls) {
  checkComponents(controls, kTopRow, "Grad 150");
  ColorTable& table = program.colortable;
  // Entry 1 keeps the typed texts; each component stays a text until its first decrement.
  Value rgb[3];
  for (int c = 0; c < 3; ++c) rgb[c] = Value::typed(controls.text(kTopRow.componentBoxes[c]));
  long entry = 1;
  int turn = 0;
  for (int k = 0; k < 150; ++k) {
    // turn is 0 only on the first pass, which stores entry 1 without lowering anything.
    if (turn > 0) {
      Value& v = rgb[turn - 1];
      // Only 0 acts as a floor: a component typed as 300 is stored above 255 until it has been
      // lowered past that, and the chart draws such values as 255.
      v = std::max(v.number() - 4, 0.0);
      ++entry;
    }
    for (int c = 0; c < 3; ++c) componentArray(table, c)[entry] = rgb[c];
    // After the first pass, turn cycles 1, 2, 3, which picks red, green and blue.
    if (++turn == 4) turn = 1;
  }
  // The prompt and its Enter are hidden only when every check has passed.
  controls.hide({"grad150enterbtn", "colorprompt"});
  drawcolorchart(program);
}

// Shows the ramp's instructions in colorprompt together with the Enter button that runs it.
void openRamp(Controls& controls, const char* text, const char* enter) {
  controls.setText("colorprompt", text);
  controls.show({"colorprompt", enter});
}

}  // namespace

void registerRampHandlers(HandlerTable& table) {
  table["gradcolbtn"] = [](Program&, Controls& c) { openRamp(c, kGraduatedText, "gradenterbtn"); };
  table["gradenterbtn"] = graduated;
  table["grad150btn"] = [](Program&, Controls& c) { openRamp(c, kGrad150Text, "grad150enterbtn"); };
  table["grad150enterbtn"] = grad150;
  // The panel's Escape closes its prompts but leaves the "Grad 150" Enter where it is.
  table["palescapebtn"] = [](Program&, Controls& c) {
    // Empties the name boxes and hides every file prompt and the Graduated Enter; both entry boxes
    // and all six component boxes are cleared as well.
    for (const char* box : {"palettenamebox", "palcaptxt"}) c.setText(box, "");
    c.hide({"palcaptxt", "palcapenter", "palettenamebox", "paletteenterbtn", "getpaletteenterbtn"});
    for (const char* box : {"currentcol", "bottomcolor"}) c.setText(box, "");
    c.hide({"colorprompt", "gradenterbtn"});
    for (const char* box : {"redtop", "bluetop", "greentop", "redbottom", "bluebottom", "greenbottom"})
      c.setText(box, "");
  };
}

}  // namespace tarvex
