/*
 * Reads, checks and replays the five decoration tables of a macro file. Each table is read into
 * 1-based columns of the macro state up to a row whose first field is 0. The whole table is then
 * checked against the current stores through RowCheck, which prefixes each failure with table and
 * row. Only then is each row drawn with ruled fills, framing lines or viewport lines, so a row
 * that fails its check stops the table before any of its rows is drawn.
 */
#include "tools/macrotables.h"

#include <array>
#include <filesystem>

#include "colors/palette.h"
#include "core/errors.h"
#include "core/names.h"
#include "core/value.h"
#include "paint/framing.h"
#include "paint/ruledfill.h"

namespace tarvex {

namespace {

constexpr int kLastPoint = int(kPointSlots) - 1;
constexpr int kLastEntry = int(kPaletteSlots) - 1;
constexpr int kMaxRows = 100;            // the terminating row included
constexpr double kMaxFillCount = 100000;  // far above the densest fill the program itself uses (8000)
constexpr double kMaxFramingCount = 1000;  // the scratch points 8001..8000 + 2n stay below 10001
constexpr long kMaxRunPlanes = kPlaneSlots;

constexpr int fieldcount(MacroTable t) {
  switch (t) {
    case MacroTable::String: return 5;
    case MacroTable::JPlane: return 2;
    case MacroTable::Lines: return 3;
    default: return 6;
  }
}

// The column of field `field` (0-based, in file order) of the table at `row`.
double& column(MacroState& m, MacroTable t, int field, long row) {
  // Field order follows the file: for six-field rows it is T1, B1, T2, B2, count, colour.
  // tablecolors serves four tables, and each table is read and played before the next one is read.
  switch (t) {
    case MacroTable::String: {
      switch (field) {
        case 0: return m.stringstarts[row];
        case 1: return m.stringends[row];
        case 2: return m.stringsteps[row];
        case 3: return m.stringcolors[row];
        default: return m.stringcolorsteps[row];
      }
    }
    case MacroTable::JPlane: return field == 0 ? m.jplanes[row] : m.tablecolors[row];
    case MacroTable::Lines: return field == 0 ? m.tablepoint1[row] : field == 1 ? m.tablepoint2[row] : m.tablecolors[row];
    default:
      switch (field) {
        case 0: return m.tablet1[row];
        case 1: return m.tableb1[row];
        case 2: return m.tablet2[row];
        case 3: return m.tableb2[row];
        case 4: return m.tablecounts[row];
        default: return m.tablecolors[row];
      }
  }
}

// The colour a string row starts from: one step before its start colour, so that the first
// plane of a run with step 1, -1 or 0 gets the start colour itself.
double stringstartcolor(double c0, double dc) { return c0 - 1 + (dc < 0 ? 2 : dc == 0 ? 1 : 0); }

// The next colour of a string row: stepped, then 0 and 256 turned back into the palette.
double stringnextcolor(double color, double dc) {
  // With step 1, 255 becomes 256 and is pulled back to 255, so a rising run stays at 255. With
  // step -1, 1 becomes 0 and is pulled back to 1.
  color += dc;
  if (color == 0) color = 1;
  if (color == 256) color = 255;
  return color;
}

struct Corners {
  double c1, c2, c3, c4;
};

Corners rowcorners(const Program& p, double plane) {
  // toIndex checks the plane number against 0..kLastPoint; inside RowCheck its failure gains the
  // row prefix.
  const long i = toIndex(plane, 0, kLastPoint, "plane");
  const PlaneStore& s = p.planestore;
  return {s.planecorner1[i], s.planecorner2[i], s.planecorner3[i], s.planecorner4[i]};
}

// The checks of one row; every failure names the row.
class RowCheck {
 public:
  RowCheck(const Program& p, MacroTable t, int row)
      : p_(p), row_(std::string(tablename(t)) + " row " + std::to_string(row)) {}

  void point(double x, const char* what) const { guard([&] { toIndex(x, 0, kLastPoint, what); }); }
  void plane(double x) const {
    guard([&] {
      Corners c = rowcorners(p_, x);
      for (double corner : {c.c1, c.c2, c.c3, c.c4}) toIndex(corner, 0, kLastPoint, "a corner point");
    });
  }
  void colour(double c) const {
    guard([&] {
      toIndex(c, 0, kLastEntry, "the colour");
      // The palette lookup is part of the check, so an entry it refuses fails here instead of
      // during play.
      paletteColor(p_.colortable, c);
    });
  }
  // `what` names a count of the file header ("S", "J"); empty for the row's own count.
  void fillcount(double n, const std::string& what) const {
    const std::string count = what.empty() ? "the count" : "the fill count " + what;
    // For a header count `what` names it, giving for example "the fill count S is 0".
    if (n == 0) refuse(count + " is 0");
    if (n > kMaxFillCount) refuse(count + " is " + numberText(n) + ", above 100000");
  }
  [[noreturn]] void refuse(const std::string& why) const { fail(ErrorKind::Limit, row_ + ": " + why); }

 private:
  template <typename F>
  void guard(F f) const {
    // Re-raises any TarvexError with the row prefixed, keeping its kind.
    try {
      f();
    } catch (const TarvexError& e) {
      fail(e.kind(), row_ + ": " + e.what());
    }
  }
  const Program& p_;
  std::string row_;
};

// Visits the planes of a string run: p from `start` by repeated addition of `step` while p <= `end`.
// Returns false, having stopped, once more than 10002 planes would be visited.
template <typename Visit>
bool stringrun(double start, double end, double step, Visit visit) {
  // Example: start 3, end 7, step 2 starts q at 1 and visits 3, 5 and 7, and 9 ends the loop. A
  // start above the end visits nothing, whatever the step.
  long planes = 0;
  for (double q = start - step; (q += step) <= end;) {
    // The count also ends a step too small to change q.
    if (++planes > kMaxRunPlanes) return false;
    visit(q);
  }
  return true;
}

void checkstringrow(const Program& p, const MacroState& m, int r) {
  RowCheck check(p, MacroTable::String, r);
  const double start = m.stringstarts[r], end = m.stringends[r], step = m.stringsteps[r];
  const double dc = m.stringcolorsteps[r];
  // Written as !(step > 0), so a zero, negative or NaN step is refused whenever start <= end.
  if (start <= end && !(step > 0)) check.refuse("the plane step must be positive");
  // Example: start colour 10 with step 2 gives 9, so the first plane is 11.
  double color = stringstartcolor(m.stringcolors[r], dc);
  bool draws = false;
  // Each plane and its stepped colour are checked exactly as playrow will step them.
  bool ended = stringrun(start, end, step, [&](double q) {
    draws = true;
    check.plane(q);
    color = stringnextcolor(color, dc);
    check.colour(color);
  });
  if (!ended) check.refuse("the run has more than 10002 planes");
  // A run that visits no plane needs no S count.
  if (draws) check.fillcount(m.stringcountcopy, "S");
}

void checkrow(const Program& p, MacroTable t, int r) {
  const MacroState& m = p.macrostate;
  RowCheck check(p, t, r);
  switch (t) {
    case MacroTable::String: checkstringrow(p, m, r); return;
    case MacroTable::JPlane:
      check.plane(m.jplanes[r]);
      check.colour(m.tablecolors[r]);
      // Uses the J copy taken in readandplaytable, which is the count playrow draws with.
      check.fillcount(m.jplanecountcopy, "J");
      return;
    case MacroTable::Crosshatch:
    case MacroTable::Framing:
      check.point(m.tablet1[r], "T1");
      check.point(m.tableb1[r], "B1");
      check.point(m.tablet2[r], "T2");
      check.point(m.tableb2[r], "B2");
      check.colour(m.tablecolors[r]);
      // Crosshatch counts go through fillcount, which also refuses 0; framing counts are only
      // bounded above.
      if (t == MacroTable::Crosshatch) check.fillcount(m.tablecounts[r], "");
      else if (m.tablecounts[r] > kMaxFramingCount)
        check.refuse("the count " + numberText(m.tablecounts[r]) + " is above 1000");
      return;
    case MacroTable::Lines:
      check.point(m.tablepoint1[r], "point 1");
      check.point(m.tablepoint2[r], "point 2");
      check.colour(m.tablecolors[r]);
      return;
  }
}

// A J-plane row: the two families of a plane fill in the opposite order (edges c1-c2 and c3-c4,
// then c1-c3 and c2-c4), in one colour; the fill edges keep the second family's.
void jplanefill(Program& p, const Corners& c, double n, double color) {
  PaintState& s = p.paintstate;
  s.hatcht1 = c.c1, s.hatcht2 = c.c2, s.hatchb1 = c.c3, s.hatchb2 = c.c4;
  ruledfill(p, c.c1, c.c2, c.c3, c.c4, n, color);
  s.hatcht1 = c.c1, s.hatcht2 = c.c3, s.hatchb1 = c.c2, s.hatchb2 = c.c4;
  ruledfill(p, c.c1, c.c3, c.c2, c.c4, n, color);
}

// Framing rows hand their points straight to the framing lines; the fill edges keep their values.
void framerow(Program& p, double t1, double b1, double t2, double b2, double n, double color) {
  PaintState& s = p.paintstate;
  // Saves the fill edges so the row's points can travel in them for the call.
  const std::array<double, 4> kept = {s.hatcht1, s.hatcht2, s.hatchb1, s.hatchb2};
  s.hatcht1 = t1, s.hatcht2 = t2, s.hatchb1 = b1, s.hatchb2 = b2;
  struct Restore {
    PaintState& s;
    const std::array<double, 4>& kept;
    // Runs on normal return and when framinglines throws, so the edges are restored either way.
    ~Restore() { s.hatcht1 = kept[0], s.hatcht2 = kept[1], s.hatchb1 = kept[2], s.hatchb2 = kept[3]; }
  } restore{s, kept};
  framinglines(p, n, color);
}

void playrow(Program& p, MacroTable t, int r) {
  MacroState& m = p.macrostate;
  PaintState& s = p.paintstate;
  switch (t) {
    case MacroTable::String: {
      const double dc = m.stringcolorsteps[r];
      s.drawcolor = stringstartcolor(m.stringcolors[r], dc);
      // Each plane gets both families before the next plane, and drawcolor ends at the last
      // plane's colour. The result of stringrun is not needed once checkstringrow has refused any
      // run that would stop early.
      stringrun(m.stringstarts[r], m.stringends[r], m.stringsteps[r], [&](double q) {
        const Corners c = rowcorners(p, q);
        s.hatcht1 = c.c1, s.hatcht2 = c.c3, s.hatchb1 = c.c2, s.hatchb2 = c.c4;
        s.drawcolor = stringnextcolor(s.drawcolor, dc);
        ruledfill(p, c.c1, c.c3, c.c2, c.c4, m.stringcountcopy, s.drawcolor);
        ruledfill(p, c.c1, c.c2, c.c3, c.c4, m.stringcountcopy, s.drawcolor);
      });
      return;
    }
    case MacroTable::JPlane:
      s.drawcolor = m.tablecolors[r];
      jplanefill(p, rowcorners(p, m.jplanes[r]), m.jplanecountcopy, s.drawcolor);
      return;
    case MacroTable::Crosshatch:
      s.drawcolor = m.tablecolors[r];
      ruledfill(p, m.tablet1[r], m.tablet2[r], m.tableb1[r], m.tableb2[r], m.tablecounts[r], s.drawcolor);
      return;
    case MacroTable::Framing:
      s.drawcolor = m.tablecolors[r];
      framerow(p, m.tablet1[r], m.tableb1[r], m.tablet2[r], m.tableb2[r], m.tablecounts[r], s.drawcolor);
      return;
    case MacroTable::Lines: {
      s.drawcolor = m.tablecolors[r];
      const PointStore& ps = p.pointstore;
      const long a = toIndex(m.tablepoint1[r], 0, kLastPoint, "point 1");
      const long b = toIndex(m.tablepoint2[r], 0, kLastPoint, "point 2");
      p.viewport.line(ps.screenx[a], ps.screeny[a], ps.screenx[b], ps.screeny[b],
                      paletteColor(p.colortable, s.drawcolor));
      return;
    }
  }
}

// Lines rows of the group macro get a counter of their own.
double& replaycounter(MacroState& m, MacroTable t, bool groupmacro) {
  switch (t) {
    case MacroTable::String: return m.stringreplay;
    case MacroTable::JPlane: return m.jplanereplay;
    case MacroTable::Crosshatch: return m.crosshatchreplay;
    case MacroTable::Framing: return m.framingreplay;
    default: return groupmacro ? m.gmacrolinesreplay : m.linesreplay;
  }
}

}  // namespace

const char* tablename(MacroTable table) {
  switch (table) {
    case MacroTable::String: return "string";
    case MacroTable::JPlane: return "J-plane";
    case MacroTable::Crosshatch: return "crosshatch";
    case MacroTable::Framing: return "framing";
    default: return "lines";
  }
}

int readtable(Program& p, FieldReader& file, MacroTable table) {
  MacroState& m = p.macrostate;
  // All fields of a row are read before its first is tested, so the terminating row must still be
  // complete. Example for the lines table: 5 7 12 0 0 0 fills row 1, stops at row 2 and returns 1.
  for (int row = 1;; ++row) {
    // Left at the row being read, so after a failed read it holds that row.
    m.macrorow = row;
    for (int f = 0; f < fieldcount(table); ++f) column(m, table, f, row) = file.number();
    if (column(m, table, 0, row) == 0) return row - 1;
    // The terminator may be row 100 at the latest, so at most 99 rows are drawn.
    if (row == kMaxRows) fail(ErrorKind::Limit, std::string("the ") + tablename(table) + " table has more than 99 rows");
  }
}

void checktable(const Program& p, MacroTable table, int rows) {
  for (int r = 1; r <= rows; ++r) checkrow(p, table, r);
}

void playtable(Program& p, MacroTable table, int rows, double& counter) {
  for (int r = 1; r <= rows; ++r) {
    counter = r;
    playrow(p, table, r);
  }
  counter = 0;
}

void readandplaytable(Program& p, FieldReader& file, MacroTable table, const std::function<void()>& prepare,
                      bool groupmacro) {
  MacroState& m = p.macrostate;
  const int rows = readtable(p, file, table);
  // An empty table takes no count copy and skips `prepare`.
  if (rows == 0) return;
  if (table == MacroTable::String) m.stringcountcopy = m.stringcount;
  if (table == MacroTable::JPlane) m.jplanecountcopy = m.jplanecount;
  // The reload runs before the check, so the rows are checked against the stores it fills.
  if (prepare) prepare();
  checktable(p, table, rows);
  playtable(p, table, rows, replaycounter(m, table, groupmacro));
}

FieldReader openmacrofile(const std::string& fileName, const char* verb) {
  const std::string path = nameInFolder("datah", fileName, "", NameRule::Plain, verb);
  const std::string shown = shownPath("datah", fileName);
  try {
    // Any TarvexError from opening becomes a File error with one of two reasons.
    return FieldReader(path, shown);
  } catch (const TarvexError&) {
    std::error_code ec;
    // This overload of exists does not throw; a failed test counts as no such file.
    const char* reason = std::filesystem::exists(path, ec) ? "it cannot be read" : "there is no such file";
    fail(ErrorKind::File, "Cannot open " + shown + ": " + reason + "; nothing was " + verb + ".");
  }
}

void clearreplaycounters(MacroState& m) {
  m.stringreplay = m.jplanereplay = m.crosshatchreplay = m.framingreplay = m.linesreplay = 0;
  m.gmacrolinesreplay = 0;
}

std::string stoppedtext(const std::string& what, const std::string& reason) {
  std::string r = reason;
  while (!r.empty() && (r.back() == '.' || r.back() == ' ')) r.pop_back();
  return what + ": " + r + ".";
}

}  // namespace tarvex
