/*
 * Loads a group file from datah/ into the program's stores. The name's two-letter prefix picks one
 * of thirteen loaders, and each runs the shared frame with its own setup and section reader. The
 * frame resolves the path, clears the stores, reads the type's sections in file order, then the
 * transformation block, then hands over to the draw step. The s- and mixed types read standard
 * points and lines, the row types read only boxes and framing, and the curve types read colours
 * and curve bands. Mixed types then add bands from point and plane 6001.
 */
#include "model/loaders.h"

#include <array>
#include <string_view>

#include "core/errors.h"
#include "core/fields.h"
#include "core/names.h"
#include "core/prompt.h"
#include "model/boxes.h"
#include "model/curvebands.h"
#include "model/sections.h"
#include "model/transforms.h"

namespace tarvex {

const char* const kReadErrorText =
    "Boo boo has occurred reading from datah file.  Click anywhere in this box to close this box.";

namespace {


// The frame every loader shares. `setup` clears the stores and sets the counters; `sections`
// reads the type's sections. From the opening of the file to the end of the draw any failure
// shows the read-error text and ends the load where it stands.
template <typename Setup, typename Sections>
void loadframe(Program& p, Controls& controls, const DrawStep& draw, Setup setup, Sections sections) {
  const std::string& groupfile = p.loadstate.groupfile;
  std::string path;
  try {
    // A refused name shows its own message and returns before `setup`, so the group already loaded
    // stays whole.
    path = nameInFolder("datah", groupfile, "", NameRule::Plain, "loaded");
  } catch (const TarvexError& e) {
    showMessage(controls, e.what());
    return;
  }
  // From here the stores are cleared, so a failure below leaves a partly read group in place
  // rather than the previous one.
  setup(p);
  try {
    FieldReader file(path, shownPath("datah", groupfile));
    sections(p, file);
    // Transformations come after the type's sections so that they act on the points those sections
    // placed.
    readtransforms(p, file);
    draw(p, controls);
  } catch (const TarvexError&) {
    // Only TarvexError is caught here; the draw step is skipped and the stores keep whatever was
    // read up to the failure.
    showreaderror(controls);
  }
}

void boxsetup(Program& p) {
  p.loadstate.pointlayout = 2;
  cleargroup(p);
}

void curvesetup(Program& p) {
  cleargroup(p);
  p.loadstate.pointlayout = 3;
  p.loadstate.nextline = 1;
  p.bandstore.curvecount = 0;
}

void readheader(Program& p, FieldReader& file, int firstwiregroup, int wiregroups) {
  readlightdark(p, file);
  readwirecolors(p, file, firstwiregroup, wiregroups);
  readbeginend(file);
}

void ssections(Program& p, FieldReader& file) {
  static constexpr BoxSection kBoxes[] = {
      {200, BoxFaces::Box, 200, 6, 2}, {400, BoxFaces::Box, 400, 7, 3}, {600, BoxFaces::Box, 600, 8, 4}};
  // Wire colours of groups 1..8; framing comes in the plane, value form.
  readheader(p, file, 1, 8);
  readpointsandlines(p, file);
  readboxsections(p, file, kBoxes, Axis::X);
  readautoplane(p, file);
  readframing(p, file);
}

void rowsections(Program& p, FieldReader& file, Axis axis) {
  static constexpr BoxSection kBoxes[] = {{0, BoxFaces::Row, 0, 6, 1},
                                          {200, BoxFaces::Row, 200, 7, 2},
                                          {400, BoxFaces::Row, 400, 8, 3},
                                          {600, BoxFaces::List, 600, 9, 4}};
  // Row types set the wire colours of groups 6..9 only and read framing as ranges.
  readheader(p, file, 6, 4);
  readboxsections(p, file, kBoxes, axis);
  readframingranges(p, file);
}

// Eight rows in pairs; the second of a pair runs on with the first one's lines and closes both.
// `firstbox` is the first box number of a section's row.
void eightrowsections(Program& p, FieldReader& file, Axis axis, double (*firstbox)(int nnn)) {
  std::array<BoxSection, 8> boxes;
  for (int i = 0; i < 8; ++i) {
    int nnn = 100 * i;
    // Traced for i = 5: nnn is 500, the group field is 6 + 5/2 = 8 and the last field is 1 + 5/2 =
    // 3. An even i, the first of a pair, has 0 there.
    boxes[i] = {nnn, BoxFaces::Row, firstbox(nnn), 6 + i / 2, i % 2 ? 1 + i / 2 : 0};
  }
  readheader(p, file, 6, 4);
  readboxsections(p, file, boxes, axis);
  readframingranges(p, file);
}

void curvesections(Program& p, FieldReader& file, Axis axis) {
  LoadState& ls = p.loadstate;
  // A curve file sets only wire group 10's colour and has no LIGHTDARK: section.
  readwirecolors(p, file, 10, 1);
  readdarkestcolor(p, file);
  readbeginend(file);
  file.find("CURVDATA:");
  BandAxes axes = bandaxes(axis);
  // Up to 300 bands from point 1; their points are totalled into curvepoints, the span that point
  // layout 3 uses.
  readcurvebands(p, file, 300, axes, ls.curvepoints, 1);
  makebandpoints(p, axes, 1);
  makecurvebands(p);
  // The draw ends group 10 one line past its count, so the count is one less than its lines.
  ls.nextline -= 2;
  p.linestore.grouplines[10] = ls.nextline - linesBefore(p, 10);
}

void mixedsections(Program& p, FieldReader& file, Axis axis) {
  static constexpr BoxSection kBoxes[] = {{200, BoxFaces::Row, 200, 6, 2}, {400, BoxFaces::List, 400, 7, 3}};
  LoadState& ls = p.loadstate;
  readheader(p, file, 1, 8);
  readpointsandlines(p, file);
  readboxsections(p, file, kBoxes, axis);
  readautoplane(p, file);
  readframing(p, file);
  // The bands of a mixed group go after the box group: points and planes from 6001, lines right
  // after wire groups 1..7.
  ls.nextpoint = 6001;
  ls.nextline = 1 + linesBefore(p, 8);
  ls.nextplane = 6001;
  // boxsetup leaves the band count as it was, unlike curvesetup, so it is zeroed here.
  p.bandstore.curvecount = 0;
  readdarkestcolor(p, file);
  file.find("CURVDATA:");
  BandAxes axes = bandaxes(axis);
  // Up to 400 bands; their points are added to block 4's span.
  readcurvebands(p, file, 400, axes, ls.blockcount[4], 6001);
  makebandpoints(p, axes, 6001);
  makemixedcurvebands(p);
  ls.nextline -= 1;
  p.linestore.grouplines[8] = ls.nextline - linesBefore(p, 8);
}

void rowgroup(Program& p, Controls& c, const DrawStep& draw, Axis axis) {
  loadframe(p, c, draw, boxsetup, [axis](Program& p, FieldReader& f) { rowsections(p, f, axis); });
}

void eightrowgroup(Program& p, Controls& c, const DrawStep& draw, Axis axis, double (*firstbox)(int)) {
  loadframe(p, c, draw, boxsetup, [=](Program& p, FieldReader& f) { eightrowsections(p, f, axis, firstbox); });
}

void curvegroup(Program& p, Controls& c, const DrawStep& draw, Axis axis) {
  loadframe(p, c, draw, curvesetup, [axis](Program& p, FieldReader& f) { curvesections(p, f, axis); });
}

void mixedgroup(Program& p, Controls& c, const DrawStep& draw, Axis axis) {
  loadframe(p, c, draw, boxsetup, [axis](Program& p, FieldReader& f) { mixedsections(p, f, axis); });
}

using Loader = void (*)(Program&, Controls&, const DrawStep&);

struct TypeLoader {
  std::string_view prefix;
  Loader loader;
};

// Each prefix is distinct, so at most one loader matches a name.
constexpr TypeLoader kLoaders[] = {
    {"s-", loadsgroup},   {"ax", loadaxgroup},  {"ay", loadaygroup},  {"az", loadazgroup},  {"x8", loadx8group},
    {"y8", loady8group},  {"z8", loadz8group},  {"cx", loadcxgroup},  {"cy", loadcygroup},  {"cz", loadczgroup},
    {"mx", loadmxgroup},  {"my", loadmygroup},  {"mz", loadmzgroup},
};

}  // namespace

void showreaderror(Controls& controls) {
  controls.setText("colorprompt", kReadErrorText);
  controls.setVisible("colorprompt", true);
}

void loadsgroup(Program& p, Controls& c, const DrawStep& draw) { loadframe(p, c, draw, boxsetup, ssections); }

void loadaxgroup(Program& p, Controls& c, const DrawStep& draw) { rowgroup(p, c, draw, Axis::X); }
void loadaygroup(Program& p, Controls& c, const DrawStep& draw) { rowgroup(p, c, draw, Axis::Y); }
void loadazgroup(Program& p, Controls& c, const DrawStep& draw) { rowgroup(p, c, draw, Axis::Z); }

// The row's last box number counts from the section number for x8, from 10 for y8, from 0 for z8.
void loadx8group(Program& p, Controls& c, const DrawStep& draw) {
  eightrowgroup(p, c, draw, Axis::X, [](int nnn) { return double(nnn); });
}
void loady8group(Program& p, Controls& c, const DrawStep& draw) {
  eightrowgroup(p, c, draw, Axis::Y, [](int) { return 10.0; });
}
void loadz8group(Program& p, Controls& c, const DrawStep& draw) {
  eightrowgroup(p, c, draw, Axis::Z, [](int) { return 0.0; });
}

void loadcxgroup(Program& p, Controls& c, const DrawStep& draw) { curvegroup(p, c, draw, Axis::X); }
void loadcygroup(Program& p, Controls& c, const DrawStep& draw) { curvegroup(p, c, draw, Axis::Y); }
void loadczgroup(Program& p, Controls& c, const DrawStep& draw) { curvegroup(p, c, draw, Axis::Z); }

void loadmxgroup(Program& p, Controls& c, const DrawStep& draw) { mixedgroup(p, c, draw, Axis::X); }
void loadmygroup(Program& p, Controls& c, const DrawStep& draw) { mixedgroup(p, c, draw, Axis::Y); }
void loadmzgroup(Program& p, Controls& c, const DrawStep& draw) { mixedgroup(p, c, draw, Axis::Z); }

void loadgroup(Program& p, Controls& controls, const DrawStep& draw) {
  // An unknown prefix matches nothing, so the click loads nothing and shows no error.
  for (const TypeLoader& t : kLoaders)
    if (p.loadstate.groupprefix == t.prefix) t.loader(p, controls, draw);
}

void registerGroupHandlers(HandlerTable& table, DrawStep draw) {
  table["groupbtn"] = [](Program&, Controls& c) {
    c.setVisible("groupnames", true);
    c.setFocus("groupnames");
  };
  table["groupnames"] = [draw](Program& p, Controls& c) {
    std::string name = c.text("groupnames");
    // The list is hidden before the name is checked, so it closes even when the name is refused.
    c.setVisible("groupnames", false);
    // A name that would leave datah/ is refused before anything changes.
    nameInFolder("datah", name, ".txt", NameRule::Plain, "loaded");
    // The extension is added here, so `loadframe` resolves groupfile with none of its own. For
    // example "cx-arch" becomes "cx-arch.txt" with prefix "cx".
    p.loadstate.groupfile = name + ".txt";
    p.loadstate.groupprefix = p.loadstate.groupfile.substr(0, 2);
    loadgroup(p, c, draw);
  };
}

}  // namespace tarvex
