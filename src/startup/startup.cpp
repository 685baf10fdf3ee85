/*
 * Runs the window's start-up in a fixed order: the pick lists, the group-name list, the start
 * file, the colour chart, the start-up group from s-0.txt, the palette and the first draw.
 * StartFile wraps a FieldReader and tracks the current section and field number, so each of its
 * failures becomes a Read error starting "Tarvex cannot start:" that names where reading stopped.
 * readstartfile reads every field into locals before it writes any program state. loadstartup
 * catches failures of the group list, s-0.txt, the palette and the draw, and shows them as one
 * joined message once the draw is done.
 */
#include "startup/startup.h"

#include <QFileInfo>
#include <cmath>
#include <functional>

#include "colors/chart.h"
#include "colors/palettefile.h"
#include "core/errors.h"
#include "core/names.h"
#include "core/prompt.h"
#include "core/value.h"
#include "model/boxes.h"
#include "model/sections.h"
#include "model/transforms.h"

namespace tarvex {

// The blank " " items sit between groups of steps in the list.
const std::vector<std::string> kIncrementItems = {
    "10000", " ",  "5000", "2500", "1000", " ",   "500", "250", "100",  " ",     "90",   "60",
    "30",    " ",  "50",   "25",   "10",   " ",   "5",   "2.5", "1",    " ",     ".5",   ".25",
    ".1",    " ",  ".05",  ".025", ".01",  " ",   ".005", ".0025", ".001", " "};
const std::vector<std::string> kColorIncrementItems = {"60", "50", "40", "30", "20", "15", "10", " ", "9",
                                                       "8",  "7",  "6",  "5",  "4",  "3",  "2",  "1", "0"};
const std::vector<std::string> kPresetItems = {
    "High Z (full)", "High Z (zoom)", " ", "Far X (full)",  "Far X (zoom)", " ", "Far Y (full)",
    "Far Y (zoom)",  " ",             "Perspective 1", " ", "Perspective 2", " ", "Perspective 3",
    " ",             "Perspective 4", " ",             "Perspective 5", " ", "Perspective 6"};

namespace {

// Same order as the twelve non-blank kPresetItems, and the index j of each entry is its slot in
// vs.presets.
const char* const kPresetKeywords[12] = {"HighZ(full)",  "HighZ(zoom)",  "FarX(full)",   "FarX(zoom)",
                                         "FarY(full)",   "FarY(zoom)",   "Perspective1", "Perspective2",
                                         "Perspective3", "Perspective4", "Perspective5", "Perspective6"};
// Must agree with the 200 written into the notice of readgroupnames.
constexpr int kMostNames = 200;

const std::string kStartFile = shownPath("datah", "start.txt");

// The start file, read with the section and field of every value known for the message.
class StartFile {
 public:
  explicit StartFile(const std::string& path) : file_(open(path)) {}

  void section(const std::string& keyword) {
    section_ = keyword;
    // Field numbers in messages count from 1 within each section.
    field_ = 0;
    try {
      file_.find(keyword);
    } catch (const TarvexError&) {
      stop(kStartFile + " has no section \"" + keyword + "\".");
    }
  }
  std::string text() {
    // Counted before the read, so an early end reports the number of the field that was missing.
    ++field_;
    try {
      return file_.text();
    } catch (const TarvexError&) {
      stop(kStartFile + " ends in section \"" + section_ + "\" before field " + std::to_string(field_) + ".");
    }
  }
  double number() {
    const std::string field = text();
    double x = 0;
    if (!parseWhole(field, x)) stop(where() + " (\"" + field + "\") is not a number.");
    return x;
  }
  double component() {
    const double x = number();
    // The rounded value must fit a signed 16-bit range, but the unrounded x is returned; with
    // half-even rounding, 32767.4 passes, while 32767.5 and 32767.6 both round to 32768 and are
    // refused.
    if (!(roundHalfEven(x) >= -32768 && roundHalfEven(x) <= 32767))
      stop(where() + " (" + numberText(x) + ") is not a colour component.");
    return x;
  }

 private:
  static FieldReader open(const std::string& path) {
    try {
      return FieldReader(path, kStartFile);
    } catch (const TarvexError&) {
      // Tells a missing file apart from an unreadable one for the message.
      const QFileInfo info(QString::fromStdString(path));
      stop(kStartFile + " cannot be read (" + (info.exists() ? "not readable" : "no such file") + ").");
    }
  }
  std::string where() const {
    return kStartFile + ", section \"" + section_ + "\", field " + std::to_string(field_);
  }
  [[noreturn]] static void stop(const std::string& what) { fail(ErrorKind::Read, "Tarvex cannot start: " + what); }

  FieldReader file_;
  std::string section_;
  int field_ = 0;
};

// The reason a refusal gives: "The view cannot be drawn: <reason>; the view was not changed.".
std::string reasonOf(const std::string& text) {
  // Takes the text between the first ": " and the last ';', so "A: B; C" gives "B"; if either mark
  // is absent, or the ';' comes first, the whole text is returned.
  const size_t from = text.find(": "), to = text.rfind(';');
  return from == std::string::npos || to == std::string::npos || to < from ? text : text.substr(from + 2, to - from - 2);
}

std::string joined(const std::vector<std::string>& texts) {
  std::string out;
  // Single spaces between texts, with none leading.
  for (const auto& t : texts) out += (out.empty() ? "" : " ") + t;
  return out;
}

}  // namespace

void filllists(Controls& controls) {
  controls.setItems("incrementlist", kIncrementItems);
  controls.setItems("cincrementlist", kColorIncrementItems);
  controls.setItems("quickchange", kPresetItems);
}

std::string readgroupnames(Program& program, Controls& controls) {
  const std::string shown = shownPath("datah", "groupnames.txt");
  std::vector<std::string> names;
  std::string notice;
  try {
    FieldReader file(nameInFolder("datah", "groupnames.txt", "", NameRule::Plain, "read"), shown);
    file.find("GROUPNAMES:");
    while (true) {
      // Checked before each push, so at most 200 names are kept; a list whose 200th name is "999"
      // stops on that name and gives no notice.
      if (int(names.size()) == kMostNames) {
        notice = "Only the first 200 names of " + shown + " are offered.";
        break;
      }
      names.push_back(file.text());
      // Slots start at 1: after the push the size equals the slot number.
      program.loadstate.groupnamelist[long(names.size())] = names.back();
      if (names.back() == "999") break;
    }
  } catch (const TarvexError& e) {
    // A File error is taken as an unreadable list and any other kind as an early end; either way,
    // the names read so far still reach the control.
    notice = e.kind() == ErrorKind::File
                 ? "The group list " + shown + " cannot be read; the group list is empty."
                 : shown + " ends before \"999\"; " + std::to_string(names.size()) + " names were read.";
  }
  controls.setItems("groupnames", names);
  return notice;
}

void readstartfile(Program& program) {
  StartFile file(nameInFolder("datah", "start.txt", "", NameRule::Plain, "read"));
  // Read everything first: a bad field must leave nothing half set.
  double view[9];
  file.section("DEFAULTVIEW:");
  for (double& v : view) v = file.number();
  file.section("DEFAULTPAL:");
  const std::string palette = file.text();
  file.section("BACKGROUNDCOLOR:");
  double back[3];
  for (double& c : back) c = file.component();
  // Slot 0 of each preset is unused and stays zero.
  double presets[12][10] = {};
  for (int j = 0; j < 12; ++j) {
    file.section(kPresetKeywords[j]);
    for (int k = 1; k <= 9; ++k) presets[j][k] = file.number();
    // A preset keeps its eye relative to its focus.
    for (int k = 1; k <= 3; ++k) presets[j][k] -= presets[j][k + 3];
  }

  ViewState& vs = program.viewstate;
  Value* values[9] = {&vs.eyex, &vs.eyey, &vs.eyez, &vs.focusx, &vs.focusy, &vs.focusz, &vs.magnification,
                      &vs.vertoffset, &vs.horizoffset};
  // The nine DEFAULTVIEW fields go, in file order, to eye x, y, z, focus x, y, z, magnification,
  // vertical offset and horizontal offset.
  for (int k = 0; k < 9; ++k) *values[k] = view[k];
  for (int j = 0; j < 12; ++j)
    for (int k = 1; k <= 9; ++k) vs.presets[j][k] = presets[j][k];
  ColorTable& ct = program.colortable;
  ct.palettename = palette;
  ct.backred = back[0], ct.backgreen = back[1], ct.backblue = back[2];
}

void readstartupgroup(Program& program, FieldReader& file) {
  static constexpr BoxSection kBoxes[] = {{400, BoxFaces::Box, 400, 6, 3}, {600, BoxFaces::Box, 600, 7, 4}};
  // Each call continues from where the shared reader's previous call stopped, so this order must
  // follow the file.
  readpointsandlines(program, file);
  readboxsections(program, file, kBoxes, Axis::X);
  readautoplane(program, file);
  readframing(program, file);
  readtransforms(program, file);
}

void loadstartup(Program& program, Controls& controls, const DrawStep& draw) {
  filllists(controls);
  std::vector<std::string> notices;
  if (std::string notice = readgroupnames(program, controls); !notice.empty()) notices.push_back(notice);
  readstartfile(program);
  drawcolorchart(program);

  // Failures from s-0.txt and draw failures that are not View errors share one fixed notice, which
  // is added after all the others.
  bool readerror = false;
  try {
    FieldReader file(nameInFolder("datah", "s-0.txt", "", NameRule::Plain, "loaded"), shownPath("datah", "s-0.txt"));
    readstartupgroup(program, file);
  } catch (const TarvexError&) {
    readerror = true;
  }
  // Set before the palette and the draw, so the first draw reads these values.
  program.viewstate.firstdraw = "AUTOMA";
  program.loadstate.pointlayout = 1;
  try {
    getpalette(program);
  } catch (const TarvexError& e) {
    notices.push_back("The default palette \"" + program.colortable.palettename + "\" cannot be read: " + e.what());
  }
  try {
    draw(program, controls);
  } catch (const TarvexError& e) {
    // The draw has done its set-up before it failed, so Set, the presets and the buttons start
    // from a prepared view.
    if (e.kind() == ErrorKind::View)
      notices.push_back("The start view cannot be drawn: " + reasonOf(e.what()) + ". Choose a view with Set or Fast Ch.");
    else
      readerror = true;
  }
  // Set only after the first draw, which therefore runs with the earlier wiremode.
  program.viewstate.wiremode = 2;

  if (readerror) notices.push_back("Boo boo has occurred reading from datah file.");
  if (!notices.empty()) showMessage(controls, joined(notices));
}

}  // namespace tarvex
