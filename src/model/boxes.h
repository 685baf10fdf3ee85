// Boxes: eight corners, twelve edges and six faces per box, read from box lists and box rows.
#pragma once

#include <span>
#include <string>

#include "core/fields.h"
#include "model/program.h"

namespace tarvex {

// Where a box's faces take their colour and turn from.
enum class BoxFaces {
  Box,   // list boxes of s groups and the start-up group: faces 5 and 6 keep their turn
  List,  // list boxes of ax, ay, az, mx, my, mz groups: faces 5 and 6 turned 0
  Row    // a box row: the row's colour and turn
};

// The axis along which a box row repeats its box.
enum class Axis { X, Y, Z };

// The keyword of box section nnn (0, 100, .., 700): "AUTOCUBE200:".
std::string boxkeyword(int nnn);

// Corner points from `nextpoint` (ten slots) and edge lines from `nextline` (twelve) of the
// current box.
void makeboxedges(Program& p);
// The six faces of the current box from `nextplane`, which then moves on by ten.
void makeboxfaces(Program& p);
void makelistboxfaces(Program& p);
void makerowboxfaces(Program& p);

// Sets the counters for box section nnn; `newgroup` starts the lines of wire group `group`
// after those of the groups before it, otherwise the lines run on.
void startboxsection(Program& p, int nnn, int group, bool newgroup);
// The box list records of section nnn (boxes nnn..nnn+199) up to the record 999.
void readboxlist(Program& p, FieldReader& file, int nnn, BoxFaces faces);
// The one box row record; boxes first..last along `axis`.
void readboxrow(Program& p, FieldReader& file, Axis axis, double first);
// Steps the counters back to the last slots used and sets the line count of wire group `group`
// and the span of point block `block`.
void closeboxsection(Program& p, int group, int block);

// One box section of a group type: its number, its form, the first box number of a row, the
// wire group its lines belong to, and the point block it closes (0: the next section of the
// same wire group closes it).
struct BoxSection {
  int nnn;
  BoxFaces faces;
  double first;
  int group;
  int block;
};

// Reads box sections in order: each keyword is found, then the section before is closed, then
// the section is read; the last one is closed at once.
void readboxsections(Program& p, FieldReader& file, std::span<const BoxSection> sections, Axis axis);

}  // namespace tarvex
