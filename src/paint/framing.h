// Framing lines: evenly spaced lines across a region, built and projected in three dimensions.
#pragma once

#include "model/program.h"

namespace tarvex {

// The side hatcht2-hatchb2 and n framing lines between the segments hatcht1-hatcht2 and
// hatchb1-hatchb2, through scratch points from 8001 and wire group 11, in palette entry c.
void framinglines(Program& p, double n, double c);

// The framing passes of plane `plane` after its fill, in its entry + 1.
void frameplane(Program& p, long plane);

}  // namespace tarvex
