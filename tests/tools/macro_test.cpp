// The macro player: group blocks, loads and wire modes, the decoration tables and their limits,
// and how a macro that cannot go on ends.
#include <gtest/gtest.h>

#include "tools/macrofixture.h"

namespace tarvex {
namespace {

using Loads = std::vector<std::pair<std::string, double>>;

class Macro : public MacroFixture {
 public:
  // A macro of one block of the tiny group with no painting and no wires, around `tables`.
  static std::string block(const std::string& tables, const std::string& header = "3, 4") {
    // The header defaults to "3, 4". The refusal cases show that its two numbers are the String
    // fill count S and the J-plane fill count J.
    return "MACROGROUPS:\n" + header + "\nGROUP, s, tiny\nPAINT, 0\n" + tables + "GROUPEND, x, x\n";
  }
  // Each table constant is its keyword and one all-zero terminator row as wide as that table's
  // rows, which makes an empty table.
  static constexpr const char* kNoString = "STRINGS, 0, 0, 0, 0, 0\n";
  static constexpr const char* kNoJ = "JPLANES, 0, 0\n";
  static constexpr const char* kNoCross = "CROSSHATCH, 0, 0, 0, 0, 0, 0\n";
  static constexpr const char* kNoFraming = "FRAMING, 0, 0, 0, 0, 0, 0\n";
  static constexpr const char* kNoWires = "WIRES, 0\n";
  static constexpr const char* kNoLines = "LINES, 0, 0, 0\n";
};

TEST_F(Macro, AGroupBlockPaintsReloadsBeforeEachTableAndDrawsItsWiresLast) {
  EXPECT_EQ(play("full"), "");
  EXPECT_FALSE(ui.visible("colorprompt")) << ui.text("colorprompt");
  // The painting's load, one before each of the five tables, and the wires' load in mode 2.
  const Loads expected = {{"s-tiny.txt", 1}, {"s-tiny.txt", 1}, {"s-tiny.txt", 1}, {"s-tiny.txt", 1},
                          {"s-tiny.txt", 1}, {"s-tiny.txt", 2}, {"s-tiny.txt", 1}};
  EXPECT_EQ(loads, expected);
  EXPECT_EQ(p->viewstate.wiremode, 2);
  EXPECT_EQ(p->loadstate.groupfile, "s-tiny.txt");
  const std::map<int, int> drawn = entries();
  // entries maps each palette entry to its pixel count. Each of the seven colours used by the full
  // macro has to appear.
  for (int entry : {9, 20, 30, 40, 50, 60, 70}) EXPECT_GT(drawn.count(entry) ? drawn.at(entry) : 0, 0) << entry;
  // The framing row built its lines from 8001 in group 11; the fill edges are the J row's.
  EXPECT_EQ(p->viewplane.groupindex, 11);
  EXPECT_EQ(p->linestore.grouplastline[11], 8002);
  EXPECT_EQ(p->paintstate.drawcolor, 70);
  EXPECT_EQ(p->paintstate.hatcht2, p->planestore.planecorner3[2005]);
  const MacroState& m = p->macrostate;
  // Every replay flag is back to 0 once the macro ends.
  EXPECT_EQ(m.stringreplay + m.jplanereplay + m.crosshatchreplay + m.framingreplay + m.linesreplay, 0);
  // The count copies hold the header's S and J.
  EXPECT_EQ(m.stringcountcopy, 3);
  EXPECT_EQ(m.jplanecountcopy, 4);
  EXPECT_EQ(m.autocode, 0);
}

TEST_F(Macro, BlocksWithoutPaintingOrRowsLoadNothing) {
  struct Case {
    const char* what;
    std::string text;
    Loads loads;
    std::string groupfile;
  };
  const std::string empty = std::string(kNoString) + kNoJ + kNoCross + kNoFraming + kNoWires + kNoLines;
  const Case cases[] = {
      {"the smallest macro", "MACROGROUPS:, 3, 4, GROUPEND, a, b", {}, "s-tiny.txt"},
      {"autocode 0 and empty tables", "MACROGROUPS:, 3, 4, G, ax, none, P, 0, " + empty + "GROUPEND, a, b",
       {}, "ax-none.txt"},
      {"autocode 8 loads and paints nothing", block(empty).replace(block(empty).find("PAINT, 0"), 8, "PAINT, 8"),
       {{"s-tiny.txt", 1}}, "s-tiny.txt"},
  };
  for (const Case& c : cases) {
    // loads is cleared before each case, and the picture is captured, so each case's loads and
    // drawing are compared on their own.
    loads.clear();
    const QImage picture0 = picture();
    write("macro-case.txt", c.text);
    EXPECT_EQ(play("case"), "") << c.what;
    EXPECT_EQ(loads, c.loads) << c.what;
    EXPECT_EQ(p->loadstate.groupfile, c.groupfile) << c.what;
    EXPECT_EQ(p->viewstate.wiremode, 2) << c.what;
    EXPECT_EQ(picture(), picture0) << c.what;
  }
}

TEST_F(Macro, StringRowsStepTheirColourAndKeepItInsideThePalette) {
  // Planes 1..3 of the tiny group's store: 1 the floor, 2 and 3 empty slots drawn at point 0.
  struct Case {
    double start, step;
    std::vector<double> colours;  // drawcolor after each plane
  };
  // Only the last colour of each list is compared. Starting at 255 with step 1, or at 1 with step
  // -1, leaves the colour where it started.
  for (const Case& c : {Case{5, 1, {5, 6, 7}}, Case{1, -1, {1, 1, 1}}, Case{255, 1, {255, 255, 255}},
                        Case{10, 0, {10, 10, 10}}, Case{10, 2, {11, 13, 15}}}) {
    write("macro-case.txt", block("STRINGS, 1, 3, 1, " + std::to_string(c.start) + ", " + std::to_string(c.step) +
                                  ", 0, 0, 0, 0, 0\n" + kNoJ + kNoCross + kNoFraming + kNoWires + kNoLines));
    ASSERT_EQ(play("case"), "") << c.start;
    EXPECT_EQ(p->paintstate.drawcolor, c.colours.back()) << c.start << " step " << c.step;
  }
  // The floor (the run's first plane) is in the first colour.
  write("macro-case.txt", block(std::string("STRINGS, 1, 1, 1, 77, 1, 0, 0, 0, 0, 0\n") + kNoJ + kNoCross +
                                kNoFraming + kNoWires + kNoLines));
  ASSERT_EQ(play("case"), "");
  // The floor takes more than 100 pixels in entry 77.
  EXPECT_GT(entries()[77], 100);
  // A start plane above the end plane draws nothing, yet the table still loads the group.
  loads.clear();
  const QImage picture0 = picture();
  write("macro-case.txt", block(std::string("STRINGS, 3, 1, 1, 90, 1, 0, 0, 0, 0, 0\n") + kNoJ + kNoCross +
                                kNoFraming + kNoWires + kNoLines));
  ASSERT_EQ(play("case"), "");
  EXPECT_EQ(loads.size(), 1u);
  EXPECT_EQ(picture(), picture0);
}

TEST_F(Macro, ATableTakesNinetyNineRowsAndItsTerminator) {
  // Builds a lines table of the given number of identical rows, followed by its terminator.
  auto lines = [](int rows) {
    std::string t = "LINES\n";
    for (int r = 0; r < rows; ++r) t += "1, 4, 70\n";
    return t + "0, 0, 0\n";
  };
  const std::string before = std::string(kNoString) + kNoJ + kNoCross + kNoFraming + kNoWires;
  write("macro-case.txt", block(before + lines(99)));
  EXPECT_EQ(play("case"), "");
  EXPECT_GT(entries()[70], 0);

  // reset gives the second macro a fresh program, so the 70s drawn by the first one do not show in
  // its picture.
  reset();
  write("macro-case.txt", block(before + lines(100)));
  const QImage picture0 = picture();
  // One row more than 99 stops the macro, and none of the 100 rows is drawn.
  EXPECT_EQ(play("case"), "Macro case stopped in group block 1 (s-tiny): the lines table has more than 99 rows.");
  EXPECT_EQ(picture(), picture0);
  EXPECT_EQ(p->viewstate.wiremode, 2);
}

// Every refusal: the macro stops with the block it was in, the failing table draws nothing (its
// earlier rows included), and the wire mode is 2 again.
TEST_F(Macro, ATableThatCannotBeDrawnStopsTheMacroBeforeItsFirstRow) {
  struct Case {
    std::string text, reason;
  };
  const std::string after = std::string(kNoWires) + kNoLines;
  const std::string noTables = std::string(kNoString) + kNoJ + kNoCross + kNoFraming + kNoWires;
  // Each case breaks one thing: a later row whose step is 0 or negative, a colour 255 + 2, the
  // header's S or J count, a plane or point of 10002, a count of 0 or above 1000, a field that is
  // not a number, or a file cut off before GROUPEND.
  const Case cases[] = {
      {block(std::string("STRINGS, 1, 1, 1, 30, 1, 1, 3, 0, 30, 1, 0, 0, 0, 0, 0\n") + kNoJ + kNoCross + kNoFraming +
             after),
       "string row 2: the plane step must be positive"},
      {block(std::string("STRINGS, 3, 4, -1, 30, 1, 0, 0, 0, 0, 0\n") + kNoJ + kNoCross + kNoFraming + after),
       "string row 1: the plane step must be positive"},
      {block(std::string("STRINGS, 1, 2, 1, 255, 2, 0, 0, 0, 0, 0\n") + kNoJ + kNoCross + kNoFraming + after),
       "string row 1: the colour is 257, outside 0..256"},
      {block(std::string("STRINGS, 1, 1, 1, 30, 1, 0, 0, 0, 0, 0\n") + kNoJ + kNoCross + kNoFraming + after,
             "200000, 4"),
       "string row 1: the fill count S is 200000, above 100000"},
      {block(std::string(kNoString) + "JPLANES, 1, 40, 10002, 40, 0, 0\n" + kNoCross + kNoFraming + after),
       "J-plane row 2: plane is 10002, outside 0..10001"},
      {block(std::string(kNoString) + "JPLANES, 1, 40, 0, 0\n" + kNoCross + kNoFraming + after, "3, 0"),
       "J-plane row 1: the fill count J is 0"},
      {block(std::string(kNoString) + kNoJ + "CROSSHATCH, 1, 3, 2, 4, 0, 50, 0, 0, 0, 0, 0, 0\n" + kNoFraming + after),
       "crosshatch row 1: the count is 0"},
      {block(std::string(kNoString) + kNoJ + kNoCross + "FRAMING, 1, 3, 2, 4, 1001, 60, 0, 0, 0, 0, 0, 0\n" + after),
       "framing row 1: the count 1001 is above 1000"},
      {block(noTables + "LINES, 1, 4, 70, 10002, 4, 70, 0, 0, 0\n"), "lines row 2: point 1 is 10002, outside 0..10001"},
      {block(noTables + "LINES, 1, 4, 257, 0, 0, 0\n"), "lines row 1: the colour is 257, outside 0..256"},
      {block(noTables + "LINES, 1, abc, 70, 0, 0, 0\n"), "datah/macro-case.txt: \"abc\" is not a number"},
      {block(noTables + "LINES, 1, 4, 70\n").substr(0, block(noTables + "LINES, 1, 4, 70\n").find("GROUPEND")),
       "End of file reached while reading datah/macro-case.txt"},
  };
  // reset before each case, so every case starts from the same picture and replay flags.
  for (const Case& c : cases) {
    reset();
    write("macro-case.txt", c.text);
    const QImage picture0 = picture();
    EXPECT_EQ(play("case"), "Macro case stopped in group block 1 (s-tiny): " + c.reason + ".");
    EXPECT_EQ(picture(), picture0) << c.reason;
    EXPECT_EQ(p->viewstate.wiremode, 2) << c.reason;
    EXPECT_EQ(p->macrostate.stringreplay + p->macrostate.linesreplay, 0) << c.reason;
  }
  // Without MACROGROUPS: the reader reaches the end of the file, and the macro stops before any
  // block.
  write("macro-case.txt", "no keyword here, 1, 2");
  EXPECT_EQ(play("case"),
            "Macro case stopped before its first group block: End of file reached while reading datah/macro-case.txt.");
}

TEST_F(Macro, AFailedLoadOrAnUnknownTypeLetsTheMacroGoOn) {
  const std::string lines = std::string(kNoString) + kNoJ + kNoCross + kNoFraming + kNoWires + "LINES, 1, 4, 70, 0, 0, 0\n";
  // Block 1 names a group file that does not exist, and block 2 an unknown type "q". The macro
  // goes on through both, and its lines row is still drawn.
  write("macro-case.txt", "MACROGROUPS:, 3, 4, G, s, missing, P, 1, " + lines + "G, q, tiny, P, 0, " + lines +
                              "GROUPEND, a, b");
  EXPECT_EQ(play("case"), "");
  // The missing group's two loads failed; the unknown type loaded nothing and said so.
  EXPECT_EQ(loads, Loads{});
  EXPECT_EQ(ui.text("colorprompt"),
            std::string("Macro case: group type \"q\" is not known; block 2 was drawn without loading.") + kCloseHint);
  // The unknown type still sets groupfile from its name, though nothing is loaded.
  EXPECT_EQ(p->loadstate.groupfile, "q-tiny.txt");
  EXPECT_EQ(p->viewstate.wiremode, 2);
  EXPECT_GT(entries()[70], 0);

  // With P 0 the lines table's own load of the missing group fails, and the prompt shows the
  // shared read-error text.
  write("macro-case.txt", "MACROGROUPS:, 3, 4, G, s, missing, P, 0, " + lines + "GROUPEND, a, b");
  ui.setVisible("colorprompt", false);
  EXPECT_EQ(play("case"), "");
  EXPECT_EQ(ui.text("colorprompt"), kReadErrorText);
}

TEST_F(Macro, ThePromptRefusesANameOutsideDatahAndAMissingFile) {
  // Opening the prompt shows the name box and enter button but gives focus to no control.
  runHandler([&] { handlers.at("amacrobtn")(*p, ui); }, [](const std::string&) {});
  EXPECT_TRUE(ui.visible("amacrotext") && ui.visible("amacroenterbtn"));
  EXPECT_EQ(ui.focus, "");
  p->viewstate.wiremode = 1;
  p->macrostate.macroname = "old";
  std::string message;
  auto enter = [&](const std::string& name) {
    ui.setText("amacrotext", name);
    message.clear();
    runHandler([&] { handlers.at("amacroenterbtn")(*p, ui); }, [&](const std::string& t) { message = t; });
  };
  // A name that climbs out of datah/ is refused before anything changes: macroname and wiremode
  // stay, and the typed name stays in the hidden box.
  enter("../full");
  EXPECT_EQ(message.rfind("\"../full\" is not a file name inside datah/", 0), 0u) << message;
  EXPECT_TRUE(message.ends_with("nothing was played.")) << message;
  EXPECT_EQ(p->macrostate.macroname, "old");
  EXPECT_EQ(p->viewstate.wiremode, 1);
  EXPECT_FALSE(ui.visible("amacrotext"));
  EXPECT_EQ(ui.text("amacrotext"), "../full");

  enter("none");
  EXPECT_EQ(message, "Cannot open datah/macro-none.txt: there is no such file; nothing was played.");
  EXPECT_EQ(p->viewstate.wiremode, 1);

  // A valid name plays the macro, records its name and sets the wire mode back to 2.
  enter("full");
  EXPECT_EQ(message, "");
  EXPECT_EQ(p->macrostate.macroname, "full");
  EXPECT_EQ(p->viewstate.wiremode, 2);
}

}  // namespace
}  // namespace tarvex
