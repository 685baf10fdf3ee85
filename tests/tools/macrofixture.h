// A copy of the macro fixture world (the tiny group and its macros) drawn once, with every load
// of a macro recorded with the wire mode it ran under.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/prompt.h"
#include "model/loaders.h"
#include "tools/groupmacro.h"
#include "tools/macro.h"
#include "view/draw.h"
#include "view/viewfixture.h"

namespace tarvex {

class MacroFixture : public ViewFixture {
 public:
  void SetUp() override {
    before = QDir::currentPath();
    ASSERT_TRUE(world.isValid());
    QDir().mkpath(world.filePath("datah"));
    const QDir fixtures(TARVEX_FIXTURES "/tools/macroworld/datah");
    for (const QString& name : fixtures.entryList(QDir::Files))
      ASSERT_TRUE(QFile::copy(fixtures.filePath(name), world.filePath("datah/" + name)));
    ASSERT_TRUE(QDir::setCurrent(world.path()));
    registerMacroHandlers(handlers);
    reset();
  }
  // A fresh program with the tiny group drawn as the group list would draw it.
  void reset() {
    p = makeProgram(Surface{});
    ViewFixture::SetUp();
    for (const char* name : {"amacrotext", "amacroenterbtn", "groupnames"}) ui.add(name, "", false);
    // Entry e is red e, so a pixel tells the entry it was drawn in.
    for (int e = 0; e <= 255; ++e) palette(e, e, 0, 0);
    eye(60, -80, 50), focus(0, 0, 0);
    p->viewstate.wiremode = 0;
    p->loadstate.groupfile = "s-tiny.txt";
    p->loadstate.groupprefix = "s-";
    loadgroup(*p, ui, record);
    ASSERT_FALSE(ui.visible("colorprompt")) << ui.text("colorprompt");
    p->viewstate.wiremode = 2;
    loads.clear();
  }
  void TearDown() override { QDir::setCurrent(before); }

  void write(const std::string& name, const std::string& text) {
    QFile f(world.filePath(QString::fromStdString("datah/" + name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.data(), qint64(text.size()));
  }
  // Plays datah/macro-<name>.txt; returns the text it stopped with, or "" when it ran to its end.
  std::string play(const std::string& name) {
    p->macrostate.macroname = name;
    try {
      playmacro(*p, ui, record);
    } catch (const TarvexError& e) {
      return e.what();
    }
    return "";
  }
  std::string playgroup() {
    try {
      playgroupmacro(*p);
    } catch (const TarvexError& e) {
      return e.what();
    }
    return "";
  }
  // How many pixels of each entry the picture holds.
  std::map<int, int> entries() const {
    std::map<int, int> n;
    for (int y = 0; y < p->surface.height; ++y)
      for (int x = 0; x < p->surface.width; ++x) {
        const Rgb c = p->viewport.pixel(x, y);
        if ((c & 0xffff) == 0 && c != kWhite) ++n[int((c >> 16) & 0xff)];
      }
    return n;
  }

  QString before;
  QTemporaryDir world;
  HandlerTable handlers;
  std::vector<std::pair<std::string, double>> loads;  // group file and wire mode of each load's draw
  DrawStep record = [this](Program& program, Controls& controls) {
    loads.emplace_back(program.loadstate.groupfile, program.viewstate.wiremode);
    setgroupranges(program, controls);
  };
};

}  // namespace tarvex
