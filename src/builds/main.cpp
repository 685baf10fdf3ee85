// The program's entry: one window for the deliverable this executable is built as.
#include <QApplication>

#include "window/deliverable.h"
#include "window/handlers.h"
#include "window/mainwindow.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const tarvex::Deliverable& deliverable = tarvex::TARVEX_DELIVERABLE();
  auto program = tarvex::makeProgram(deliverable.surface);
  tarvex::HandlerTable handlers;
  tarvex::registerAllHandlers(handlers);
  tarvex::MainWindow window(deliverable, *program, std::move(handlers));
  if (!window.start(tarvex::windowLoad)) return 1;
  window.show();
  return app.exec();
}
