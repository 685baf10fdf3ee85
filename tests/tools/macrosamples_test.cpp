// The sample world's macros play without a message: the house macro, and the group macro of
// every group that has a section. Every gallery group paints well at the start view.
#include <gtest/gtest.h>

#include <QDir>
#include <QRect>
#include <cstdlib>
#include <map>
#include <vector>

#include "core/prompt.h"
#include "model/loaders.h"
#include "paint/paintings.h"
#include "startup/startup.h"
#include "tools/groupmacro.h"
#include "tools/macro.h"
#include "view/draw.h"
#include "view/redraw.h"

namespace tarvex {
namespace {

// The boxes the start-up and the draws of a load write.
void addstartupcontrols(FakeControls& controls) {
  for (const char* name :
       {"colorprompt", "groupnames", "incrementlist", "cincrementlist", "quickchange", "perptxtx", "perptxty",
        "perptxtz", "focustxtx", "focustxty", "focustxtz", "magtxt", "verttxt", "horiztxt"})
    controls.add(name, "", false);
}

class MacroSamples : public ::testing::Test {
 protected:
  void SetUp() override {
    before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(TARVEX_SAMPLES));
    addstartupcontrols(controls);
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
  if (const char* out = std::getenv("TARVEX_GALLERY_OUT")) p.viewport.image().save(QString(out) + "/macro-house.png");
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

// ---- The gallery ----

struct Painting {
  const char* caption;
  void (*paint)(Program&);
};
const Painting kAuto1{"Auto 1", autofill1}, kAuto2{"Auto 2", autofill2}, kHL1{"HL 1", hidelines1},
    kAutoC{"Auto C", autofillc};

// What a painting left inside the extent of the group's wire frame.
struct Picture {
  QImage image;        // the painting, cut to the wire frame's extent
  double covered = 0;  // share of the extent that is not background
  double top = 0;      // share of the covered pixels held by the commonest colour
  double black = 0;    // share of the covered pixels that are black (outlines)
  int colours = 0;     // colours holding at least 1% of the covered pixels
  Rgb commonest = 0;
  Rgb background = 0;  // of the start file, filled before the load
};

// The start-up, "F i l l", the group chosen from the list and one painting, as a user does them.
Picture paintgroup(const std::string& group, const Painting& painting) {
  std::unique_ptr<Program> program = makeProgram(Surface{});
  Program& p = *program;
  FakeControls controls;
  addstartupcontrols(controls);
  loadstartup(p, controls, setgroupranges);
  fillbackground(p);
  const QImage filled = p.viewport.image().copy();
  p.loadstate.groupfile = group + ".txt";
  p.loadstate.groupprefix = group.substr(0, 2);
  loadgroup(p, controls, setgroupranges);
  EXPECT_FALSE(controls.visible("colorprompt")) << group << ": " << controls.text("colorprompt");
  QRect frame;
  for (int y = 0; y < p.surface.height; ++y)
    for (int x = 0; x < p.surface.width; ++x)
      if (p.viewport.image().pixel(x, y) != filled.pixel(x, y)) frame |= QRect(x, y, 1, 1);
  painting.paint(p);

  Picture picture;
  picture.image = p.viewport.image().copy(frame);
  const Rgb back = picture.background = filled.pixel(frame.center());
  std::map<Rgb, long> count;
  long covered = 0;
  for (int y = frame.top(); y <= frame.bottom(); ++y)
    for (int x = frame.left(); x <= frame.right(); ++x)
      if (const Rgb c = p.viewport.pixel(x, y); c != back) ++covered, ++count[c];
  if (covered == 0) return picture;
  picture.covered = double(covered) / (double(frame.width()) * frame.height());
  picture.black = double(count[kBlack]) / covered;
  for (const auto& [c, n] : count) {
    if (n * 100 >= covered) ++picture.colours;
    if (n > picture.top * covered) picture.top = double(n) / covered, picture.commonest = c;
  }
  return picture;
}

// How far apart two colours are: the sum of the three differences.
int apart(Rgb a, Rgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

struct GalleryGroup {
  const char* name;
  std::vector<Painting> madefor;  // the paintings its type is made for
  std::vector<Painting> others;
};

// Each gallery group under the paintings its type is made for covers a good share of its wire
// frame in several colours, none of which takes over the picture (a lawn painted over the house,
// a dome in one flat entry); under the others it is still no pale blot on the background.
// With TARVEX_GALLERY_OUT set, every picture is also written there as a PNG.
TEST(Gallery, EveryGroupPaintsAShadedPictureUnderThePaintingsOfItsType) {
  const std::vector<Painting> boxes = {kAuto1, kAuto2, kHL1}, curves = {kAutoC};
  const std::vector<GalleryGroup> gallery = {
      {"s-house", boxes, {kAutoC}},
      {"ax-colonnade", boxes, {kAutoC}},
      {"ay-bridge", boxes, {kAutoC}},
      {"az-pagoda", boxes, {kAutoC}},
      {"x8-stair", boxes, {kAutoC}},
      {"y8-wall", boxes, {kAutoC}},
      {"z8-skyline", boxes, {kAutoC}},
      {"cx-vault", curves, boxes},
      {"cy-arch", curves, boxes},
      {"cz-rotunda", curves, boxes},
      {"mx-hall", boxes, {kAutoC}},
      {"my-arcade", boxes, {kAutoC}},
      {"mz-lighthouse", boxes, {kAutoC}},
  };
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(TARVEX_SAMPLES));
  const char* out = std::getenv("TARVEX_GALLERY_OUT");
  for (const GalleryGroup& group : gallery) {
    for (bool madefor : {true, false}) {
      for (const Painting& painting : madefor ? group.madefor : group.others) {
        SCOPED_TRACE(std::string(group.name) + " under " + painting.caption);
        const Picture picture = paintgroup(group.name, painting);
        if (out)
          picture.image.save(QString("%1/%2-%3.png").arg(out, group.name, QString(painting.caption).remove(' ')));
        EXPECT_GE(picture.covered, 0.3);
        if (painting.paint == hidelines1) {
          EXPECT_GE(picture.black, 0.03);  // the outlines of many planes, not of one that covers them
          continue;
        }
        if (madefor) {
          EXPECT_GE(picture.colours, 5);
          EXPECT_LE(picture.top, 0.8);
        }
        EXPECT_GE(apart(picture.commonest, picture.background), 60);
        EXPECT_GE(apart(picture.commonest, kWhite), 60);
      }
    }
  }
  QDir::setCurrent(before);
}

}  // namespace
}  // namespace tarvex
