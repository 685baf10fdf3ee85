/*
 * Wires the tool buttons to their prompts: an opening button shows a prompt, its Enter reads the
 * boxes and calls a drawing tool, and its Escape closes it. A Prompt pairs its input boxes with
 * the other controls shown and hidden along with them. The three J-plane buttons share one pair of
 * boxes but each shows only its own Enter. The crosshatch and framing tools share six boxes and
 * differ only in Enter and Escape.
 */
#include "tools/toolhandlers.h"

#include "core/prompt.h"
#include "core/value.h"
#include "tools/framingtool.h"
#include "tools/jplane.h"
#include "tools/linetools.h"
#include "tools/toolinput.h"

namespace tarvex {
namespace {

const std::vector<std::string> kJPlaneBoxes = {"planenumberbox", "planecolorbox"};
const std::vector<std::string> kJPlaneLabels = {"planenumber", "planecolor"};

// The J-plane prompt as opened by one button: only that button's Enter is shown and hidden.
Prompt jplaneprompt(const std::string& enter) {
  // Only `enter` and the J Escape join the boxes, so the other two J Enters stay hidden.
  Prompt prompt{kJPlaneBoxes, kJPlaneLabels};
  prompt.others.push_back(enter);
  prompt.others.push_back("jayescapebtn");
  return prompt;
}

const Prompt kStringPrompt{{"startplane", "endplane", "planeinc", "startcolor", "stringcolorinc"},
                           {"startplanelabel", "endplanelabel", "planeinclabel", "startcolorlabel",
                            "stringcolorinclabel", "sjbtn1", "stringescapebtn"}};

// The colour box is no box of the prompt's: it keeps its text when the prompt closes.
const Prompt kLinePrompt{
    {"linebox1", "linebox2"},
    {"linecolorbox", "point1label", "point2label", "linecolorlabel", "lineenter", "lineescapebtn"}};

const std::vector<std::string> kHatchBoxes = {"t1box", "b1box", "t2box", "b2box", "crhtnumbox", "crhtcolorbox"};
const std::vector<std::string> kHatchLabels = {"t1label", "b1label",      "t2label",
                                               "b2label", "crhtnumlabel", "crhtcolorlabel"};

// The crosshatch prompt's labels and boxes with the Enter and Escape of one tool.
Prompt hatchprompt(const char* enter, const char* escape) {
  Prompt prompt{kHatchBoxes, kHatchLabels};
  prompt.others.push_back(enter);
  prompt.others.push_back(escape);
  return prompt;
}
const Prompt kCrosshatchPrompt = hatchprompt("crhtenter", "crhtescapebtn");
const Prompt kFramingPrompt = hatchprompt("framingenter", "framingescapebtn");

// The six boxes of the crosshatch prompt, read and closed, in box order.
Crosshatch readhatch(Controls& c, const Prompt& prompt, const char* tool) {
  // Boxes come back in prompt order T1, B1, T2, B2, Num, colour, which is also Crosshatch's field
  // order.
  const std::vector<std::string> t = closePrompt(c, prompt);
  auto n = [tool](const std::string& text) { return leadingNumber(text, tool); };
  return {n(t[0]), n(t[1]), n(t[2]), n(t[3]), n(t[4]), n(t[5])};
}

void jplaneenter(Program& p, Controls& c, const std::string& enter) {
  const std::vector<std::string> t = closePrompt(c, jplaneprompt(enter));
  const double plane = leadingNumber(t[0], "J plane"), color = leadingNumber(t[1], "J plane");
  PaintState& ps = p.paintstate;
  // The snapshot is taken after the prompt closes but before any paint value changes.
  const PaintState before = ps;
  ps.jplanenumber = plane;
  ps.drawcolor = color;
  // A refused colour keeps the stored plane and colour and draws nothing.
  if (!toolcolor(color)) return;
  try {
    drawjplane(p);
  } catch (...) {
    // Restores every paint value, including the mode set by the button, so that mode survives a
    // refused draw.
    ps = before;
    throw;
  }
}

void stringenter(Program& p, Controls& c) {
  // The run is drawn while the prompt is still open; a refused run closes it all the same.
  try {
    // The boxes are read while the prompt is still open, so both paths close it with escapePrompt.
    auto box = [&c](const char* name) { return leadingNumber(c.text(name), "String"); };
    drawstring(p, {box("startplane"), box("endplane"), box("planeinc"), box("startcolor"), box("stringcolorinc")});
  } catch (...) {
    escapePrompt(c, kStringPrompt);
    throw;
  }
  escapePrompt(c, kStringPrompt);
}

void lineenter(Program& p, Controls& c) {
  const std::string color = c.text("linecolorbox");
  // closePrompt returns only the two point boxes, so the colour is read from its own control.
  const std::vector<std::string> t = closePrompt(c, kLinePrompt);
  drawtoolline(p, leadingNumber(t[0], "LN"), leadingNumber(t[1], "LN"), leadingNumber(color, "LN"));
}

// A tool's opening button, its Enter and its Escape.
void addprompt(HandlerTable& table, const char* button, const char* enter, const char* escape, const Prompt& prompt,
               Handler act) {
  // The handlers keep a reference to `prompt`. Every caller passes a namespace-scope constant,
  // which outlives the table.
  table[button] = [&prompt](Program&, Controls& c) { openPrompt(c, prompt); };
  table[enter] = std::move(act);
  table[escape] = [&prompt](Program&, Controls& c) { escapePrompt(c, prompt); };
}

}  // namespace

void registerToolHandlers(HandlerTable& table) {
  const std::pair<const char*, const char*> jbuttons[] = {{"jbtn", "J"}, {"j1btn", "J1"}, {"j2btn", "J2"}};
  const char* const jenters[] = {"jayenter", "jay1enter", "jay2enter"};
  for (int i = 0; i < 3; ++i) {
    // Copied into the lambdas, since the arrays end when this function returns.
    const std::string mode = jbuttons[i].second, enter = jenters[i];
    table[jbuttons[i].first] = [mode, enter](Program& p, Controls& c) {
      // The mode is set when the prompt opens, and jplaneenter then draws with it.
      p.paintstate.jplanemode = mode;
      openPrompt(c, jplaneprompt(enter));
    };
    table[enter] = [enter](Program& p, Controls& c) { jplaneenter(p, c, enter); };
  }
  table["jayescapebtn"] = [](Program&, Controls& c) {
    // Which button opened the prompt is not known here, so all three Enters are hidden.
    Prompt all{kJPlaneBoxes, kJPlaneLabels};
    all.others.insert(all.others.end(), {"jayenter", "jay1enter", "jay2enter", "jayescapebtn"});
    escapePrompt(c, all);
  };

  addprompt(table, "stringjbtn", "sjbtn1", "stringescapebtn", kStringPrompt, stringenter);
  addprompt(table, "linebtn", "lineenter", "lineescapebtn", kLinePrompt, lineenter);
  addprompt(table, "crossbtn", "crhtenter", "crhtescapebtn", kCrosshatchPrompt,
            [](Program& p, Controls& c) { drawcrosshatch(p, readhatch(c, kCrosshatchPrompt, "Cr htch")); });
  addprompt(table, "framebtn", "framingenter", "framingescapebtn", kFramingPrompt,
            [](Program& p, Controls& c) { drawframingtool(p, readhatch(c, kFramingPrompt, "Frm ln")); });
}

}  // namespace tarvex
