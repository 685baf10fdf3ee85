// Editing single entries: the twelve "+"/"--" buttons, the step list and the two row Enters.
#include <string>

#include "colors/chart.h"
#include "colors/colorhandlers.h"
#include "colors/panel.h"
#include "core/errors.h"
#include "core/value.h"

namespace tarvex {

namespace {

// One "+" (direction 1) or "--" (direction -1) click on one component of a row's entry.
void stepComponent(Program& program, Controls& controls, const PanelRow& row, int component, int direction) {
  ColorTable& table = program.colortable;
  const double step = leadingNumber(controls.text("cincrementlist"));
  const std::string entryText = controls.text(row.entryBox);
  double entry = -1;
  try {
    entry = roundHalfEven(leadingNumber(entryText));
  } catch (const TarvexError&) {
    // A leading number beyond double range is outside the table too.
  }
  if (!(entry >= 0 && entry <= kPaletteSlots - 1))
    fail(ErrorKind::Input, "Entry number \"" + entryText + "\" is outside 0..256; nothing was changed.");

  Value& value = componentArray(table, component)[long(entry)];
  double x = value.number() + direction * step;
  // Only the side moved towards is limited: "+" leaves a negative value negative, and "--"
  // leaves a value above 255 above it.
  if (direction > 0 && x > 255) x = 255;
  if (direction < 0 && x < 0) x = 0;

  program.viewplane.stepcount = step;
  table.colornumbertext = entryText;
  value = x;
  std::string& shown = component == 0 ? table.redtext : component == 1 ? table.greentext : table.bluetext;
  shown = signBlankText(x);
  controls.setText(row.componentBoxes[component], shown);
  drawcolorchart(program);
}

// A row's Enter: the three boxes are stored as typed, once all of them can be.
void storeRow(Program& program, Controls& controls, const PanelRow& row) {
  double entry = 0;
  if (!wholeEntryNumber(controls.text(row.entryBox), entry))
    fail(ErrorKind::Input,
         std::string(row.name) + ": the entry number must be a whole number 0..256; nothing was stored.");
  std::string texts[3];
  for (int c = 0; c < 3; ++c) {
    texts[c] = controls.text(row.componentBoxes[c]);
    if (!storableComponent(texts[c]))
      fail(ErrorKind::Input, std::string(row.name) + ": the " + kComponentNames[c] +
                                 " box must hold a number (-32768..32767); nothing was stored.");
  }
  const long e = long(roundHalfEven(entry));
  for (int c = 0; c < 3; ++c) componentArray(program.colortable, c)[e] = Value::typed(texts[c]);
  drawcolorchart(program);
}

}  // namespace

void registerEntryEditingHandlers(HandlerTable& table) {
  table["cincrementbtn"] = [](Program&, Controls& c) { c.show({"cincrementlist"}); };
  // The click has already selected the item, which stays the step until another is clicked.
  table["cincrementlist"] = [](Program&, Controls& c) { c.hide({"cincrementlist"}); };

  const struct {
    const char* inc;
    const char* dec;
    const PanelRow* row;
    int component;
  } buttons[] = {{"sredinc", "sreddec", &kTopRow, 0},        {"sgreeninc", "sgreendec", &kTopRow, 1},
                 {"sblueinc", "sbluedec", &kTopRow, 2},      {"eredinc", "ereddec", &kBottomRow, 0},
                 {"egreeninc", "egreendec", &kBottomRow, 1}, {"eblueinc", "ebluedec", &kBottomRow, 2}};
  for (const auto& b : buttons) {
    const PanelRow* row = b.row;
    const int component = b.component;
    table[b.inc] = [row, component](Program& p, Controls& c) { stepComponent(p, c, *row, component, 1); };
    table[b.dec] = [row, component](Program& p, Controls& c) { stepComponent(p, c, *row, component, -1); };
  }

  table["chtopbtn"] = [](Program& p, Controls& c) { storeRow(p, c, kTopRow); };
  table["chbotbtn"] = [](Program& p, Controls& c) { storeRow(p, c, kBottomRow); };
}

}  // namespace tarvex
