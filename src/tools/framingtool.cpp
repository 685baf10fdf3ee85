/*
 * Checks a framing request, stores its points and colour either way, and draws framing lines only
 * for an accepted count and colour.
 */
#include "tools/framingtool.h"

#include "colors/palette.h"
#include "paint/framing.h"
#include "tools/toolinput.h"

namespace tarvex {

void drawframingtool(Program& p, const Crosshatch& h) {
  const bool accepted = h.num <= 100 && toolcolor(h.color);
  if (accepted) {
    // Each point goes through toolpoint before setedges, so a refused point comes before any value
    // is stored.
    for (double n : {h.t1, h.t2, h.b1, h.b2}) toolpoint("Frm ln", n);
    paletteColor(p.colortable, h.color);
  }
  setedges(p.paintstate, h);
  if (accepted) framinglines(p, h.num, h.color);
}

}  // namespace tarvex
