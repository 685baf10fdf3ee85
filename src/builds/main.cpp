// The program's entry: one window for the deliverable this executable is built as.
#include <QApplication>

#include "window/deliverable.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const tarvex::Deliverable& deliverable = tarvex::TARVEX_DELIVERABLE();
  (void)deliverable;
  return 0;
}
