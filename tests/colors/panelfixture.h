// A program with the palette panel's controls in memory, and the colour handlers to click.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "colors/colorhandlers.h"
#include "colors/panel.h"
#include "core/controls.h"
#include "core/errors.h"
#include "model/program.h"

namespace tarvex {

class PanelTest : public ::testing::Test {
 protected:
  // Registers the panel's controls in memory, with those shown at start visible and the chart,
  // prompts and enter buttons hidden, then fills the step list and the handler table that click
  // looks names up in.
  PanelTest() {
    for (const char* shown : {"pbyellow", "currentcol", "redtop", "greentop", "bluetop", "bottomcolor", "redbottom",
                              "greenbottom", "bluebottom", "palescapebtn", "cincrementbtn"})
      controls.add(shown, "", true);
    for (const char* hidden :
         {"colorchart", "pborange", "cincrementlist", "colorprompt", "gradenterbtn", "grad150enterbtn",
          "palettenamebox", "paletteenterbtn", "getpaletteenterbtn", "palcaptxt", "palcapenter"})
      controls.add(hidden, "", false);
    // selectStep works by index; the " " item is a step that changes nothing when stepped.
    controls.setItems("cincrementlist", {"60", "50", "40", "30", "20", "15", "10", " ", "9", "8", "7", "6", "5", "4",
                                         "3", "2", "1", "0"});
    registerColorHandlers(handlers);
  }

  // Clicks a control; a refusal's text is returned ("" when the handler went through).
  std::string click(const std::string& name) {
    std::string message;
    // The second callback receives a refusal's text; handlers.at throws std::out_of_range for a
    // name that was never registered.
    runHandler([&] { handlers.at(name)(*program, controls); }, [&](const std::string& t) { message = t; });
    return message;
  }
  void type(const std::string& box, const std::string& text) { controls.setText(box, text); }
  void typeRow(const char* entryBox, const char* entry, const char* const boxes[3], const std::string texts[3]) {
    type(entryBox, entry);
    for (int c = 0; c < 3; ++c) type(boxes[c], texts[c]);
  }
  void selectStep(const std::string& item) {
    const auto items = controls.items("cincrementlist");
    // The selection is set at every match, so the last equal item wins, and an item not in the
    // list leaves the selection as it was.
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i] == item) controls.setSelected("cincrementlist", int(i));
  }
  // The colour of an entry as numbers (texts converted).
  double red(int e) const { return program->colortable.palettered[e].number(); }
  double green(int e) const { return program->colortable.palettegreen[e].number(); }
  double blue(int e) const { return program->colortable.paletteblue[e].number(); }
  bool samePalette(const ColorTable& a) const {
    const ColorTable& b = program->colortable;
    // Compares every slot, stopping at the first entry whose three components are not all equal.
    for (long e = 0; e < kPaletteSlots; ++e)
      if (!(a.palettered[e] == b.palettered[e] && a.palettegreen[e] == b.palettegreen[e] &&
            a.paletteblue[e] == b.paletteblue[e]))
        return false;
    return true;
  }

  // Every test starts from makeProgram(Surface{}), and tests that loop over cases assign a new one
  // so that each gets a fresh palette and chart.
  std::unique_ptr<Program> program = makeProgram(Surface{});
  FakeControls controls;
  HandlerTable handlers;
};

// The same, run in a fresh working folder with pals/ and pal-bmps/.
class PanelFilesTest : public PanelTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    previous = QDir::currentPath();
    // From here on, relative paths such as pals/warm.pal resolve inside the temporary folder.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    QDir().mkdir("pals");
    QDir().mkdir("pal-bmps");
  }
  // Restores the folder before dir is destroyed, which removes the temporary folder and its files.
  void TearDown() override { QDir::setCurrent(previous); }

  QTemporaryDir dir;
  QString previous;
};

}  // namespace tarvex
