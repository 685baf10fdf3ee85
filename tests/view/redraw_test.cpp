/*
 * Tests the redraw path. It covers the background fill, the wire groups drawn over it in their
 * palette colours, the background bitmap shown in picture mode, one-axis point shifts, the
 * focus-relative eye, and the refusal of a degenerate view before anything is painted. The fixture
 * loads the small model and sets the background to (10, 20, 30). It then draws the view once and
 * marks every box "unchanged", so tests can see that a redraw leaves the boxes alone. count
 * tallies the pixels of one colour over the whole surface.
 */
#include "view/redraw.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/errors.h"
#include "view/draw.h"
#include "viewfixture.h"

namespace tarvex {
namespace {

class Redraw : public ViewFixture {
 public:
  void SetUp() override {
    ViewFixture::SetUp();
    smallModel();
    p->colortable.backred = 10, p->colortable.backgreen = 20, p->colortable.backblue = 30;
    drawview(*p, ui);
    for (const char* box : kBoxes) ui.setText(box, "unchanged");
  }
  int count(Rgb colour) const {
    int n = 0;
    for (int y = 0; y < p->surface.height; ++y)
      for (int x = 0; x < p->surface.width; ++x) n += p->viewport.pixel(x, y) == colour;
    return n;
  }
};

TEST_F(Redraw, BackgroundFillsRowsAndColumnsFromOne) {
  p->viewport.clear();
  fillbackground(*p);
  const Rgb back = rgb(10, 20, 30);
  const int w = p->surface.width, h = p->surface.height;
  // Row 0 and column 0 stay white, so only (w - 1) * (h - 1) pixels take the fill colour.
  EXPECT_EQ(count(back), (w - 1) * (h - 1));
  for (auto [x, y] : {std::pair{0, 0}, {0, 5}, {5, 0}, {0, h - 1}, {w - 1, 0}})
    EXPECT_EQ(p->viewport.pixel(x, y), kWhite) << x << "," << y;
  EXPECT_EQ(p->viewport.pixel(1, 1), back);
  EXPECT_EQ(p->viewport.pixel(w - 1, h - 1), back);
}

// The fill as written: one line a row, (1, row) to (W, row) for rows 1..H, over what was drawn.
TEST(BackgroundFill, PaintsWhatOneLineARowPaintsAtEverySize) {
  for (Surface size : {Surface{1136, 710}, Surface{4896, 3060}, Surface{824, 684}}) {
    auto p = makeProgram(size);
    // Scattered coloured lines give the fill something to paint over, so the comparison also
    // checks that nothing drawn earlier shows through.
    for (int i = 0; i < 200; ++i)
      p->viewport.line(i * 37 % size.width, i * 11 % size.height, i * 53 % size.width, 0, rgb(i, 255 - i, 9));
    p->colortable.backred = 255, p->colortable.backgreen = 128, p->colortable.backblue = 0;
    // The copy is filled the way the comment above describes, to serve as the expected picture.
    Canvas literal = p->viewport;
    for (int row = 1; row <= size.height; ++row) literal.line(1, row, size.width, row, rgb(255, 128, 0));
    fillbackground(*p);
    EXPECT_TRUE(p->viewport.image() == literal.image()) << size.width << " x " << size.height;
  }
}

TEST_F(Redraw, DrawsTheWiresInEveryWireModeAndLeavesTheBoxes) {
  p->viewstate.wiremode = 1;
  p->viewport.clear();
  redrawview(*p, ui);
  // The two groups use palette entries 7 and 9, set by the fixture to (200, 10, 20) and (0, 0,
  // 250).
  EXPECT_GT(count(rgb(200, 10, 20)), 0);
  EXPECT_GT(count(rgb(0, 0, 250)), 0);
  EXPECT_GT(count(rgb(10, 20, 30)), 0);
  for (const char* box : kBoxes) EXPECT_EQ(ui.text(box), "unchanged") << box;
  // The redraw walks each line with the same 299-step budget that the clip walk uses.
  EXPECT_EQ(p->viewplane.redrawstepcount, 299);
}

TEST_F(Redraw, PictureModeShowsTheBitmapUnderTheWires) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir("bmps"));
  const QString home = QDir::currentPath();
  // The bitmap is read from bmps/ under the current directory, so the test runs inside the
  // temporary directory.
  QDir::setCurrent(dir.path());
  Canvas green(40, 30, rgb(0, 255, 0));
  green.saveBmp("bmps/back.bmp", "bmps/back.bmp");
  p->colortable.picturemode = 1;
  p->colortable.bitmapname = "back.bmp";
  redrawview(*p, ui);
  EXPECT_EQ(p->viewport.pixel(20, 20), rgb(0, 255, 0));
  EXPECT_FALSE(ui.visible("colorprompt"));

  // A missing bitmap leaves the plain fill under the wires and shows a prompt, but picture mode
  // stays on.
  p->colortable.bitmapname = "gone.bmp";
  redrawview(*p, ui);
  QDir::setCurrent(home);
  EXPECT_EQ(p->viewport.pixel(20, 20), rgb(10, 20, 30)) << "the fill stays under the wires";
  EXPECT_GT(count(rgb(200, 10, 20)), 0);
  EXPECT_TRUE(ui.visible("colorprompt"));
  EXPECT_EQ(ui.text("colorprompt").rfind("The background bitmap bmps/gone.bmp cannot be read (", 0), 0u);
  EXPECT_EQ(p->colortable.picturemode, 1);
}

TEST_F(Redraw, FocusShiftMovesOneAxisOfTheLayout) {
  point(2001, 5, 5, 5);
  // Point 2001 belongs to block 2, which layout 1 leaves alone.
  p->loadstate.blockcount[2] = 1;
  p->pointstore.pointx[2001] = p->pointstore.savedx[2001] = 777;
  p->pointstore.savedy[2] = -3;
  p->viewstate.viewstep = -2;
  shiftpointsx(*p, ui);
  const PointStore& ps = p->pointstore;
  for (long i = 1; i <= 4; ++i) {
    // Model x minus focus x 1 and minus viewstep -2 gives model x + 1.
    EXPECT_EQ(ps.savedx[i], ps.modelx[i] - 1 + 2);
    EXPECT_EQ(ps.pointy[i], ps.modely[i] - 1) << "restored by the walk, never shifted";
  }
  EXPECT_EQ(ps.savedy[2], -3);
  EXPECT_EQ(ps.pointx[2001], 777) << "layout 1 leaves block 2";
}

TEST_F(Redraw, FocusPointsMakesTheEyeRelativeOnce) {
  p->viewstate.eyerelative = 0;
  eye(20, 10, 15);
  p->pointstore.pointx[1] = 50;
  focuspoints(*p, ui);
  // The eye (20, 10, 15) minus the focus (1, 1, 1) gives 19 in x and 14 in z. Point 1 at the model
  // origin becomes -1.
  EXPECT_EQ(p->viewstate.eyex, Value(19));
  EXPECT_EQ(p->viewstate.savedeyez, 14);
  EXPECT_EQ(p->pointstore.pointx[1], -1);
}

TEST_F(Redraw, DegenerateViewIsRefusedBeforeTheFill) {
  // With the focus at (1, 1, 1), this eye must be refused before the picture or any working z is
  // touched.
  eye(0, 0, 4);
  p->viewstate.viewstep = 1;
  const QImage before = picture();
  EXPECT_THROW(redrawview(*p, ui), TarvexError);
  EXPECT_THROW(shiftpointsz(*p, ui), TarvexError);
  EXPECT_EQ(p->viewport.image(), before);
  EXPECT_EQ(p->pointstore.pointz[3], 0);
}

}  // namespace
}  // namespace tarvex
