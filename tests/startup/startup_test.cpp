/*
 * Tests the program's start-up load inside a throwaway working folder. Before each case the
 * fixture switches into a fresh temporary directory, writes the start file, the group list and the
 * startup group under datah/, and adds the empty controls. start then calls loadstartup with a
 * draw callback that counts draws and checks the load state at the moment of drawing. The cases
 * cover what the lists and view hold after a good start, a bad start file that throws before any
 * draw, a bad group list or startup group that still draws once and explains why, the 200-name
 * cap, an undrawable start view, and the colours of the first picture.
 */
#include "startup/startup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/errors.h"
#include "model/wrapflood.h"
#include "view/draw.h"

namespace tarvex {
namespace {

// The comment line before DEFAULTVIEW: and the note between sections check that text outside a
// keyword's fields is skipped. DEFAULTVIEW: and HighZ(full) carry the same nine numbers, so the
// test can compare the absolute default view with preset 0, which holds the eye minus the focus.
const char* const kStart =
    "A comment before the first keyword is passed over,\n"
    "DEFAULTVIEW:, 100, 50, 30, 10, 0, 0, 1, 0, 0\n"
    "a note between sections\n"
    "DEFAULTPAL:, standard\n"
    "BACKGROUNDCOLOR:, 200, 220, 255\n"
    "HighZ(full), 100, 50, 30, 10, 0, 0, 1, 0, 0\n"
    "HighZ(zoom), 0, 0, 50, 2, 3, 0, 2, 0, 0\n"
    "FarX(full), 1, 2, 3, 4, 5, 6, 7, 8, 9\nFarX(zoom), 1, 2, 3, 4, 5, 6, 7, 8, 9\n"
    "FarY(full), 1, 2, 3, 4, 5, 6, 7, 8, 9\nFarY(zoom), 1, 2, 3, 4, 5, 6, 7, 8, 9\n"
    "Perspective1, 1, 2, 3, 4, 5, 6, 7, 8, 9\nPerspective2, 1, 2, 3, 4, 5, 6, 7, 8, 9\n"
    "Perspective3, 1, 2, 3, 4, 5, 6, 7, 8, 9\nPerspective4, 1, 2, 3, 4, 5, 6, 7, 8, 9\n"
    "Perspective5, 1, 2, 3, 4, 5, 6, 7, 8, 9\nPerspective6, 1, 2, 3, 4, 5, 6, 7, 8, 9\n";

// A square of free lines, three boxes in the 600 list and none in the 400 list.
const char* const kStartupGroup =
    "STANDARD:\n1, -10, -10, 0\n2, 10, -10, 0\n3, 10, 10, 0\n4, -10, 10, 0\n999, 0, 0, 0\n"
    "LINEG1:\n1, 2\n2, 3\n3, 4\n4, 1\n999, 999\nLINEG2:\n999, 999\nLINEG3:\n999, 999\n"
    "LINEG4:\n999, 999\nLINEG5:\n999, 999\n"
    "AUTOCUBE400:\n999, 0, 0, 0, 0, 0, 0, 0, 0\n"
    "AUTOCUBE600:\n1, 0, 0, 0, 1, 1, 1, 0, 5\n2, 2, 0, 0, 3, 1, 1, 0, 5\n3, 4, 0, 0, 5, 1, 1, 0, 5\n"
    "999, 0, 0, 0, 0, 0, 0, 0, 0\n"
    "AUTOPLANE:\n999, 0, 0, 0, 0, 0, 0\n"
    "AUTOFRAMING1:\n0, 999\nAUTOFRAMING2:\n0, 999\n"
    "TRAN\nSTOP\n";

// A working folder made for one case: datah/ with the files given, pals/ empty.
class Startup : public ::testing::Test {
 protected:
  // The folder is switched before anything is written, so the relative paths datah/ and pals/ land
  // in the temporary directory; TearDown switches back so later tests start where they were.
  void SetUp() override {
    before = QDir::currentPath();
    // In a void SetUp, ASSERT returns early on failure, so nothing gets written into the folder
    // the run started in.
    ASSERT_TRUE(QDir::setCurrent(world.path()));
    QDir().mkdir("datah");
    QDir().mkdir("pals");
    write("datah/start.txt", kStart);
    // A group list of two names ended by 999; FillsTheListsAndReadsTheStartFile expects the 999
    // itself among the offered items.
    write("datah/groupnames.txt", "names of the gallery,GROUPNAMES:\ns-cube\nax-row\n999\n");
    // s-0.txt is the startup group that loadstartup reads; the group-list cases remove it or
    // replace it to reach the read-error message.
    write("datah/s-0.txt", kStartupGroup);
    for (const char* name : {"incrementlist", "cincrementlist", "quickchange", "groupnames", "colorprompt",
                             "perptxtx", "perptxty", "perptxtz", "focustxtx", "focustxty", "focustxtz", "magtxt",
                             "verttxt", "horiztxt"})
      controls.add(name, "", false);
  }
  void TearDown() override { QDir::setCurrent(before); }

  // A failed ASSERT here returns only from this helper, so the write is skipped but the calling
  // test goes on. Truncate lets a case overwrite a file that SetUp wrote.
  static void write(const char* path, const std::string& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.data(), qint64(text.size()));
  }
  // The callback stands in for the real draw. It counts calls and requires pointlayout 1 and
  // firstdraw "AUTOMA" at draw time, so each case can tell whether start-up reached its picture
  // and in what state.
  void start() {
    loadstartup(p, controls, [this](Program& pr, Controls& c) {
      ++draws;
      EXPECT_EQ(pr.loadstate.pointlayout, 1);
      EXPECT_EQ(pr.viewstate.firstdraw, "AUTOMA");
      (void)c;
    });
  }

  QTemporaryDir world;
  QString before;
  // program is declared before p, so it is built first and p can bind to the object it owns.
  std::unique_ptr<Program> program = makeProgram(Surface{200, 120});
  Program& p = *program;
  FakeControls controls;
  int draws = 0;
};

TEST_F(Startup, FillsTheListsAndReadsTheStartFile) {
  start();
  EXPECT_EQ(draws, 1);
  EXPECT_FALSE(controls.visible("colorprompt")) << controls.text("colorprompt");
  // These counts depend only on the lists the start-up fills in, not on the files written in
  // SetUp.
  EXPECT_EQ(controls.items("incrementlist").size(), 34u);
  EXPECT_EQ(controls.items("cincrementlist").size(), 18u);
  EXPECT_EQ(controls.items("quickchange").size(), 20u);
  // Index 19 is the twentieth and last entry, the sixth perspective preset.
  EXPECT_EQ(controls.items("quickchange")[19], "Perspective 6");
  EXPECT_EQ(controls.items("groupnames"), (std::vector<std::string>{"s-cube", "ax-row", "999"}));
  // groupnamelist counts from 1, so entry 2 holds the second name; OnlyTheFirst200NamesAreOffered
  // relies on the same counting for entry 200.
  EXPECT_EQ(p.loadstate.groupnamelist[2], "ax-row");

  // The default view keeps its absolute eye; a preset keeps the eye minus its focus.
  const ViewState& v = p.viewstate;
  EXPECT_EQ(v.eyex.number(), 100);
  EXPECT_EQ(v.focusx.number(), 10);
  // Preset 0 comes from HighZ(full): eye x 100 minus focus x 10 gives 90, and eye y 50 minus focus
  // y 0 gives 50.
  EXPECT_EQ(v.presets[0][1], 90);
  EXPECT_EQ(v.presets[0][2], 50);
  // Preset 1 comes from HighZ(zoom) "0, 0, 50, 2, 3, 0, ...": index 3 is eye z 50 minus focus z 0,
  // and index 4 holds focus x 2 as given.
  EXPECT_EQ(v.presets[1][3], 50);
  EXPECT_EQ(v.presets[1][4], 2);
  EXPECT_EQ(p.colortable.palettename, "standard");
  EXPECT_EQ(p.colortable.backblue.number(), 255);
  EXPECT_EQ(v.wiremode, 2);
  EXPECT_TRUE(QFile::exists("pals/standard.pal"));  // a missing palette is created empty
}

TEST_F(Startup, ReadsTheStartupGroupSectionsInOrder) {
  start();
  const LoadState& ls = p.loadstate;
  EXPECT_EQ(ls.blockcount[1], 4);
  EXPECT_EQ(ls.blockcount[3], 0);
  EXPECT_EQ(ls.blockcount[4], 30);
  EXPECT_EQ(p.linestore.grouplines[1], 4);
  EXPECT_EQ(p.linestore.grouplines[6], 0);
  // The three boxes of the 600 list give 36 lines in list 7; the empty 400 list leaves list 6 at
  // 0.
  EXPECT_EQ(p.linestore.grouplines[7], 36);
  EXPECT_EQ(p.pointstore.modelx[6021], 4);  // the third box's first corner
  EXPECT_NE(p.planestore.planecorner1[6026], 0);
  EXPECT_EQ(p.planestore.planecorner1[6027], 0);
}

TEST_F(Startup, ABadStartFileIsFatalAndNamesSectionAndField) {
  const struct {
    const char* file;
    const char* message;
  } cases[] = {
      {nullptr, "Tarvex cannot start: datah/start.txt cannot be read (no such file)."},
      {"DEFAULTVIEW:, 1, 2, 3\n", "Tarvex cannot start: datah/start.txt ends in section \"DEFAULTVIEW:\" before field 4."},
      {"DEFAULTVIEW:, 1, 2, abc, 4, 5, 6, 7, 8, 9\n",
       "Tarvex cannot start: datah/start.txt, section \"DEFAULTVIEW:\", field 3 (\"abc\") is not a number."},
      {"DEFAULTVIEW:, 1, 2, 3, 4, 5, 6, 7, 8, 9, DEFAULTPAL:, x\n",
       "Tarvex cannot start: datah/start.txt has no section \"BACKGROUNDCOLOR:\"."},
      {"DEFAULTVIEW:, 1, 2, 3, 4, 5, 6, 7, 8, 9, DEFAULTPAL:, x, BACKGROUNDCOLOR:, 1, 40000, 3\n",
       "Tarvex cannot start: datah/start.txt, section \"BACKGROUNDCOLOR:\", field 2 (40000) is not a colour "
       "component."},
  };
  // Each case deletes the start file and writes its own text; nullptr leaves the file missing for
  // the unreadable case. start has to throw TarvexError, so reaching ADD_FAILURE means the case
  // failed, and the failure is reported with the expected message.
  for (const auto& c : cases) {
    QFile::remove("datah/start.txt");
    if (c.file) write("datah/start.txt", c.file);
    try {
      start();
      ADD_FAILURE() << c.message;
    } catch (const TarvexError& e) {
      EXPECT_EQ(e.kind(), ErrorKind::Read);
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    // A fatal start file must not draw, must leave the eye at 0 and must create no palette. The
    // DEFAULTPAL x cases fail later in the file, so the palette file is created only after the
    // whole file has been read.
    EXPECT_EQ(draws, 0);
    EXPECT_TRUE(p.viewstate.eyex == Value(0));
    EXPECT_FALSE(QFile::exists("pals/x.pal"));
  }
}

TEST_F(Startup, ABadGroupListOrStartupGroupStillDrawsAndSaysWhy) {
  const std::string startgroup = kStartupGroup;
  // The startup group cut off before TRAN, with wrapflood's text appended, is one of three inputs
  // that have to end in the generic read message.
  const std::string flood = startgroup.substr(0, startgroup.find("TRAN")) + wrapflood();
  const struct {
    const char* groupnames;
    const char* startupgroup;
    const char* message;
  } cases[] = {
      {nullptr, kStartupGroup, "The group list datah/groupnames.txt cannot be read; the group list is empty."},
      {"GROUPNAMES:, a, b", kStartupGroup, "datah/groupnames.txt ends before \"999\"; 2 names were read."},
      {"GROUPNAMES:, a, 999", nullptr, "Boo boo has occurred reading from datah file."},
      {"GROUPNAMES:, a, 999", "STANDARD:\n1, 0, 0, x\n", "Boo boo has occurred reading from datah file."},
      {"GROUPNAMES:, a, 999", flood.c_str(), "Boo boo has occurred reading from datah file."},
  };
  // Both files are deleted first so that nullptr means a missing file. The prompt is hidden and
  // cleared and draws is reset, so each case's single draw and message are checked on their own.
  for (const auto& c : cases) {
    QFile::remove("datah/groupnames.txt");
    QFile::remove("datah/s-0.txt");
    if (c.groupnames) write("datah/groupnames.txt", c.groupnames);
    if (c.startupgroup) write("datah/s-0.txt", c.startupgroup);
    controls.setVisible("colorprompt", false);
    controls.setText("colorprompt", "");
    draws = 0;
    start();
    EXPECT_EQ(draws, 1) << c.message;
    EXPECT_TRUE(controls.visible("colorprompt"));
    // Each message is followed by two spaces and the close hint.
    EXPECT_EQ(controls.text("colorprompt"), std::string(c.message) + "  Click anywhere in this box to close this box.");
    EXPECT_EQ(p.viewstate.wiremode, 2);
  }
}

TEST_F(Startup, OnlyTheFirst200NamesAreOffered) {
  std::string names = "GROUPNAMES:\n";
  // 250 names against a cap of 200. The cap keeps the first 200, so entry 200 is s-200, and the
  // prompt reports the cut.
  for (int i = 1; i <= 250; ++i) names += "s-" + std::to_string(i) + "\n";
  write("datah/groupnames.txt", names + "999\n");
  start();
  EXPECT_EQ(controls.items("groupnames").size(), 200u);
  EXPECT_EQ(p.loadstate.groupnamelist[200], "s-200");
  EXPECT_EQ(controls.text("colorprompt"),
            "Only the first 200 names of datah/groupnames.txt are offered.  Click anywhere in this box to close this "
            "box.");
}

TEST_F(Startup, AStartViewThatCannotBeDrawnStillSetsTheViewUp) {
  std::string start = kStart;
  // find hits the DEFAULTVIEW row first, because the same numbers in HighZ(full) come later. 24 is
  // the length of the matched text, so the first seven fields change and the last two stay 0, 0.
  start.replace(start.find("100, 50, 30, 10, 0, 0, 1"), 24, "1.5, 2, 3.5, 1, 2, 3, 2");
  write("datah/start.txt", start);
  // Calls loadstartup with setgroupranges directly, because start's callback demands firstdraw
  // "AUTOMA" and this view ends in "PROMPT".
  loadstartup(p, controls, setgroupranges);
  EXPECT_EQ(p.viewstate.firstdraw, "PROMPT");
  EXPECT_EQ(p.viewstate.magnification.number(), 20);
  EXPECT_EQ(p.viewstate.eyerelative, 1);
  EXPECT_EQ(p.viewstate.wiremode, 2);
  EXPECT_EQ(controls.text("colorprompt"), "The start view cannot be drawn: the reference point (0, 0, 1) lies in the eye's plane. Choose a view with Set or Fast Ch.  Click anywhere in this box to close this box.");
}

TEST_F(Startup, TheFirstPictureIsBlackWiresWhateverThePalette) {
  // Uses the real draw. Every pixel has to be black or white, and at least one black wire has to
  // appear, whatever palette the start file named.
  loadstartup(p, controls, setgroupranges);
  ASSERT_FALSE(controls.visible("colorprompt")) << controls.text("colorprompt");
  int black = 0, other = 0;
  for (int y = 0; y < p.viewport.height(); ++y)
    for (int x = 0; x < p.viewport.width(); ++x) {
      const Rgb c = p.viewport.pixel(x, y);
      black += c == kBlack;
      other += c != kBlack && c != kWhite;
    }
  EXPECT_GT(black, 0);
  EXPECT_EQ(other, 0);
}

}  // namespace
}  // namespace tarvex
