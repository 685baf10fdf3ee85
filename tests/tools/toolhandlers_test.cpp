/*
 * Checks that every tool's Enter refuses a number a double cannot hold, names the tool whose box
 * held it, and changes neither the picture nor the paint state. ToolNumbers adds the controls of
 * the plane prompt opened by ppbtn and hpbtn, registers the paint handlers beside the tool
 * handlers, and sets plane 1 as a square, so an accepted entry would leave visible pixels.
 */
#include "tools/toolhandlers.h"

#include "paint/paintings.h"
#include "toolfixture.h"

namespace tarvex {
namespace {

class ToolNumbers : public ToolFixture {
 public:
  void SetUp() override {
    ToolFixture::SetUp();
    for (const char* c : {"pplabel", "one1box", "ppenter", "ppescapebtn"}) ui.add(c, "", false);
    registerPaintHandlers(handlers);
    // Plane 1 becomes points 5..8 at (10, 10), (20, 10), (10, 20) and (20, 20).
    square(1, 10, 10);
  }
};

// A number too large for a double names the tool or prompt whose box held it, and nothing is drawn.
TEST_F(ToolNumbers, ANumberBeyondRangeIsRefusedByName) {
  // Each row gives the button that opens a prompt, that prompt's Enter, the box given the bad
  // text, the text itself and the tool name the refusal must carry.
  const struct {
    const char *button, *enter, *box, *text, *tool;
  } rows[] = {
      {"jbtn", "jayenter", "planecolorbox", "1e400", "J plane"},
      {"j2btn", "jay2enter", "planenumberbox", "1e400", "J plane"},
      {"stringjbtn", "sjbtn1", "stringcolorinc", "1e400", "String"},
      {"linebtn", "lineenter", "linebox2", "1e400", "LN"},
      {"crossbtn", "crhtenter", "crhtnumbox", "1e400", "Cr htch"},
      {"framebtn", "framingenter", "t1box", "-1e400", "Frm ln"},
      {"ppbtn", "ppenter", "one1box", "1e400", "Plane"},
      {"hpbtn", "ppenter", "one1box", "2e308abc", "Plane"},
  };
  PaintState& ps = p->paintstate;
  // Distinct values, so a refused Enter that wrote any of these fields shows up below.
  ps.drawcolor = 9, ps.hatchcount = 3, ps.jplanenumber = 4, ps.planeindex = 5, ps.hatcht1 = 6;
  const QImage before = picture();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.enter);
    // The refusal of the previous row is hidden, so message() reports only this row's refusal.
    ui.setVisible("colorprompt", false);
    // Every other box holds a number that would draw plane 1 or its points in entry 20.
    enter(row.button, row.enter,
          {{"planenumberbox", "1"},
           {"planecolorbox", "20"},
           {"startplane", "1"},
           {"endplane", "1"},
           {"planeinc", "1"},
           {"startcolor", "20"},
           {"stringcolorinc", "1"},
           {"linebox1", "1"},
           {"linebox2", "4"},
           {"linecolorbox", "20"},
           {"t1box", "1"},
           {"b1box", "3"},
           {"t2box", "2"},
           {"b2box", "4"},
           {"crhtnumbox", "4"},
           {"crhtcolorbox", "20"},
           {"one1box", "1"},
           {row.box, row.text}});
    EXPECT_EQ(message(), std::string(row.tool) + ": \"" + row.text + "\" is not a usable number; nothing was drawn.");
    EXPECT_EQ(picture(), before);
    EXPECT_EQ(ps.drawcolor, 9);
    EXPECT_EQ(ps.hatchcount, 3);
    EXPECT_EQ(ps.jplanenumber, 4);
    EXPECT_EQ(ps.planeindex, 5);
    EXPECT_EQ(ps.hatcht1, 6);
    // A refused Enter still closes its prompt.
    EXPECT_FALSE(ui.visible(row.enter));
  }
}

}  // namespace
}  // namespace tarvex
