/*
 * Works out each control's rectangle for a build and writes it into a map keyed by control name.
 * Every group is placed from one origin, so moving the origin moves the whole group. placePanel
 * lays out the control panel top to bottom at fixed y offsets, and several controls are given the
 * same rectangle. The rotation helpers arrange the three axes as a column, as stacked rows or as
 * one row. placePopups and placeChartLabels work in their canvas's coordinates. The two
 * use-functions write captions, colours and absent controls into a Deliverable rather than places.
 * Because the map is assigned by name, a later place for a name replaces an earlier one.
 */
#include "window/layout.h"

namespace tarvex {

namespace {

// Places controls side by side from (x, y) on, each `width` wide and 2 pixels apart.
void row(Places& places, QPoint at, int x, int y, int width, int height, std::initializer_list<const char*> names) {
  // Each name starts 2 pixels after the last. For example, x 36 and width 36 put three names at
  // 36, 74 and 112 from the origin.
  for (const char* name : names) {
    places[name] = QRect(at.x() + x, at.y() + y, width, height);
    x += width + 2;
  }
}

void place(Places& places, QPoint at, const char* name, int x, int y, int width, int height) {
  places[name] = QRect(at.x() + x, at.y() + y, width, height);
}

// A prompt cell of the two rows of label over box: column 0..2, row 0..1. The first two columns
// are wide enough for "   Plane number" and "Second point"; the third takes what is left up to
// the panel's edge `right`.
void cell(Places& places, QPoint at, int right, int column, int line, const char* label, const char* box) {
  const int x = column * 66, y = 114 + line * 34, width = column < 2 ? 64 : right - x;
  // A null label or box skips that part, which the two box-only cells at the end of the prompt
  // area rely on.
  if (label) place(places, at, label, x, y, width, 13);
  if (box) place(places, at, box, x, y + 13, width, 19);
}

// A column of "+" over a box over "--" (the view values, the eye and the focus).
void stepColumn(Places& places, QPoint at, int x, int y, int width, const char* plus, const char* box,
                const char* minus) {
  // The "+", box and "--" sit at offsets 0, 16 and 36 and are 15, 19 and 15 tall, one pixel apart.
  // The column is 51 pixels in all.
  place(places, at, plus, x, y, width, 15);
  place(places, at, box, x, y + 16, width, 19);
  place(places, at, minus, x, y + 36, width, 15);
}

// An entry row of the palette panel: entry number, red, green, blue and Enter; under each colour
// box its "+" and "--" side by side.
void entryRow(Places& places, QPoint at, int right, int y, std::initializer_list<const char*> boxes, const char* enter,
              const char* const (&steps)[6]) {
  // The list must hold exactly four names, in order: entry number, red, green, blue.
  const char* const* box = boxes.begin();
  place(places, at, box[0], 0, y, 34, 19);
  row(places, at, 36, y, 36, 19, {box[1], box[2], box[3]});
  place(places, at, enter, 150, y, right - 150, 19);
  // Steps go "+" then "--" for each colour. i = 0..5 gives x 36, 54, 74, 92, 112 and 130, so each
  // 18-wide pair exactly covers its 36-wide colour box.
  for (int i = 0; i < 6; ++i) place(places, at, steps[i], 36 + 38 * (i / 2) + 18 * (i % 2), y + 20, 18, 14);
}

// The tool prompts' Enter and Escape buttons, the never-shown ones included.
// clang-format off
const char* const kToolEnters[] = {"screencapenter", "screensetenter", "ppenter", "jayenter", "jay1enter", "jay2enter",
                                   "sjbtn1", "lineenter", "crhtenter", "framingenter", "amacroenterbtn", "kk", "kk1",
                                   "kk2", "jjenter", "jj1enter", "jj2enter", "kay", "kay1", "kay2", "ssetenter",
                                   "scapenter", "hpenter", "lightenter", "darkenter"};
// clang-format on
const char* const kToolEscapes[] = {"capescapebtn",  "ppescapebtn",   "jayescapebtn",     "stringescapebtn",
                                    "lineescapebtn", "crhtescapebtn", "framingescapebtn", "autoescapebtn"};

}  // namespace

// Only the widths and column x positions of the right-hand controls depend on `edges`; heights and
// y offsets are fixed. The panel ends at y 699.
void placePanel(Places& places, QPoint at, PanelEdges edges) {
  const int right = edges.right, middle = edges.middle;
  // Macro and bitmap buttons, decoration tools.
  row(places, at, 0, 0, 36, 22, {"amacrobtn", "macrobtn"});
  row(places, at, 76, 0, 53, 22, {"screencapbtn", "screensetbtn"});
  row(places, at, 0, 24, 44, 22, {"jbtn", "j1btn", "j2btn", "stringjbtn"});
  place(places, at, "linebtn", 0, 48, 30, 22);
  row(places, at, 32, 48, 38, 22, {"crossbtn", "framebtn"});

  // The prompt area: shared Enter and Escape places, two rows of label over box.
  for (const char* enter : kToolEnters) place(places, at, enter, 112, 64, right - 112, 25);
  // All eight Escape buttons share one 49 x 17 rectangle, just as all the Enter buttons above
  // share the one right of x 112.
  for (const char* escape : kToolEscapes) place(places, at, escape, 8, 96, 49, 17);
  place(places, at, "caplabel", 0, 114, right, 13);
  place(places, at, "capcaplabel", 0, 114, right, 13);
  place(places, at, "capbox", 0, 127, right, 19);
  // The macro text box starts where capbox does but is 26 tall. It reaches y 153, over the labels
  // of the second prompt row at 148.
  place(places, at, "amacrotext", 0, 127, right, 26);
  cell(places, at, right, 0, 0, "pplabel", "one1box");
  cell(places, at, right, 0, 0, "planenumber", "planenumberbox");
  cell(places, at, right, 1, 0, "planecolor", "planecolorbox");
  cell(places, at, right, 0, 0, "startplanelabel", "startplane");
  cell(places, at, right, 1, 0, "endplanelabel", "endplane");
  cell(places, at, right, 2, 0, "planeinclabel", "planeinc");
  cell(places, at, right, 0, 1, "startcolorlabel", "startcolor");
  cell(places, at, right, 1, 1, "stringcolorinclabel", "stringcolorinc");
  cell(places, at, right, 0, 0, "point1label", "linebox1");
  cell(places, at, right, 1, 0, "point2label", "linebox2");
  cell(places, at, right, 2, 0, "linecolorlabel", "linecolorbox");
  cell(places, at, right, 0, 0, "t1label", "t1box");
  cell(places, at, right, 1, 0, "b1label", "b1box");
  cell(places, at, right, 2, 0, "t2label", "t2box");
  cell(places, at, right, 0, 1, "b2label", "b2box");
  cell(places, at, right, 1, 1, "crhtnumlabel", "crhtnumbox");
  cell(places, at, right, 2, 1, "crhtcolorlabel", "crhtcolorbox");
  cell(places, at, right, 0, 0, "lightlabel", "promptbox");
  cell(places, at, right, 1, 0, "darklabel", "multimsgtxt");
  cell(places, at, right, 0, 1, nullptr, "two1box");
  cell(places, at, right, 1, 1, nullptr, "two2box");

  // Group, wire toggle, background and chart.
  place(places, at, "groupbtn", 0, 183, 46, 21);
  place(places, at, "hideshow", 48, 183, 58, 21);
  // showbtn and hidebtn share one rectangle here, as do setpic_on and setpic_off, and pbyellow and
  // pborange below.
  place(places, at, "showbtn", 108, 183, 38, 21);
  place(places, at, "hidebtn", 108, 183, 38, 21);
  place(places, at, "clsbtn", 148, 183, right - 148, 21);
  place(places, at, "fillscreen", 0, 206, 46, 21);
  place(places, at, "setpic_on", 48, 206, 58, 21);
  place(places, at, "setpic_off", 48, 206, 58, 21);
  place(places, at, "pbyellow", 108, 206, right - 108, 21);
  place(places, at, "pborange", 108, 206, right - 108, 21);

  // From here to the focus row the panel reaches `middle`. Painting: two columns, "Auto C" to their
  // right.
  const char* autos[] = {"p1btn", "p2btn", "p3btn", "p1nbtn", "ppbtn"};
  const char* hides[] = {"hide1btn", "hide2btn", "hide3btn", "hide1nbtn", "hpbtn"};
  // Row i sits at y 230 + 20i, so the last pair ends at y 329, just above the magnification labels
  // at 333.
  for (int i = 0; i < 5; ++i) {
    place(places, at, autos[i], 0, 230 + 20 * i, 60, 19);
    place(places, at, hides[i], 62, 230 + 20 * i, 60, 19);
  }
  // cp1btn is level with the third painting row and spans from x 124 to `middle`.
  place(places, at, "cp1btn", 124, 270, middle - 124, 19);

  // Magnification, V and H columns; the eye row P and the focus row F.
  const char* columns[][4] = {{"maglabel", "magincreasebtn", "magtxt", "magdecreasebtn"},
                              {"vert", "vertinc", "verttxt", "vertdec"},
                              {"horizlabel", "horizinc", "horiztxt", "horizdec"}};
  // Three columns with two 2-pixel gaps fill middle - 4. With middle 185, column is 60 and the
  // columns start at 0, 62 and 124, the last ending at 184.
  const int column = (middle - 4) / 3;
  for (int i = 0; i < 3; ++i) {
    // Labels cover y 333..345 and the step columns below cover 347..397, leaving room for arrowxyz
    // at 403.
    place(places, at, columns[i][0], (column + 2) * i, 333, column, 13);
    stepColumn(places, at, (column + 2) * i, 347, column, columns[i][1], columns[i][2], columns[i][3]);
  }
  place(places, at, "arrowxyz", 16, 403, middle - 16, 13);
  const char* eye[][3] = {
      {"pxinc", "perptxtx", "pxdec"}, {"pyinc", "perptxty", "pydec"}, {"pzinc", "perptxtz", "pzdec"}};
  const char* focus[][3] = {
      {"fxinc", "focustxtx", "fxdec"}, {"fyinc", "focustxty", "fydec"}, {"fzinc", "focustxtz", "fzdec"}};
  // P and F sit level with their rows' boxes, at 417 + 16 and 471 + 16.
  place(places, at, "PERP", 0, 433, 14, 19);
  place(places, at, "FOCUS", 0, 487, 14, 19);
  // Leaves 16 pixels for the axis letters. With middle 185, axis is 55, and the columns start at
  // 16, 73 and 130, the last ending at 185.
  const int axis = (middle - 20) / 3;
  for (int i = 0; i < 3; ++i) {
    stepColumn(places, at, 16 + (axis + 2) * i, 417, axis, eye[i][0], eye[i][1], eye[i][2]);
    stepColumn(places, at, 16 + (axis + 2) * i, 471, axis, focus[i][0], focus[i][1], focus[i][2]);
  }
  // These three ignore `middle` and always end at x 184.
  row(places, at, 0, 525, 60, 21, {"cventerbtn", "fastchange", "incrementbtn"});

  // Palette panel, "Exit" at its foot.
  place(places, at, "palcapbtn", 0, 549, 54, 20);
  place(places, at, "getpalbtn", 56, 549, 62, 20);
  place(places, at, "savepalbtn", 120, 549, right - 120, 20);
  row(places, at, 0, 571, 56, 20, {"gradcolbtn", "grad150btn"});
  row(places, at, 116, 571, 33, 20, {"cincrementbtn", "backcolor"});
  // The 7-pixel headings sit over the colour boxes that entryRow places at 36, 74 and 112.
  row(places, at, 36, 594, 36, 7, {"redabel", "greenlabel", "Label1"});
  entryRow(places, at, right, 602, {"currentcol", "redtop", "greentop", "bluetop"}, "chtopbtn",
           {"sredinc", "sreddec", "sgreeninc", "sgreendec", "sblueinc", "sbluedec"});
  entryRow(places, at, right, 639, {"bottomcolor", "redbottom", "greenbottom", "bluebottom"}, "chbotbtn",
           {"eredinc", "ereddec", "egreeninc", "egreendec", "eblueinc", "ebluedec"});
  // bgenter takes chbotbtn's place in the second entry row, 2 pixels lower.
  place(places, at, "bgenter", 150, 641, right - 150, 19);
  place(places, at, "palescapebtn", 0, 677, 44, 22);
  place(places, at, "palettenamebox", 46, 678, 62, 20);
  place(places, at, "palcaptxt", 46, 678, 62, 20);
  // The five palette Enter buttons share one rectangle between the name box and Exit.
  for (const char* enter : {"paletteenterbtn", "getpaletteenterbtn", "palcapenter", "gradenterbtn", "grad150enterbtn"})
    place(places, at, enter, 110, 677, 36, 22);
  // Exit ends at y 699, the foot of the 700-pixel panel.
  place(places, at, "exitbtn", 148, 677, right - 148, 22);
}

namespace {

const char* const kRotation[][4] = {{"Label2", "xrotincrease", "xrot", "xrotdec"},
                                    {"Label3", "yrotincrease", "yrot", "yrotdec"},
                                    {"Label4", "zrotincrease", "zrot", "zrotdec"}};

}  // namespace

// Each axis takes 78 pixels: label at 0, "+" at 15, box at 34 and "--" at 55, so the third axis
// starts at y 156.
void placeRotationColumn(Places& places, QPoint at, int width) {
  for (int axis = 0; axis < 3; ++axis) {
    const int y = 78 * axis;
    place(places, at, kRotation[axis][0], 0, y, width, 14);
    place(places, at, kRotation[axis][1], 0, y + 15, width, 18);
    place(places, at, kRotation[axis][2], 0, y + 34, width, 20);
    place(places, at, kRotation[axis][3], 0, y + 55, width, 18);
  }
}

// One axis as label, "+", box and "--" side by side.
static void rotationAxis(Places& places, QPoint at, int axis) {
  // The "+" and "--" are 22 tall against 20 for the label and box, which sit 1 pixel lower to stay
  // centred. An axis spans 182 pixels across.
  place(places, at, kRotation[axis][0], 0, 1, 60, 20);
  place(places, at, kRotation[axis][1], 62, 0, 28, 22);
  place(places, at, kRotation[axis][2], 92, 1, 60, 20);
  place(places, at, kRotation[axis][3], 154, 0, 28, 22);
}

void placeRotationRows(Places& places, QPoint at) {
  // Rows start at 0, 24 and 48, so the stack ends at y 70.
  for (int axis = 0; axis < 3; ++axis) rotationAxis(places, at + QPoint(0, 24 * axis), axis);
}

void placeRotationRow(Places& places, QPoint at) {
  // The axes start at x 0, 200 and 400.
  for (int axis = 0; axis < 3; ++axis) rotationAxis(places, at + QPoint(200 * axis, 0), axis);
}

void placePopups(Places& places, QPoint at) {
  // The group list fills the top left and the message box lies under it, ending at y 506. The
  // three step lists stack at x 490..620, covering 0..200, 206..356 and 362..506.
  place(places, at, "groupnames", 0, 0, 480, 370);
  place(places, at, "colorprompt", 0, 380, 480, 126);
  place(places, at, "quickchange", 490, 0, 130, 200);
  place(places, at, "incrementlist", 490, 206, 130, 150);
  place(places, at, "cincrementlist", 490, 362, 130, 144);
}

void placeChartLabels(Places& places, int chartWidth) {
  // Labels fall at y 3, 121, 239, 357 and 475. No origin is added, since they are placed in the
  // chart's own coordinates.
  int y = 3;
  for (const char* label : {"cht1", "cht3", "cht5", "cht7", "cht9"}) {
    places[label] = QRect(0, y, chartWidth, 14);
    y += 118;
  }
}

void useLaterCaptions(Deliverable& deliverable) {
  // Assignment replaces any absent list the build had, while the differences below are appended.
  deliverable.absent = {"cht11"};
  // The empty colour leaves cht9's colour as the table gives it; only the caption changes.
  deliverable.differences.push_back({"cht9", "201  211  221  231", {}});
  deliverable.differences.push_back({"screencapbtn", "cap bmp", rgb(192, 255, 255)});
  deliverable.differences.push_back({"screensetbtn", "set bmp", rgb(192, 255, 192)});
}

void useRotationRowCaptions(Deliverable& deliverable) {
  // The leading blanks are part of the shown captions, and they differ from axis to axis.
  deliverable.differences.push_back({"Label2", "    XROT", {}});
  deliverable.differences.push_back({"Label3", "   YROT", {}});
  deliverable.differences.push_back({"Label4", "   ZROT", {}});
}

}  // namespace tarvex
