// One build's window over a fresh program, and the helpers the window tests share.
#pragma once

#include <QTest>
#include <memory>
#include <string>

#include "window/deliverable.h"
#include "window/mainwindow.h"

namespace tarvex {

inline const Deliverable* deliverableNamed(const QString& name) {
  for (const Deliverable* d : {&TX_1136x0710(), &TX_4896x3060(), &TX_1632x1020(), &TX_0824x0684(), &TX_1360x1020()})
    if (QString::fromStdString(d->name) == name) return d;
  return nullptr;
}

// One build's window over a fresh program.
struct Fixture {
  explicit Fixture(const Deliverable& d, HandlerTable handlers = {})
      : program(makeProgram(d.surface)), window(d, *program, std::move(handlers)) {}
  template <class W = QWidget>
  W* find(const char* name) const {
    return window.findChild<W*>(QString::fromLatin1(name));
  }
  std::string text(const char* name) { return window.controls().text(name); }
  std::unique_ptr<Program> program;
  MainWindow window;
};

// The controls of the window: every named widget below it but Qt's own parts of lists and boxes.
inline QList<QWidget*> namedControls(const QWidget& window) {
  QList<QWidget*> result;
  for (QWidget* w : window.findChildren<QWidget*>())
    if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_")) result.append(w);
  return result;
}

// A test row per build, in the column "build".
inline void addBuildRows() {
  QTest::addColumn<QString>("build");
  for (const char* name : {"TX_1136x0710", "TX_4896x3060", "TX_1632x1020", "TX_0824x0684", "TX_1360x1020"})
    QTest::newRow(name) << QString(name);
}

}  // namespace tarvex
