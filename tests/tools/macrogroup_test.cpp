// The group macro: the section keyed by the group file name, replayed on the last draw's positions
// without loading and without touching the wire mode.
#include <gtest/gtest.h>

#include "tools/macrofixture.h"

namespace tarvex {
namespace {

using GroupMacro = MacroFixture;

TEST_F(GroupMacro, PlaysTheSectionOfTheCurrentGroupFileWithoutLoading) {
  p->viewstate.wiremode = 1;
  EXPECT_EQ(playgroup(), "");
  EXPECT_TRUE(loads.empty());
  EXPECT_EQ(p->viewstate.wiremode, 1);
  std::map<int, int> drawn = entries();
  EXPECT_GT(drawn[30], 100);  // the floor's string fill
  EXPECT_GT(drawn[80], 0);    // the section's line
  EXPECT_EQ(drawn.count(70), 0u);
  EXPECT_EQ(p->macrostate.stringcount, 3);
  EXPECT_EQ(p->macrostate.stringreplay + p->macrostate.gmacrolinesreplay, 0);

  // Before any group is chosen the key is empty: the file's first fields are the section.
  p->loadstate.groupfile = "";
  EXPECT_EQ(playgroup(), "");
  EXPECT_GT(entries()[70], 0);
}

TEST_F(GroupMacro, AMissingFileOrSectionOrABadTableDrawsNothingFurther) {
  struct Case {
    const char* file;  // macro-g.txt, or nullptr for none
    std::string message;
  };
  const std::string section = "s-tiny.txt, 3, 4, S, 1, 1, 1, 30, 1, 0, 0, 0, 0, 0, J, ";
  const Case cases[] = {
      {nullptr, "Cannot open datah/macro-g.txt: there is no such file; nothing was drawn."},
      {"ax-other.txt, 3, 4", "datah/macro-g.txt has no section for \"s-tiny.txt\"; nothing was drawn."},
      {"s-tiny.txt, 3, 4, S, 1, 1, 1, 30, 1, 2, 2, 0, 30, 1, 0, 0, 0, 0, 0",
       "Group macro for \"s-tiny.txt\" stopped: string row 2: the plane step must be positive."},
      {"s-tiny.txt, 3, 4, S, 0, 0, 0, 0, 0, J, 10002, 40, 0, 0",
       "Group macro for \"s-tiny.txt\" stopped: J-plane row 1: plane is 10002, outside 0..10001."},
      {"s-tiny.txt, 3, 4, S, 0, 0, 0, 0, 0, J, 0, 0, C, 0, 0, 0, 0, 0, 0, F, 1, 3, 2, 4, 1001, 60, 0, 0, 0, 0, 0, 0",
       "Group macro for \"s-tiny.txt\" stopped: framing row 1: the count 1001 is above 1000."},
      {"s-tiny.txt, x, 4", "Group macro for \"s-tiny.txt\" stopped: datah/macro-g.txt: \"x\" is not a number."},
  };
  for (const Case& c : cases) {
    reset();
    QFile::remove("datah/macro-g.txt");
    if (c.file) write("macro-g.txt", c.file);
    p->viewstate.wiremode = 1;
    const QImage picture0 = picture();
    EXPECT_EQ(playgroup(), c.message);
    EXPECT_EQ(picture(), picture0) << c.message;
    EXPECT_EQ(p->viewstate.wiremode, 1) << c.message;
  }
  // Tables drawn before the one that fails stay.
  reset();
  write("macro-g.txt", section + "10002, 40, 0, 0");
  EXPECT_EQ(playgroup(), "Group macro for \"s-tiny.txt\" stopped: J-plane row 1: plane is 10002, outside 0..10001.");
  EXPECT_GT(entries()[30], 100);
}

}  // namespace
}  // namespace tarvex
