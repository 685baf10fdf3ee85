// The sample world's macros play without a message: the house macro, and the group macro of
// every group that has a section.
#include <gtest/gtest.h>

#include <QDir>

#include "core/prompt.h"
#include "model/loaders.h"
#include "startup/startup.h"
#include "tools/groupmacro.h"
#include "tools/macro.h"
#include "view/draw.h"

namespace tarvex {
namespace {

class MacroSamples : public ::testing::Test {
 protected:
  void SetUp() override {
    before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(TARVEX_SAMPLES));
    for (const char* name : {"colorprompt", "groupnames", "incrementlist", "cincrementlist", "quickchange", "perptxtx",
                             "perptxty", "perptxtz", "focustxtx", "focustxty", "focustxtz", "magtxt", "verttxt",
                             "horiztxt"})
      controls.add(name, "", false);
    loadstartup(p, controls, setgroupranges);
    ASSERT_FALSE(controls.visible("colorprompt")) << controls.text("colorprompt");
  }
  void TearDown() override { QDir::setCurrent(before); }

  QString before;
  std::unique_ptr<Program> program = makeProgram(Surface{});
  Program& p = *program;
  FakeControls controls;
};

TEST_F(MacroSamples, TheHouseMacroPlaysWithoutAMessage) {
  const QImage start = p.viewport.image().copy();
  p.macrostate.macroname = "house";
  playmacro(p, controls, setgroupranges);
  EXPECT_FALSE(controls.visible("colorprompt")) << controls.text("colorprompt");
  EXPECT_EQ(p.viewstate.wiremode, 2);
  EXPECT_NE(p.viewport.image(), start);
}

TEST_F(MacroSamples, EverySectionOfTheGroupMacroFilePlaysOnItsGroup) {
  for (const char* name : {"s-house", "ax-colonnade"}) {
    p.loadstate.groupfile = std::string(name) + ".txt";
    p.loadstate.groupprefix = std::string(name).substr(0, 2);
    loadgroup(p, controls, setgroupranges);
    ASSERT_FALSE(controls.visible("colorprompt")) << name;
    const QImage loaded = p.viewport.image().copy();
    playgroupmacro(p);
    EXPECT_NE(p.viewport.image(), loaded) << name;
  }
  // Before any group is chosen the file's first fields are an empty section.
  p.loadstate.groupfile = "";
  playgroupmacro(p);
}

}  // namespace
}  // namespace tarvex
