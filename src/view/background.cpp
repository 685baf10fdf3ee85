/*
 * Registers the view panel's click handlers by control name. These cover the eye, focus,
 * magnification and offset step buttons, the model rotation buttons, the background colour entry,
 * the bitmap save and load prompt, and the paired toggle buttons that switch picture and wire
 * modes. Every handler has the `(Program&, Controls&)` shape, so loops and small factories can
 * build many at once from tables of names. The background entry and the bitmap prompt are
 * two-click flows: one button shows the entry controls, and a second button reads them, acts and
 * hides them again.
 */
#include <string>

#include "core/errors.h"
#include "core/names.h"
#include "core/prompt.h"
#include "core/value.h"
#include "view/redraw.h"
#include "view/viewbuttons.h"

namespace tarvex {

namespace {

// This lists both Enter buttons and "capcaplabel", so Escape hides whichever Enter was shown. Each
// Enter closes only its own controls through the `Prompt` it builds itself.
const Prompt kBitmapPrompt{{"capbox"}, {"caplabel", "screencapenter", "screensetenter", "capescapebtn", "capcaplabel"}};

// "BC" Enter: the bottom boxes, as typed, become the background colour, then the fill.
void enterbackground(Program& program, Controls& controls) {
  static const char* const kBoxes[3] = {"redbottom", "greenbottom", "bluebottom"};
  static const char* const kNames[3] = {"red", "green", "blue"};
  Value typed[3];
  for (int i = 0; i < 3; ++i) {
    const std::string text = controls.text(kBoxes[i]);
    double x = 0;
    // Every box is checked inside this loop before any colour is stored. The whole-number value,
    // rounded half to even, must lie in -32768..32767; for example "40000" is refused. A failing
    // box throws here.
    if (!parseWhole(text, x) || !(roundHalfEven(x) >= -32768 && roundHalfEven(x) <= 32767))
      fail(ErrorKind::Input, "Background: the " + std::string(kNames[i]) +
                                 " box must hold a number (-32768..32767); the colour was not changed.");
    // The box's text is stored through `Value::typed`, not the parsed `x`.
    typed[i] = Value::typed(text);
  }
  ColorTable& ct = program.colortable;
  // This assignment is reached only after all three boxes have passed, so a bad blue box leaves
  // red and green unchanged as well.
  ct.backred = typed[0], ct.backgreen = typed[1], ct.backblue = typed[2];
  // Clearing the entry box and swapping `bgenter` back to `chbotbtn` undoes what the "backcolor"
  // handler showed.
  controls.setText("bottomcolor", "");
  controls.setVisible("bgenter", false);
  controls.setVisible("chbotbtn", true);
  fillbackground(program);
}

// The bitmap prompt's Enter: the name typed, kept only when the file was written or read.
void bitmapenter(Program& program, Controls& controls, bool save) {
  const Prompt own{{"capbox"}, {"caplabel", save ? "screencapenter" : "screensetenter", "capescapebtn"}};
  // The prompt has one input, `capbox`, so the first text returned is the name that was typed.
  const std::string name = closePrompt(controls, own).front();
  // `path` is what `saveBmp` and `loadBmp` receive to open the file. `shown` is built separately
  // by `shownPath` and passed alongside it.
  const std::string path = nameInFolder("bmps", name, "", NameRule::UserFileNonEmpty, save ? "written" : "read");
  const std::string shown = shownPath("bmps", name);
  if (save) {
    // If the save or load throws, the exception leaves this function before the name is recorded
    // below. `wrapFailure` is given a different closing text for saving and for loading.
    wrapFailure("", "; nothing was written.", [&] { program.viewport.saveBmp(path, shown); });
  } else {
    wrapFailure("", "; the picture was not changed.", [&] { program.viewport.loadBmp(path, shown); });
  }
  // This line is reached only after a successful write or read, so a failed one keeps the previous
  // bitmap name.
  program.colortable.bitmapname = name;
}

// Shows the controls shared by both bitmap prompts plus the one Enter button given, then puts the
// typing focus in the name box.
void openbitmapprompt(Controls& controls, const char* enter) {
  controls.show({"caplabel", "capbox", "capescapebtn"});
  controls.setVisible(enter, true);
  controls.setFocus("capbox");
}

// Hides one control and shows the other. Two buttons that share a place use this to replace each
// other.
void swap(Controls& controls, const char* hide, const char* show) {
  controls.setVisible(hide, false);
  controls.setVisible(show, true);
}

}  // namespace

void registerViewHandlers(HandlerTable& table) {
  table["cventerbtn"] = setview;
  table["fastchange"] = [](Program&, Controls& c) { c.setVisible("quickchange", true); };
  table["quickchange"] = choosepreset;
  table["incrementbtn"] = [](Program&, Controls& c) { c.setVisible("incrementlist", true); };
  table["incrementlist"] = [](Program&, Controls& c) { c.setVisible("incrementlist", false); };

  // Each row names the +1 and -1 buttons for one `StepTarget`. The lambdas copy the target into
  // `t` because the row `s` does not outlive the loop.
  const struct {
    const char* inc;
    const char* dec;
    StepTarget target;
  } steps[] = {{"pxinc", "pxdec", StepTarget::EyeX},
               {"pyinc", "pydec", StepTarget::EyeY},
               {"pzinc", "pzdec", StepTarget::EyeZ},
               {"fxinc", "fxdec", StepTarget::FocusX},
               {"fyinc", "fydec", StepTarget::FocusY},
               {"fzinc", "fzdec", StepTarget::FocusZ},
               {"magincreasebtn", "magdecreasebtn", StepTarget::Magnification},
               {"vertinc", "vertdec", StepTarget::Vertical},
               {"horizinc", "horizdec", StepTarget::Horizontal}};
  for (const auto& s : steps) {
    const StepTarget t = s.target;
    table[s.inc] = [t](Program& p, Controls& c) { stepview(p, c, t, +1); };
    table[s.dec] = [t](Program& p, Controls& c) { stepview(p, c, t, -1); };
  }
  // Rows are axes 0, 1 and 2. The first name of each row turns by +1 and the second by -1.
  const char* const turns[3][2] = {{"xrotincrease", "xrotdec"}, {"yrotincrease", "yrotdec"}, {"zrotincrease", "zrotdec"}};
  for (int axis = 0; axis < 3; ++axis) {
    table[turns[axis][0]] = [axis](Program& p, Controls& c) { rotatemodel(p, c, axis, +1); };
    table[turns[axis][1]] = [axis](Program& p, Controls& c) { rotatemodel(p, c, axis, -1); };
  }

  // Replaces "chbotbtn" with the "bgenter" button and moves focus to "bottomcolor";
  // `enterbackground` then reverses both steps.
  table["backcolor"] = [](Program&, Controls& c) {
    swap(c, "chbotbtn", "bgenter");
    c.setFocus("bottomcolor");
  };
  table["bgenter"] = enterbackground;
  table["fillscreen"] = [](Program& p, Controls&) { fillbackground(p); };
  // An empty picture shows the canvas's own white, not the background colour.
  table["clsbtn"] = [](Program& p, Controls&) { p.viewport.clear(); };
  table["screencapbtn"] = [](Program&, Controls& c) { openbitmapprompt(c, "screencapenter"); };
  table["screensetbtn"] = [](Program&, Controls& c) { openbitmapprompt(c, "screensetenter"); };
  table["screencapenter"] = [](Program& p, Controls& c) { bitmapenter(p, c, true); };
  table["screensetenter"] = [](Program& p, Controls& c) { bitmapenter(p, c, false); };
  table["capescapebtn"] = [](Program&, Controls& c) { escapePrompt(c, kBitmapPrompt); };
  // Buttons that share a place: each hides itself, shows its partner and sets its mode.
  auto pair = [&table](const char* button, const char* partner, double& (*mode)(Program&), double value) {
    // `button`, `partner`, `mode` and `value` are captured by copy, so the handler stays valid
    // after `pair` returns. For example, clicking "setpic_off" hides it, shows "setpic_on" and
    // sets `picturemode` to 1.
    table[button] = [=](Program& p, Controls& c) {
      swap(c, button, partner);
      mode(p) = value;
    };
  };
  // These lambdas capture nothing, so they convert to the `double& (*)(Program&)` pointer that
  // `pair` takes.
  auto picturemode = [](Program& p) -> double& { return p.colortable.picturemode; };
  auto wiremode = [](Program& p) -> double& { return p.viewstate.wiremode; };
  pair("setpic_off", "setpic_on", picturemode, 1);
  pair("setpic_on", "setpic_off", picturemode, 2);
  pair("showbtn", "hidebtn", wiremode, 1);
  pair("hidebtn", "showbtn", wiremode, 2);
}

}  // namespace tarvex
