/*
 * Lists every control of the window as a ControlSpec: its name, kind, caption, optional colour,
 * and whether it shows at start. Some entries also give the canvas or window the control sits in,
 * and a font. buildTable writes the list in a fixed order; controlTable builds it once and hands
 * out the same vector afterwards. The names are the keys that other code uses, such as "perptxtx",
 * "magtxt", "verttxt", "xrot", "quickchange" and "incrementlist", which the view handlers read and
 * write.
 */
#include "window/controltable.h"

namespace tarvex {

namespace {

using K = ControlKind;
// Controls with this parent sit inside the "viewport" canvas: the preset list, both step lists,
// the colour prompt and the group list.
constexpr ControlParent kInViewport = ControlParent::Viewport;
// Used by the chart's column labels, which sit inside the "colorchart" canvas; that canvas is
// itself hidden at start.
constexpr ControlParent kInChart = ControlParent::Chart;
// Within this table, used only by the macro text box.
constexpr ControlParent kInWindow = ControlParent::Window;
// An empty colour: a control given it keeps the standard look. Every hidden-prompt helper passes
// it.
const std::optional<Rgb> kNone;
// Used for the captions of the view-value rows (M, V, H, P, F and the axis heading) and for the
// Toggle label.
constexpr Rgb kGrey = rgb(128, 128, 128);
// Face colour of each "+" view-value button.
constexpr Rgb kPlus = rgb(128, 255, 128);
// Face colour of each "--" view-value button, and of Exit.
constexpr Rgb kMinus = rgb(255, 128, 128);
// Used by the J plane, String, Show and Set buttons.
constexpr Rgb kLightYellow = rgb(255, 255, 192);
// Used by the X, Y and Z labels of the rotation rows; the turn buttons themselves keep the
// standard look.
constexpr Rgb kAxisYellow = rgb(255, 255, 128);
// Light grey for the "+" buttons of the palette's start and end colour entries.
constexpr Rgb kEntryPlus = rgb(192, 192, 192);
// Dark grey for their "--" buttons.
constexpr Rgb kEntryMinus = rgb(64, 64, 64);

// Prompt controls: hidden at start, standard look.
ControlSpec hiddenButton(const char* name, const char* caption) { return {name, K::Button, caption, kNone, false}; }
// Like hiddenButton: no colour, hidden at start, and no parent or font given.
ControlSpec hiddenLabel(const char* name, const char* caption) { return {name, K::Label, caption, kNone, false}; }
// A hidden text box with no initial text.
ControlSpec hiddenBox(const char* name) { return {name, K::TextBox, "", kNone, false}; }

// The list order is the order the controls are stacked in: where two overlap, the later one lies
// over the earlier, as with "pic on" and "pic off".
std::vector<ControlSpec> buildTable() {
  // Toggle pairs follow one pattern: Show and Hide, and Show chart and Hide chart, each with the
  // second hidden at start. Each prompt groups a label, a box and Enter or Escape buttons per
  // field, and all start hidden except the bitmap prompt's Escape. The chart labels carry the
  // numbers 1 to 251 in steps of ten. The crosshatch and framing-lines prompts share the T1, B1,
  // T2, B2, Num and Color boxes and differ only in their Enter and Escape buttons.
  return {
      // Canvases and the pop-ups inside them.
      {"viewport", K::Canvas, "", kWhite, true},
      {"quickchange", K::List, "", kNone, false, kInViewport},
      {"incrementlist", K::List, "", kNone, false, kInViewport, ControlFont::StepList},
      {"cincrementlist", K::List, "", kNone, false, kInViewport, ControlFont::ColorStepList},
      {"colorprompt", K::MultiLineBox, "", kNone, false, kInViewport},
      {"groupnames", K::List, "", kNone, false, kInViewport, ControlFont::GroupList},
      {"colorchart", K::Canvas, "", kWhite, false},
      {"cht1", K::Label, "      1    11    21    31     41", kWhite, true, kInChart},
      {"cht3", K::Label, "  51    61    71    81    91", kWhite, true, kInChart},
      {"cht5", K::Label, "101  111  121  131  141", kWhite, true, kInChart},
      {"cht7", K::Label, "151  161  171  181  191", kWhite, true, kInChart},
      {"cht9", K::Label, "201  211  221  231  241", kWhite, true, kInChart},
      {"cht11", K::Label, "251", kWhite, true, kInChart},

      // Macro and bitmap buttons.
      {"amacrobtn", K::FaceButton, " ma", rgb(255, 192, 255), true},
      {"macrobtn", K::FaceButton, " mg", rgb(192, 192, 255), true},
      {"screencapbtn", K::FaceButton, "cap  bmp", rgb(192, 255, 192), true},
      {"screensetbtn", K::FaceButton, "set  bmp", rgb(192, 255, 255), true},

      // Decoration tools.
      {"jbtn", K::FaceButton, "J plane", kLightYellow, true},
      {"j1btn", K::Button, "pl 1", kNone, true},
      {"j2btn", K::Button, "pl 2", kNone, true},
      {"linebtn", K::Button, "LN", kNone, true},
      {"crossbtn", K::Button, "Cr htch", kNone, true},
      {"framebtn", K::Button, "Frm ln", kNone, true},
      {"stringjbtn", K::FaceButton, "String", kLightYellow, true},

      // Group, wire mode, background and chart. "pic on" comes first so that "pic off" lies over it.
      {"groupbtn", K::FaceButton, "Group", rgb(255, 255, 128), true},
      {"hideshow", K::Label, "   Toggle", kGrey, true},
      {"showbtn", K::FaceButton, "Show", kLightYellow, true},
      {"hidebtn", K::FaceButton, "Hide", rgb(255, 192, 128), false},
      {"clsbtn", K::FaceButton, "C L S", kWhite, true},
      {"fillscreen", K::FaceButton, "F i l l", rgb(0, 192, 192), true},
      {"setpic_on", K::FaceButton, "pic on", rgb(0, 192, 0), true},
      {"setpic_off", K::FaceButton, "pic off", rgb(255, 0, 0), true},
      {"pbyellow", K::FaceButton, "Show chart", rgb(255, 255, 0), true},
      {"pborange", K::FaceButton, "Hide chart", rgb(255, 128, 0), false},

      // Painting.
      {"p1btn", K::Button, "Auto 1", kNone, true},
      {"p2btn", K::Button, "Auto 2", kNone, true},
      {"p3btn", K::Button, "Auto 3", kNone, true},
      {"p1nbtn", K::Button, "Auto 1N", kNone, true},
      {"ppbtn", K::Button, "Plane", kNone, true},
      {"hide1btn", K::Button, "HL 1", kNone, true},
      {"hide2btn", K::Button, "HL 2", kNone, true},
      {"hide3btn", K::Button, "HL 3", kNone, true},
      {"hide1nbtn", K::Button, "HL 1N", kNone, true},
      {"hpbtn", K::Button, "Plane", kNone, true},
      {"cp1btn", K::Button, "Auto C", kNone, true},

      // Rotation.
      {"Label2", K::Label, "   X", kAxisYellow, true},
      {"xrotincrease", K::Button, "+", kNone, true},
      {"xrot", K::TextBox, "", kNone, true},
      {"xrotdec", K::Button, "--", kNone, true},
      {"Label3", K::Label, "   Y", kAxisYellow, true},
      {"yrotincrease", K::Button, "+", kNone, true},
      {"yrot", K::TextBox, "", kNone, true},
      {"yrotdec", K::Button, "--", kNone, true},
      {"Label4", K::Label, "   Z", kAxisYellow, true},
      {"zrotincrease", K::Button, "+", kNone, true},
      {"zrot", K::TextBox, "", kNone, true},
      {"zrotdec", K::Button, "--", kNone, true},

      // View values.
      {"maglabel", K::Label, "M", kGrey, true},
      {"magincreasebtn", K::FaceButton, "+", kPlus, true},
      {"magtxt", K::TextBox, "", kNone, true},
      {"magdecreasebtn", K::FaceButton, "--", kMinus, true},
      {"vert", K::Label, "V", kGrey, true},
      {"vertinc", K::FaceButton, "+", kPlus, true},
      {"verttxt", K::TextBox, "", kNone, true},
      {"vertdec", K::FaceButton, "--", kMinus, true},
      {"horizlabel", K::Label, "H", kGrey, true},
      {"horizinc", K::FaceButton, "+", kPlus, true},
      {"horiztxt", K::TextBox, "", kNone, true},
      {"horizdec", K::FaceButton, "--", kMinus, true},
      {"arrowxyz", K::Label, "        X              Y              Z", kGrey, true},
      {"PERP", K::Label, "P", kGrey, true},
      {"pxinc", K::FaceButton, "+", kPlus, true},
      {"pyinc", K::FaceButton, "+", kPlus, true},
      {"pzinc", K::FaceButton, "+", kPlus, true},
      {"perptxtx", K::TextBox, "", kNone, true},
      {"perptxty", K::TextBox, "", kNone, true},
      {"perptxtz", K::TextBox, "", kNone, true},
      {"pxdec", K::FaceButton, "--", kMinus, true},
      {"pydec", K::FaceButton, "--", kMinus, true},
      {"pzdec", K::FaceButton, "--", kMinus, true},
      {"FOCUS", K::Label, " F", kGrey, true},
      {"fxinc", K::FaceButton, "+", kPlus, true},
      {"fyinc", K::FaceButton, "+", kPlus, true},
      {"fzinc", K::FaceButton, "+", kPlus, true},
      {"focustxtx", K::TextBox, "", kNone, true},
      {"focustxty", K::TextBox, "", kNone, true},
      {"focustxtz", K::TextBox, "", kNone, true},
      {"fxdec", K::FaceButton, "--", kMinus, true},
      {"fydec", K::FaceButton, "--", kMinus, true},
      {"fzdec", K::FaceButton, "--", kMinus, true},
      {"cventerbtn", K::FaceButton, "Set", kLightYellow, true},
      {"fastchange", K::FaceButton, "Fast Ch", rgb(192, 255, 192), true},
      {"incrementbtn", K::FaceButton, "Incr", rgb(192, 255, 255), true},

      // Palette panel.
      {"palcapbtn", K::Button, "Make bmp", kNone, true},
      {"getpalbtn", K::Button, "Get  Palette", kNone, true},
      {"savepalbtn", K::Button, "Save  Palette", kNone, true},
      {"gradcolbtn", K::Button, "Graduated", kNone, true},
      {"grad150btn", K::Button, "Grad 150", kNone, true},
      {"redabel", K::Label, "", rgb(255, 0, 0), true},
      {"greenlabel", K::Label, "", rgb(0, 192, 0), true},
      {"Label1", K::Label, "", rgb(0, 0, 192), true},
      {"cincrementbtn", K::Button, "Inc", kNone, true},
      {"currentcol", K::TextBox, "", kNone, true},
      {"redtop", K::TextBox, "", kNone, true},
      {"greentop", K::TextBox, "", kNone, true},
      {"bluetop", K::TextBox, "", kNone, true},
      {"chtopbtn", K::Button, "Enter", kNone, true},
      {"sredinc", K::FaceButton, "+", kEntryPlus, true},
      {"sgreeninc", K::FaceButton, "+", kEntryPlus, true},
      {"sblueinc", K::FaceButton, "+", kEntryPlus, true},
      {"sreddec", K::FaceButton, "--", kEntryMinus, true},
      {"sgreendec", K::FaceButton, "--", kEntryMinus, true},
      {"sbluedec", K::FaceButton, "--", kEntryMinus, true},
      {"bottomcolor", K::TextBox, "", kNone, true},
      {"redbottom", K::TextBox, "", kNone, true},
      {"greenbottom", K::TextBox, "", kNone, true},
      {"bluebottom", K::TextBox, "", kNone, true},
      {"chbotbtn", K::Button, "Enter", kNone, true},
      {"eredinc", K::FaceButton, "+", kEntryPlus, true},
      {"egreeninc", K::FaceButton, "+", kEntryPlus, true},
      {"eblueinc", K::FaceButton, "+", kEntryPlus, true},
      {"ereddec", K::FaceButton, "--", kEntryMinus, true},
      {"egreendec", K::FaceButton, "--", kEntryMinus, true},
      {"ebluedec", K::FaceButton, "--", kEntryMinus, true},
      {"backcolor", K::Button, "BC", kNone, true},
      {"palescapebtn", K::Button, "Escape", kNone, true},
      {"exitbtn", K::FaceButton, "Exit", kMinus, true},

      // Bitmap prompt; its Escape alone is visible at start.
      hiddenLabel("caplabel", " File name (include .bmp)"),
      hiddenBox("capbox"),
      hiddenButton("screencapenter", "Enter"),
      hiddenButton("screensetenter", "Enter"),
      {"capescapebtn", K::Button, "Escape", kNone, true},
      // Plane prompt.
      hiddenLabel("pplabel", " Plane Number"),
      hiddenBox("one1box"),
      hiddenButton("ppenter", "Enter"),
      hiddenButton("ppescapebtn", "Escape"),
      // J-plane prompt.
      hiddenLabel("planenumber", "   Plane number"),
      hiddenBox("planenumberbox"),
      hiddenLabel("planecolor", "     Color"),
      hiddenBox("planecolorbox"),
      hiddenButton("jayenter", "Enter"),
      hiddenButton("jay1enter", "Enter"),
      hiddenButton("jay2enter", "Enter"),
      hiddenButton("jayescapebtn", "Escape"),
      // String prompt.
      hiddenLabel("startplanelabel", "Start Plane"),
      hiddenBox("startplane"),
      hiddenLabel("endplanelabel", "End Plane"),
      hiddenBox("endplane"),
      hiddenLabel("planeinclabel", "  inc"),
      hiddenBox("planeinc"),
      hiddenLabel("startcolorlabel", "Start Col"),
      hiddenBox("startcolor"),
      hiddenLabel("stringcolorinclabel", "  inc"),
      hiddenBox("stringcolorinc"),
      hiddenButton("sjbtn1", "Enter"),
      hiddenButton("stringescapebtn", "Escape"),
      // Line prompt.
      hiddenLabel("point1label", "First point"),
      hiddenBox("linebox1"),
      hiddenLabel("point2label", "Second point"),
      hiddenBox("linebox2"),
      hiddenLabel("linecolorlabel", "Color"),
      hiddenBox("linecolorbox"),
      hiddenButton("lineenter", "Enter"),
      hiddenButton("lineescapebtn", "Escape"),
      // Crosshatch prompt; the framing-lines prompt shares its labels and boxes.
      hiddenLabel("t1label", "  T1"),
      hiddenBox("t1box"),
      hiddenLabel("b1label", "  B1"),
      hiddenBox("b1box"),
      hiddenLabel("t2label", "  T2"),
      hiddenBox("t2box"),
      hiddenLabel("b2label", "  B2"),
      hiddenBox("b2box"),
      hiddenLabel("crhtnumlabel", "Num"),
      hiddenBox("crhtnumbox"),
      hiddenLabel("crhtcolorlabel", " Color"),
      hiddenBox("crhtcolorbox"),
      hiddenButton("crhtenter", "Enter"),
      hiddenButton("crhtescapebtn", "Escape"),
      hiddenButton("framingenter", "Enter"),
      hiddenButton("framingescapebtn", "Escape"),
      // Macro prompt.
      {"amacrotext", K::TextBox, "", kNone, false, kInWindow, ControlFont::MacroText},
      hiddenButton("amacroenterbtn", "Enter"),
      // Palette prompts, the ramps' Enter buttons and the background-colour Enter.
      hiddenBox("palettenamebox"),
      hiddenButton("paletteenterbtn", "Enter"),
      hiddenButton("getpaletteenterbtn", "Enter"),
      hiddenBox("palcaptxt"),
      hiddenButton("palcapenter", "Enter"),
      hiddenButton("gradenterbtn", "Enter"),
      hiddenButton("grad150enterbtn", "Enter"),
      hiddenButton("bgenter", "Enter"),

      // Present but never shown.
      hiddenButton("kk", "Enter"),
      hiddenButton("kk1", "Enter"),
      hiddenButton("kk2", "Enter"),
      hiddenButton("jjenter", "Enter"),
      hiddenButton("jj1enter", "Enter"),
      hiddenButton("jj2enter", "Enter"),
      hiddenButton("kay", "Enter"),
      hiddenButton("kay1", "Enter"),
      hiddenButton("kay2", "Enter"),
      hiddenButton("ssetenter", "Enter"),
      hiddenButton("scapenter", "Enter"),
      hiddenButton("hpenter", "Enter"),
      hiddenButton("lightenter", "Enter"),
      hiddenButton("darkenter", "Enter"),
      hiddenButton("autoescapebtn", "Escape"),
      hiddenBox("promptbox"),
      hiddenBox("multimsgtxt"),
      hiddenBox("two1box"),
      hiddenBox("two2box"),
      hiddenLabel("capcaplabel", " File name (include .cap)"),
      hiddenLabel("lightlabel", "  Lightest Side"),
      hiddenLabel("darklabel", "  Darkest Side"),
  };
}

}  // namespace

// Callers share one const vector by reference, kept for the rest of the program's run.
const std::vector<ControlSpec>& controlTable() {
  // A function-local static, so the list is built once, on first use, and its construction is
  // thread-safe under C++11 rules.
  static const std::vector<ControlSpec> table = buildTable();
  return table;
}

}  // namespace tarvex
