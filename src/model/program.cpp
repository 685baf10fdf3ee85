/*
 * Builds the program's records on the heap, sizing the drawing and chart canvases from the
 * surface.
 */
#include "model/program.h"

namespace tarvex {

Program::Program(Surface s) : surface(s), viewport(s.width, s.height), colorchart(s.chartWidth, s.chartHeight) {}

std::unique_ptr<Program> makeProgram(Surface surface) { return std::make_unique<Program>(surface); }

}  // namespace tarvex
