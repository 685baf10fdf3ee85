// Curve bands: strips between two arcs of points, stored as lines and four-cornered planes.
#pragma once

#include "core/fields.h"
#include "model/boxes.h"
#include "model/program.h"

namespace tarvex {

// The three axes of a band's rings: the wave runs along `axial`; the arc's cosine goes along
// `cosine`, its sine along `sine`.
struct BandAxes {
  Axis axial, cosine, sine;
};
BandAxes bandaxes(Axis axial);  // x: (x, z, y); y: (y, x, z); z: (z, x, y)

// The "CURVDATA:" records after the keyword, at most `limit` bands, into `bandstore` from band 1.
// Sets `curvecount` and adds every band's N to `pointtotal`; `base` is the band points' first
// number, so that a group reaching point 10001 is refused before it is built.
void readcurvebands(Program& p, FieldReader& file, int limit, const BandAxes& axes, double& pointtotal, int base);
// The points of bands 1..curvecount from point `base`.
void makebandpoints(Program& p, const BandAxes& axes, int base);
// Lines from `nextline` and quads from slot 1 (curve groups) or 6001 (mixed groups).
void makecurvebands(Program& p);
void makemixedcurvebands(Program& p);

}  // namespace tarvex
