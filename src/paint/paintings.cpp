/*
 * Runs the paintings: the Auto shaded fills, Auto C's graded fill, the hidden-line paintings and
 * the fill or ruling of one typed plane, plus the buttons and prompt that start them. Each
 * whole-model painting checks the eye and every non-empty plane first, all before depthsort runs
 * and before anything is drawn. It then orders the planes with depthsort and visits them farthest
 * first inside one Canvas::Batch. Colours come through EntryColours, which keeps each palette
 * colour after its first lookup.
 */
#include "paint/paintings.h"

#include <array>
#include <cmath>
#include <string>

#include "colors/palette.h"
#include "core/errors.h"
#include "core/prompt.h"
#include "core/value.h"
#include "paint/depthsort.h"
#include "paint/framing.h"
#include "paint/ruledfill.h"
#include "view/draw.h"

namespace tarvex {

namespace {

// Palette colours looked up once per painting; an entry that has no colour throws as the palette does.
class EntryColours {
 public:
  explicit EntryColours(const ColorTable& table) : table_(table) {}
  // An entry is in range when it rounds, half to even, into the palette's slots: 2.5 rounds to 2.
  static bool inRange(double e) {
    const double r = roundHalfEven(e);
    return r >= 0 && r <= double(kPaletteSlots - 1);
  }
  // The first call for a rounded entry fetches its colour from the table; later calls for that
  // slot return the kept one.
  Rgb operator()(double e) {
    const size_t i = size_t(toIndex(e, 0, int(kPaletteSlots) - 1, "Palette entry"));
    if (!known_[i]) colour_[i] = paletteColor(table_, e), known_[i] = true;
    return colour_[i];
  }

 private:
  const ColorTable& table_;
  std::array<Rgb, kPaletteSlots> colour_{};
  std::array<bool, kPaletteSlots> known_{};
};

// who ends in "P" or "...: p", so with "lane" the message reads "Plane" or "...: plane".
[[noreturn]] void entryOutside(const std::string& who, long plane, double e, const char* tail) {
  fail(ErrorKind::Range, who + "lane " + std::to_string(plane) + " would be painted in entry " + numberText(e) +
                             ", outside 0..256; nothing was painted." + tail);
}

// The framing counts of a plane that will be framed, checked; true when it has any pass.
bool checkframing(const PlaneStore& planes, long plane) {
  // Only counts of passes that will be drawn are tested; NaN fails like counts above 1000, while
  // negative counts pass and draw only a side.
  const FramingPasses passes = framingpasses(planes.framingcount1[plane], planes.framingcount2[plane]);
  for (double n : {passes.first ? passes.n1 : 0.0, passes.second ? passes.n2 : 0.0})
    if (std::isnan(n) || n > kMostFramingLines)
      fail(ErrorKind::Range, "Plane " + std::to_string(plane) + ": framing count " + numberText(n) +
                                 " is above 1000; nothing was painted.");
  return passes.first || passes.second;
}

// The shaded entry of the Auto paintings, without storing it.
double shadedentry(const PlaneStore& planes, const PaintState& paint, long plane, double& facing) {
  facing = facedirection(planes.planeface[plane], planes.planeturn[plane], planes.planefacing[plane]);
  double e = planes.planecolorindex[plane];
  // Example: entry 5 facing the lightest side gives 4, the darkest 6; when both sides are the
  // same, the two steps cancel.
  if (e == 0) e = 1;
  if (facing == paint.lightestside) e -= 1;
  if (facing == paint.darkestside) e += 1;
  return e;
}

// The order the painting visits the positions in: the farthest key first.
template <typename Paint>
void visit(Program& p, const SortVariant& v, double& counter, Paint paint) {
  const PlaneStore& planes = p.planestore;
  const double* order = p.sortstate.depthorder.data();
  // depthsort put the first-taken key at the lowest position, so ascending orderings go down from
  // last and descending ones up from 1, both meeting the farthest key first.
  const long step = v.ascending ? -1 : 1;
  long k = v.ascending ? v.last : 1;
  for (; k >= 1 && k <= v.last; k += step) {
    if (emptyslot(planes, k)) continue;
    // counter holds the position being painted during each call and ends at 0 going down or last +
    // 1 going up.
    counter = double(k);
    paint(long(order[k]));
  }
  counter = double(k);
}

// The ordering measures from the eye: one typed as text that is no number refuses the painting.
void checkeye(const Program& p) {
  for (const Value* e : {&p.viewstate.eyex, &p.viewstate.eyey, &p.viewstate.eyez}) e->number();
}

// The shaded paintings: every plane checked (corners, shaded and framing entries, framing
// counts), then ordered, shaded, filled and framed.
void autopaint(Program& p, const std::string& caption, const SortVariant& v, double n) {
  const PlaneStore& planes = p.planestore;
  const PaintState& paint = p.paintstate;
  EntryColours colours(p.colortable);
  checkeye(p);
  bool framed = false;
  const std::string who = caption + ": p";
  const char* tail = " Load the group again to reset its colours.";
  // Every non-empty plane is checked before ordering: corners, shaded entry, and for a framed
  // plane its counts and entry + 1.
  for (long j = 1; j <= v.last; ++j) {
    if (emptyslot(planes, j)) continue;
    planecorners(planes, j);
    double facing;
    const double e = shadedentry(planes, paint, j, facing);
    if (!EntryColours::inRange(e)) entryOutside(who, j, e, tail);
    colours(e);
    if (checkframing(planes, j)) {
      if (!EntryColours::inRange(e + 1)) entryOutside(who, j, e + 1, tail);
      colours(e + 1);
      framed = true;
    }
  }
  ViewFrame frame;
  // Only frameplane needs the frame and layoutspans, so they are fetched only when some plane is
  // framed.
  if (framed) {
    frame = viewframe(p);
    layoutspans(p.loadstate);
  }

  depthsort(p, v);
  p.paintstate.hatchcount = n;
  Canvas::Batch batch(p.viewport);
  visit(p, v, p.sortstate.sortposition, [&](long plane) {
    fillsortedplane(p);
    // Only a framed plane draws in its entry + 1: an unframed one may stand at 256.
    if (framed && checkframing(planes, plane)) frameplane(p, frame, plane, colours(planes.planecolorindex[plane] + 1));
  });
  batch.finish();
}

void hidepaint(Program& p, const SortVariant& v, double n) {
  const PlaneStore& planes = p.planestore;
  // Only the eye and corners are checked: the planes are filled white and outlined, so no entry is
  // needed.
  checkeye(p);
  for (long j = 1; j <= v.last; ++j)
    if (!emptyslot(planes, j)) planecorners(planes, j);
  depthsort(p, v);
  p.paintstate.hatchcount = n;
  Canvas::Batch batch(p.viewport);
  // planeindex is the counter here, so the painting leaves it at 0 or last + 1 in place of a typed
  // plane number.
  visit(p, v, p.paintstate.planeindex, [&](long plane) {
    const PlaneCorners c = planecorners(planes, plane);
    fillplane(p, c, n, kWhite);
    outlineplane(p, c);
  });
  batch.finish();
}

long typedplane(const Program& p) {
  const double typed = p.paintstate.planeindex;
  const double r = roundHalfEven(typed);
  // 3.5 names plane 4 and 2.5 plane 2; NaN fails the test.
  if (!(r >= 0 && r <= double(kPlaneSlots - 1)))
    fail(ErrorKind::Range, "Plane number " + numberText(typed) + " is outside 0..10001; nothing was painted.");
  return long(r);
}

const Prompt kPlanePrompt{{"one1box"}, {"pplabel", "ppenter", "ppescapebtn"}};

}  // namespace

void autofill1(Program& p) { autopaint(p, "Auto 1", kNearestTie, 1800); }
void autofill2(Program& p) { autopaint(p, "Auto 2", kFarthestTie, 1800); }
void autofill3(Program& p) { autopaint(p, "Auto 3", kMean, 1800); }
// The N paintings differ only in their hatch count, 200 against 1800.
void autofill1n(Program& p) { autopaint(p, "Auto 1N", kNearestTie, 200); }

void autofillc(Program& p) {
  const PlaneStore& planes = p.planestore;
  PaintState& paint = p.paintstate;
  const SortVariant& v = kGraded;
  EntryColours colours(p.colortable);
  checkeye(p);
  const double darkest = paint.darkestcolor;
  long count = 0;
  for (long j = 1; j <= v.last; ++j)
    if (!emptyslot(planes, j)) planecorners(planes, j), ++count;
  // The entries run down from darkest - 1 and stop at 1.
  for (long i = 1; i <= count; ++i) {
    double e = darkest - double(i);
    if (!(e >= 1)) e = 1;
    if (!EntryColours::inRange(e))
      fail(ErrorKind::Range, "Auto C: the darkest colour " + numberText(darkest) + " gives entry " + numberText(e) +
                                 ", outside 0..256; nothing was painted.");
    colours(e);
    if (e == 1) break;
  }

  depthsort(p, v);
  paint.hatchcount = 900;
  double running = darkest;
  Canvas::Batch batch(p.viewport);
  // Visiting meets the same non-empty slots the count did, so the i-th plane visited, the farthest
  // first, gets darkest - i, the entry checked for it, stored as its colour entry.
  visit(p, v, p.sortstate.sortposition, [&](long plane) {
    running -= 1;
    double e = running;
    if (e < 1) e = 1;
    p.planestore.planecolorindex[plane] = e;
    paint.planefillcolor = e;
    fillplane(p, planecorners(planes, plane), 900, colours(e));
  });
  batch.finish();
}

void hidelines1(Program& p) { hidepaint(p, kNearestTie, 1800); }
void hidelines2(Program& p) { hidepaint(p, kFarthestTie, 1800); }
void hidelines3(Program& p) { hidepaint(p, kMean, 1800); }
void hidelines1n(Program& p) { hidepaint(p, kNearestTie, 200); }

// Codes must match exactly; a code without a painting runs nothing and returns false.
bool runpainting(Program& p, double autocode) {
  using Painting = void (*)(Program&);
  static constexpr struct {
    double code;
    Painting painting;
  } kCodes[] = {{1, autofill1},  {2, autofill2},  {3, autofill3},  {4, hidelines1},
                {5, hidelines2}, {6, hidelines3}, {7, autofill1n}, {10, hidelines1n}};
  for (const auto& c : kCodes)
    if (c.code == autocode) {
      c.painting(p);
      return true;
    }
  return false;
}

void fillnumberedplane(Program& p) {
  PlaneStore& planes = p.planestore;
  PaintState& paint = p.paintstate;
  const long plane = typedplane(p);
  const PlaneCorners c = planecorners(planes, plane);
  const double facing = facedirection(planes.planeface[plane], planes.planeturn[plane], planes.planefacing[plane]);
  double e = planes.planecolorindex[plane];
  const double face = planes.planeface[plane];
  // Faces 5 and 6 step the entry up; other planes typed below 201, by the unrounded value, step it
  // down.
  if (face == 5 || face == 6)
    e += 1;
  else if (paint.planeindex < 201)
    e -= 1;
  if (facing == paint.lightestside) e -= 1;
  if (facing == paint.darkestside) e += 1;
  // All range checks come before any store is written, so a refused entry leaves the plane as it
  // was.
  EntryColours colours(p.colortable);
  if (!EntryColours::inRange(e)) entryOutside("P", plane, e, "");
  const Rgb fill = colours(e);
  const bool framed = checkframing(planes, plane);
  Rgb frameColour = 0;
  ViewFrame frame;
  if (framed) {
    if (!EntryColours::inRange(e + 1)) entryOutside("P", plane, e + 1, "");
    frameColour = colours(e + 1);
    frame = viewframe(p);
    layoutspans(p.loadstate);
  }

  paint.hatchcount = 1800;
  planes.planefacing[plane] = facing;
  // The adjusted entry is stored, so a second fill of the plane starts from it, not from the
  // loaded entry.
  planes.planecolorindex[plane] = e;
  paint.planefillcolor = e;
  fillplane(p, c, 1800, fill);
  if (framed) frameplane(p, frame, plane, frameColour);
}

void hidenumberedplane(Program& p) {
  const long plane = typedplane(p);
  const PlaneCorners c = planecorners(p.planestore, plane);
  p.paintstate.hatchcount = 1200;
  // A typed plane is ruled with 1200 white lines between c1-c3 and c2-c4 and outlined, never
  // framed.
  rulelines(p, c.c1, c.c3, c.c2, c.c4, 1200, kWhite);
  outlineplane(p, c);
}

void registerPaintHandlers(HandlerTable& table) {
  auto button = [&table](const char* name, void (*painting)(Program&)) {
    table[name] = [painting](Program& p, Controls&) { painting(p); };
  };
  button("p1btn", autofill1);
  button("p2btn", autofill2);
  button("p3btn", autofill3);
  button("p1nbtn", autofill1n);
  button("cp1btn", autofillc);
  button("hide1btn", hidelines1);
  button("hide2btn", hidelines2);
  button("hide3btn", hidelines3);
  button("hide1nbtn", hidelines1n);
  auto open = [&table](const char* name, double mode) {
    table[name] = [mode](Program& p, Controls& controls) {
      p.paintstate.planepromptmode = mode;
      openPrompt(controls, kPlanePrompt);
    };
  };
  open("ppbtn", 1);
  open("hpbtn", 2);
  table["ppescapebtn"] = [](Program&, Controls& controls) { escapePrompt(controls, kPlanePrompt); };
  table["ppenter"] = [](Program& p, Controls& controls) {
    // The first prompt field is stored as the plane number before the mode chooses fill (1) or
    // hide (2); any other mode only stores it.
    p.paintstate.planeindex = leadingNumber(closePrompt(controls, kPlanePrompt)[0], "Plane");
    if (p.paintstate.planepromptmode == 1) fillnumberedplane(p);
    if (p.paintstate.planepromptmode == 2) hidenumberedplane(p);
  };
}

}  // namespace tarvex
