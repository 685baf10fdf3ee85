// The transformation block at the end of every group file: edits of the points just built.
#pragma once

#include "core/fields.h"
#include "model/program.h"

namespace tarvex {

// Reads and applies "TRAN" sections up to "TRAN", "STOP". Each record is applied as soon as it
// is read; an unknown section keyword is read as "XTRANSFORMATIONS:". Returns the points written;
// past 100 million writes the block throws Limit where it stands.
long readtransforms(Program& p, FieldReader& file);

}  // namespace tarvex
