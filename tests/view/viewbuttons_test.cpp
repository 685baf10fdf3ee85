/*
 * Tests the view window's click handlers through a table filled by registerViewHandlers, driven
 * against fake controls and a 200 by 120 canvas. The fixture creates every control the handlers
 * touch and builds a unit square. It then types a view and clicks Set once, so each test starts
 * from a drawn view. Helpers type the nine view boxes in a fixed order, pick a step from the
 * increment list, read boxes back and count black pixels. refusal runs a click as the window does,
 * so the text of a refusal can be read from the message box.
 */
#include "view/viewbuttons.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>

#include "core/errors.h"
#include "core/prompt.h"
#include "view/draw.h"

namespace tarvex {
namespace {

// A unit square at z = 0 in wire group 1, drawn in palette entry 0 (black), on a small canvas.
class ViewButtons : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name :
         {"perptxtx",       "perptxty",       "perptxtz",     "focustxtx",   "focustxty",     "focustxtz",
          "magtxt",         "verttxt",        "horiztxt",     "quickchange", "incrementlist", "xrot",
          "yrot",           "zrot",           "colorprompt",  "capbox",      "caplabel",      "capcaplabel",
          "screencapenter", "screensetenter", "capescapebtn", "bottomcolor", "redbottom",     "greenbottom",
          "bluebottom",     "bgenter",        "chbotbtn",     "setpic_off",  "setpic_on",     "showbtn",
          "hidebtn"})
      controls.add(name);
    registerViewHandlers(handlers);
    const double square[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    PointStore& ps = p.pointstore;
    for (int i = 1; i <= 4; ++i) {
      ps.modelx[i] = ps.pointx[i] = square[i - 1][0];
      ps.modely[i] = ps.pointy[i] = square[i - 1][1];
      p.linestore.linestart[i] = i;
      p.linestore.lineend[i] = i % 4 + 1;
    }
    p.loadstate.pointlayout = 1;
    p.loadstate.blockcount[1] = 4;
    p.linestore.grouplines[1] = 4;
    p.linestore.groupfirstline[1] = 1;
    p.linestore.grouplastline[1] = 4;
    // A white background makes the black wires countable with blackPixels.
    p.colortable.backred = p.colortable.backgreen = p.colortable.backblue = 255;
    p.viewstate.firstdraw = "PROMPT";
    p.viewstate.wiremode = 2;
    // The order is eye x, y, z, focus x, y, z, magnification, vertical offset and horizontal
    // offset, matching typeview's box list.
    typeview({"3", "4", "10", "0", "0", "0", "1", "0", "0"});
    click("cventerbtn");
  }

  void typeview(std::initializer_list<const char*> texts) {
    const char* boxes[] = {"perptxtx",  "perptxty", "perptxtz", "focustxtx", "focustxty",
                           "focustxtz", "magtxt",   "verttxt",  "horiztxt"};
    int i = 0;
    // Each text goes into the next box of the fixed list, in order.
    for (const char* t : texts) controls.setText(boxes[i++], t);
  }
  void click(const std::string& name) { handlers.at(name)(p, controls); }
  void selectStep(const std::string& item) {
    // The chosen step is always item 6; item 1 is a blank entry that stands for no step.
    controls.setItems("incrementlist", {"10", " ", "2.5", "1", "90", "5", item});
    controls.setSelected("incrementlist", 6);
  }
  std::vector<std::string> boxes(std::initializer_list<const char*> names) {
    std::vector<std::string> out;
    for (const char* n : names) out.push_back(controls.text(n));
    return out;
  }
  // A Click as the window runs it: the text a refusal leaves in the message box, or "".
  std::string refusal(const std::string& name) {
    controls.setVisible("colorprompt", false);
    // runHandler catches a refusal and passes its text to showMessage, as the window does, instead
    // of letting it reach the test.
    runHandler([&] { click(name); }, [&](const std::string& text) { showMessage(controls, text); });
    // The box is hidden first, so an empty result means the click raised no message.
    return controls.visible("colorprompt") ? controls.text("colorprompt") : "";
  }
  int blackPixels() const {
    int n = 0;
    for (int y = 0; y < p.viewport.height(); ++y)
      for (int x = 0; x < p.viewport.width(); ++x) n += p.viewport.pixel(x, y) == kBlack;
    return n;
  }

  std::unique_ptr<Program> program = makeProgram(Surface{200, 120});
  Program& p = *program;
  FakeControls controls;
  HandlerTable handlers;
};

TEST_F(ViewButtons, SetNudgesTheTypedEyeAndCutsTheBoxes) {
  typeview({"0", "0", "10", "0", "0", "0", "1", "0", "0"});
  click("cventerbtn");
  const ViewState& v = p.viewstate;
  // Relative coordinates are eye minus focus. The eye x nudged to 0.0997, less focus x 0.1, gives
  // -0.0003.
  EXPECT_NEAR(v.eyex.number(), 0.0997 - 0.1, 1e-12);
  EXPECT_NEAR(v.eyey.number(), 0, 1e-12);
  EXPECT_NEAR(v.eyez.number(), 9.9, 1e-12);
  EXPECT_EQ(v.focusx.number(), 0.1);
  // The typed magnification 1 is held as 10. The eye box shows 0.0997 cut to 0.099, not rounded.
  EXPECT_EQ(v.magnification.number(), 10);
  EXPECT_EQ(boxes({"perptxtx", "perptxty", "perptxtz", "focustxtx", "magtxt", "verttxt"}),
            (std::vector<std::string>{"0.099", "0.1", "10", "0.1", "1", "0"}));
}

TEST_F(ViewButtons, SetKeepsTypedTextsAndComparesThemAsTexts) {
  // Focus x typed 5, eye x typed 5.0: the texts differ, so the first nudge does not apply; the
  // ratio nudge (5 / 7 twice) moves the eye x instead.
  typeview({"5.0", "7", "20", "5", "7", "3", "2.5", " 4", "12.345678"});
  click("cventerbtn");
  const ViewState& v = p.viewstate;
  EXPECT_TRUE(v.focusx == Value::typed("5"));
  EXPECT_NEAR(v.eyex.number(), 5 * 0.997 - 5, 1e-12);
  // 2.5 typed is held as 25. The offset " 4" keeps its typed text, while 12.345678 is cut to two
  // decimals.
  EXPECT_EQ(v.magnification.number(), 25);
  EXPECT_EQ(boxes({"magtxt", "verttxt", "horiztxt"}), (std::vector<std::string>{"2.5", " 4", "12.34"}));
}

TEST_F(ViewButtons, SetRefusesABoxThatIsNoNumberAndChangesNothing) {
  const ViewState before = p.viewstate;
  const double x1 = p.pointstore.pointx[1];
  const int black = blackPixels();
  // Empty text, letters, a value that overflows a double and trailing junk are each refused.
  for (const char* bad : {"", "x", "1e400", "12x"}) {
    typeview({"3", "4", "10", "0", bad, "0", "1", "0", "0"});
    try {
      click("cventerbtn");
      FAIL() << bad;
    } catch (const TarvexError& e) {
      // The message names the offending box.
      EXPECT_NE(std::string(e.what()).find("focus y"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(p.viewstate.eyex == before.eyex);
    EXPECT_TRUE(p.viewstate.focusy == before.focusy);
    EXPECT_EQ(p.viewstate.eyerelative, 1);
    // Neither the view, the working points nor the picture change on a refusal.
    EXPECT_EQ(p.pointstore.pointx[1], x1);
    EXPECT_EQ(blackPixels(), black);
  }
}

TEST_F(ViewButtons, PresetsApplyByCaptionAndNudgeTheRelativeEye) {
  // Preset 3 ("Far X (zoom)"): focus (2, 3, 0), relative eye (0, 0, 50), magnification 2.
  const double preset[10] = {0, 0, 0, 50, 2, 3, 0, 0.1, 0, 0};
  std::copy(preset, preset + 10, p.viewstate.presets[3]);
  p.viewstate.wiremode = 1;  // the redraw after the full draw draws all the same
  controls.setItems("quickchange", {"Far X (zoom)", "Nothing"});
  controls.setSelected("quickchange", 0);
  controls.setVisible("quickchange", true);
  p.viewport.clear();
  // Clicking applies the preset whose caption matches the selected item, hides the list and draws
  // the view.
  click("quickchange");
  const ViewState& v = p.viewstate;
  EXPECT_EQ(v.eyex.number(), 0.1);
  EXPECT_EQ(v.eyey.number(), 0.1);
  EXPECT_EQ(v.eyez.number(), 50);
  EXPECT_EQ(v.focusz.number(), 0.1);
  EXPECT_EQ(v.magnification.number(), 1);
  EXPECT_FALSE(controls.visible("quickchange"));
  EXPECT_EQ(controls.text("magtxt"), "0.1");
  EXPECT_GT(blackPixels(), 0);

  // No caption matches: the values stay, and the full draw's set-up scales them once more.
  controls.setSelected("quickchange", 1);
  click("quickchange");
  EXPECT_EQ(p.viewstate.eyez.number(), 50);
  // The magnification of 1 is held again as 10.
  EXPECT_EQ(p.viewstate.magnification.number(), 10);
}

TEST_F(ViewButtons, EyeAndFocusStepsKeepTheAbsoluteEye) {
  ViewState& v = p.viewstate;
  v.focusx = 10, v.focusy = 0, v.focusz = 0;
  v.eyex = 90, v.eyey = 50, v.eyez = 30;
  v.savedeyex = 90, v.savedeyey = 50, v.savedeyez = 30;
  v.pointsfocused = 0;
  selectStep("10");
  // A step of 10 moves the absolute eye from 90 to 110; the other boxes keep their values.
  click("pxinc");
  EXPECT_EQ(boxes({"perptxtx", "perptxty", "perptxtz", "focustxtx", "focustxty", "focustxtz"}),
            (std::vector<std::string>{"110", "50", "30", "10", "0", "0"}));
  // Lowering focus x to 0 leaves the absolute eye at 110.
  click("fxdec");
  EXPECT_EQ(boxes({"perptxtx", "perptxty", "perptxtz", "focustxtx", "focustxty", "focustxtz"}),
            (std::vector<std::string>{"110", "50", "30", "0", "0", "0"}));
  EXPECT_EQ(p.viewstate.eyex.number(), 110);
  // Working coordinates equal the model minus the new focus after every press.
  click("fxdec");
  // After a second press the focus is -10, so each working x is model x + 10.
  for (int i = 1; i <= 4; ++i) EXPECT_DOUBLE_EQ(p.pointstore.pointx[i], p.pointstore.modelx[i] + 10);
  EXPECT_EQ(p.viewstate.savedeyex, p.viewstate.eyex.number());
}

TEST_F(ViewButtons, MagnificationAndOffsetSteps) {
  selectStep("2.5");
  click("magincreasebtn");
  // The magnification box steps in display units: 10 + 2.5 * 10 = 35, shown as 3.5.
  EXPECT_EQ(p.viewstate.magnification.number(), 35);
  EXPECT_EQ(controls.text("magtxt"), "3.5");
  selectStep("1");
  for (int i = 0; i < 4; ++i) click("magdecreasebtn");
  // Four steps of 1 take 35 to -5, shown as -0.5; a negative value is not refused.
  EXPECT_EQ(controls.text("magtxt"), "-0.5");

  selectStep("5");
  const double y = p.pointstore.screeny[1];
  click("vertinc");
  // Raising the vertical offset by 5 moves each screen point up 5 rows.
  EXPECT_NEAR(p.pointstore.screeny[1], y - 5, 1e-9);
  EXPECT_EQ(controls.text("verttxt"), "5");
}

TEST_F(ViewButtons, NoStepSelectedChangesNothingButRedraws) {
  const ViewState before = p.viewstate;
  controls.setItems("incrementlist", {"10", " "});
  controls.setSelected("incrementlist", 1);
  // With no step chosen the boxes are rewritten from the view state, so the junk text is replaced
  // by 3.
  controls.setText("perptxtx", "junk");
  p.viewport.clear();
  click("pxinc");
  EXPECT_TRUE(p.viewstate.eyex == before.eyex);
  EXPECT_EQ(controls.text("perptxtx"), "3");
  EXPECT_GT(blackPixels(), 0);
}

TEST_F(ViewButtons, AStepThatPutsTheEyeAboveTheFocusIsRefused) {
  typeview({"0", "10", "10", "0", "0", "0", "1", "0", "0"});
  click("cventerbtn");
  const ViewState before = p.viewstate;
  const double y = before.eyey.number();
  // A step equal to the eye's y takes it to 0, straight above the focus, which the redraw refuses.
  controls.setItems("incrementlist", {numberText(y)});
  controls.setSelected("incrementlist", 0);
  const int black = blackPixels();
  EXPECT_THROW(click("pydec"), TarvexError);
  // The refused step leaves both the eye and the picture as they were.
  EXPECT_EQ(p.viewstate.eyey.number(), y);
  EXPECT_EQ(blackPixels(), black);
}

TEST_F(ViewButtons, RotationTurnsTheModelAndAddsUpTheAngle) {
  p.pointstore.modelx[1] = 1, p.pointstore.modely[1] = 0, p.pointstore.modelz[1] = 5;
  selectStep("90");
  click("zrotincrease");
  EXPECT_NEAR(p.pointstore.modelx[1], 0, 1e-5);
  EXPECT_NEAR(p.pointstore.modely[1], 1, 1e-5);
  // A 90-degree turn about z takes (1, 0, 5) to (0, 1, 5), leaves z alone, and adds 90 to the
  // shown angle.
  EXPECT_EQ(p.pointstore.modelz[1], 5);
  EXPECT_EQ(controls.text("zrot"), "90");
  click("zrotdec");
  EXPECT_NEAR(p.pointstore.modelx[1], 1, 1e-12);
  EXPECT_NEAR(p.pointstore.modely[1], 0, 1e-12);
  // After the turn back, the working point is again model minus focus.
  EXPECT_DOUBLE_EQ(p.pointstore.pointx[1], p.pointstore.modelx[1] - p.viewstate.focusx.number());

  selectStep("2.5");
  std::vector<std::string> shown;
  for (int i = 0; i < 3; ++i) {
    click("xrotdec");
    shown.push_back(controls.text("xrot"));
  }
  // Each press adds its step to the shown total.
  EXPECT_EQ(shown, (std::vector<std::string>{"-2.5", "-5", "-7.5"}));
}

TEST_F(ViewButtons, BackgroundFillAndClear) {
  controls.setText("redbottom", "0");
  controls.setText("greenbottom", "0");
  controls.setText("bluebottom", "255");
  click("backcolor");
  // The background button shows its enter prompt and hides the change button until the entry is
  // made.
  EXPECT_TRUE(controls.visible("bgenter"));
  EXPECT_FALSE(controls.visible("chbotbtn"));
  click("bgenter");
  EXPECT_FALSE(controls.visible("bgenter"));
  EXPECT_EQ(p.viewport.pixel(1, 1), rgb(0, 0, 255));
  EXPECT_EQ(p.viewport.pixel(0, 0), kWhite);  // row 0 and column 0 get no line
  // The fill paints over the wires, so no black is left.
  EXPECT_EQ(blackPixels(), 0);
  selectStep("1");
  click("vertinc");
  EXPECT_GT(blackPixels(), 0);  // the view button draws the wires over the blue
  click("clsbtn");
  // The clear button leaves the canvas white.
  EXPECT_EQ(p.viewport.pixel(50, 50), kWhite);

  controls.setText("greenbottom", "green");
  click("backcolor");
  EXPECT_THROW(click("bgenter"), TarvexError);
  // A refused green leaves the colour from the last good entry.
  EXPECT_EQ(p.colortable.backgreen.display(), "0");
}

TEST_F(ViewButtons, BackgroundEnterRefusesABoxThatIsNoNumber) {
  const struct {
    const char *red, *green, *blue, *box;
  } rows[] = {{"0", "", "255", "green"},
              {"red", "0", "255", "red"},
              {"0", "0", "32767.5", "blue"},
              {"0", "1e400", "0", "green"},
              {"-32769", "0", "0", "red"}};
  p.colortable.backred = p.colortable.backgreen = p.colortable.backblue = 7;
  const QImage before = p.viewport.image();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.box);
    click("backcolor");
    controls.setText("bottomcolor", "12");
    controls.setText("redbottom", row.red), controls.setText("greenbottom", row.green);
    controls.setText("bluebottom", row.blue);
    EXPECT_EQ(refusal("bgenter"), std::string("Background: the ") + row.box +
                                      " box must hold a number (-32768..32767); the colour was not changed."
                                      "  Click anywhere in this box to close this box.");
    // A refused entry changes neither the picture nor the stored colour of 7, 7, 7.
    EXPECT_EQ(p.viewport.image(), before);
    EXPECT_EQ(p.colortable.backred.display() + p.colortable.backgreen.display() + p.colortable.backblue.display(),
              "777");
    // The prompt stays for a corrected entry.
    EXPECT_TRUE(controls.visible("bgenter"));
    EXPECT_FALSE(controls.visible("chbotbtn"));
    EXPECT_EQ(controls.text("bottomcolor"), "12");
    EXPECT_EQ(controls.text("greenbottom"), row.green);
  }
}

TEST_F(ViewButtons, RefusedBitmapEntersSayWhatWasNotDone) {
  QTemporaryDir world;
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(world.path()));
  // mkpath makes folder.bmp a directory, so writing to that name fails.
  QDir().mkpath("bmps/folder.bmp");
  QFile text("bmps/text.bmp");
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("no picture");
  text.close();
  const struct {
    const char *button, *enter, *name, *text;
  } rows[] = {
      {"screencapbtn", "screencapenter", "", "A file name is required; nothing was written."},
      {"screensetbtn", "screensetenter", "", "A file name is required; nothing was read."},
      {"screencapbtn", "screencapenter", "folder.bmp",
       "Cannot write bmps/folder.bmp: Filename refers to a directory; nothing was written."},
      {"screensetbtn", "screensetenter", "missing.bmp",
       "Cannot read bmps/missing.bmp: File not found; the picture was not changed."},
      {"screensetbtn", "screensetenter", "text.bmp",
       "Cannot read bmps/text.bmp: Unable to read image data; the picture was not changed."},
  };
  p.colortable.bitmapname = "before.bmp";
  const QImage before = p.viewport.image();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    click(row.button);
    controls.setText("capbox", row.name);
    EXPECT_EQ(refusal(row.enter), std::string(row.text) + "  Click anywhere in this box to close this box.");
    EXPECT_EQ(p.viewport.image(), before);
    EXPECT_EQ(p.colortable.bitmapname, "before.bmp");
    EXPECT_FALSE(controls.visible(row.enter));
  }
  // No refused write left a file behind in bmps/.
  EXPECT_EQ(QDir("bmps").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"folder.bmp", "text.bmp"}));
  QDir::setCurrent(previous);
}

TEST_F(ViewButtons, BitmapsSaveLoadAndShowUnderEveryRedraw) {
  QTemporaryDir world;
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(world.path()));
  QDir().mkdir("bmps");

  click("screencapbtn");
  EXPECT_TRUE(controls.visible("screencapenter"));
  controls.setText("capbox", "view.bmp");
  // A saved bitmap becomes the remembered bitmap name.
  click("screencapenter");
  EXPECT_FALSE(controls.visible("capbox"));
  EXPECT_EQ(p.colortable.bitmapname, "view.bmp");
  const QImage saved = p.viewport.image();

  click("clsbtn");
  click("screensetbtn");
  controls.setText("capbox", "view.bmp");
  // Loading the saved name back restores the saved picture after a clear.
  click("screensetenter");
  EXPECT_EQ(p.viewport.image(), saved);

  // Picture mode 1: every redraw starts from the bitmap, wires over it.
  click("setpic_off");
  EXPECT_TRUE(controls.visible("setpic_on"));
  EXPECT_FALSE(controls.visible("setpic_off"));
  selectStep("0");
  // A zero step redraws from the bitmap with the wires in the same places, so the picture matches
  // the saved one.
  click("vertinc");
  EXPECT_EQ(p.viewport.image(), saved);

  // A name that leaves bmps/ or is empty is refused, and the last good name stays.
  for (const char* bad : {"../x.bmp", ""}) {
    click("screencapbtn");
    controls.setText("capbox", bad);
    EXPECT_THROW(click("screencapenter"), TarvexError);
    EXPECT_EQ(p.colortable.bitmapname, "view.bmp");
  }
  click("screensetbtn");
  controls.setText("capbox", "missing.bmp");
  EXPECT_THROW(click("screensetenter"), TarvexError);
  EXPECT_EQ(p.colortable.bitmapname, "view.bmp");
  QDir::setCurrent(previous);
}

TEST_F(ViewButtons, ShowProjectsWithoutDrawingUntilHide) {
  click("showbtn");
  // Show switches to wire mode 1, in which the group ranges are projected but not drawn.
  EXPECT_EQ(p.viewstate.wiremode, 1);
  EXPECT_TRUE(controls.visible("hidebtn"));
  p.viewport.clear();
  setgroupranges(p, controls);
  EXPECT_EQ(blackPixels(), 0);
  click("hidebtn");
  setgroupranges(p, controls);
  // After Hide the same call draws the wires again.
  EXPECT_GT(blackPixels(), 0);
}

}  // namespace
}  // namespace tarvex
