// The five decoration tables of the macro files: read to their terminating row, checked whole,
// then replayed over the picture. Both macro players use them.
#pragma once

#include <functional>
#include <string>

#include "core/fields.h"
#include "model/program.h"

namespace tarvex {

// The tables in the order a group block or a group-macro section gives them.
enum class MacroTable { String, JPlane, Crosshatch, Framing, Lines };

// The table's name as messages give it ("string", "J-plane", "crosshatch", "framing", "lines").
const char* tablename(MacroTable table);

// Reads rows into the table's columns up to and including the row whose first field is 0, and
// returns the number of rows before it. A non-number throws Read; a table whose terminator is not
// among its first 100 rows throws Limit.
int readtable(Program& p, FieldReader& file, MacroTable table);

// Checks rows 1..rows against the stores and limits as they stand: planes and points within
// 0..10001, colours within the palette (string colours as the run steps them), fill counts not 0
// and at most 100000, framing counts at most 1000, string runs that end within 10002 planes. The
// first row that cannot be drawn throws, naming the table and the row.
void checktable(const Program& p, MacroTable table, int rows);

// Draws rows 1..rows in file order; `counter` holds the row being drawn and is 0 afterwards.
void playtable(Program& p, MacroTable table, int rows, double& counter);

// One table of a macro file: reads it and, when it has rows, takes the copy of S or J, runs
// `prepare` (the macro player reloads its group there; empty for the group macro), checks the
// table and replays it. The group macro counts its lines rows in `gmacrolinesreplay`.
void readandplaytable(Program& p, FieldReader& file, MacroTable table, const std::function<void()>& prepare,
                      bool groupmacro);

// Opens datah/<fileName> (a name already kept inside datah). One that cannot be opened throws
// File: "Cannot open datah/<fileName>: <reason>; nothing was <verb>."
FieldReader openmacrofile(const std::string& fileName, const char* verb);

// Sets every replay counter to 0.
void clearreplaycounters(MacroState& m);

// "<what>: <reason>." where the reason is the failure's own text without its closing period.
std::string stoppedtext(const std::string& what, const std::string& reason);

}  // namespace tarvex
