// The sections of a group file that are not boxes, bands or transformations, and the clearing
// that opens every load.
#pragma once

#include "core/fields.h"
#include "model/program.h"

namespace tarvex {

// Store indices from the numbers of a file: nearest whole number, halves to even; a number
// outside the store throws Range.
int pointNumber(double x);
int lineNumber(double x);
int planeNumber(double x);

// Lines of wire groups 1..g-1: where the lines of group g start, less one.
double linesBefore(const Program& p, int g);

// Empties the point and plane stores, the line counts and the box records before a load.
// Wire colours, sides, darkest colour, lines, bands and everything above 8000 are kept.
void cleargroup(Program& p);

// "LIGHTDARK:": lightestside, darkestside.
void readlightdark(Program& p, FieldReader& file);
// "WIRECOLORS:": one field never used (any text), then the colours of wire groups first..first+count-1.
void readwirecolors(Program& p, FieldReader& file, int first, int count);
// "BEGIN-END:": six fields never used (any text).
void readbeginend(FieldReader& file);
// "DARKESTCOLOR:": darkestcolor.
void readdarkestcolor(Program& p, FieldReader& file);
// "STANDARD:" points from 1 (block 1), then "LINEG1:" .. "LINEG5:" lines from 1 (wire groups 1..5).
void readpointsandlines(Program& p, FieldReader& file);
// "AUTOPLANE:": plane records into slots 1.., the terminator record stored too.
void readautoplane(Program& p, FieldReader& file);
// "AUTOFRAMING1:" and "AUTOFRAMING2:", records plane, value.
void readframing(Program& p, FieldReader& file);
// The same two sections as records from, to, value, setting every tenth plane from..to.
void readframingranges(Program& p, FieldReader& file);

}  // namespace tarvex
