// The view controls in the window, started on a copy of the sample world: typed boxes, clicks, and
// what the boxes and the drawing show afterwards.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include "window/deliverable.h"
#include "window/handlers.h"
#include "window/mainwindow.h"

using namespace tarvex;

namespace {

// Copies samples/world into `to`, so that a test may write bitmaps and palettes there.
void copyWorld(const QString& to) {
  // TARVEX_SAMPLES names the sample world; files in subfolders are copied with their relative
  // paths kept.
  const QDir from(TARVEX_SAMPLES);
  QDirIterator it(from.path(), QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString file = it.next();
    const QString target = to + "/" + from.relativeFilePath(file);
    // QFile::copy does not create folders, so each target's parent is created first.
    QDir().mkpath(QFileInfo(target).path());
    QFile::copy(file, target);
  }
  // These folders are created even when the samples have none, because saves and loads write into
  // them.
  for (const char* folder : {"bmps", "pal-bmps", "pals", "datah"}) QDir(to).mkpath(folder);
}

// Counts non-white pixels on every second row and column, a quarter sample; a 4×4 viewport is read
// at (0,0), (2,0), (0,2) and (2,2).
int inkPixels(const Program& p) {
  int n = 0;
  for (int y = 0; y < p.viewport.height(); y += 2)
    for (int x = 0; x < p.viewport.width(); x += 2) n += p.viewport.pixel(x, y) != kWhite;
  return n;
}

}  // namespace

// Qt runs the private slots in declaration order, with initTestCase first and cleanupTestCase
// last, and all of them share one window and program, so the view state left by one slot carries
// into the next.
class ViewWindowTest : public QObject {
  Q_OBJECT

  QTemporaryDir world;
  QString previous;
  std::unique_ptr<Program> program;
  std::unique_ptr<MainWindow> window;

  QWidget* widget(const char* name) { return window->findChild<QWidget*>(name); }
  QLineEdit* box(const char* name) { return window->findChild<QLineEdit*>(name); }
  void click(const char* name) { QTest::mouseClick(widget(name), Qt::LeftButton); }
  // keyClicks appends to what a box already holds, so the box is cleared first.
  void type(const char* name, const char* text) {
    box(name)->clear();
    QTest::keyClicks(box(name), text);
  }
  // Clicks the item's centre in the list's viewport coordinates; the list must close once an item
  // is chosen.
  void chooseStep(const char* item) {
    click("incrementbtn");
    auto* list = window->findChild<QListWidget*>("incrementlist");
    QVERIFY(list->isVisible());
    const auto found = list->findItems(item, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
    QVERIFY(!list->isVisible());
  }

 private slots:
  void initTestCase() {
    previous = QDir::currentPath();
    copyWorld(world.path());
    QVERIFY(QDir::setCurrent(world.path()));
    HandlerTable handlers;
    registerAllHandlers(handlers);
    program = makeProgram(TX_1136x0710().surface);
    window = std::make_unique<MainWindow>(TX_1136x0710(), *program, std::move(handlers));
    // Any text that start() reports fails the test, with that text as the message.
    QVERIFY(window->start(windowLoad, [](const std::string& text) { QFAIL(text.c_str()); }));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // A hidden prompt box means loading raised no message.
    QVERIFY2(!window->controls().visible("colorprompt"), window->controls().text("colorprompt").c_str());
    QVERIFY(inkPixels(*program) > 0);  // the first picture
  }
  void cleanupTestCase() {
    // The window is destroyed before the old directory is restored, and before the world folder
    // member is removed.
    window.reset();
    QDir::setCurrent(previous);
  }

  // Each box is cleared and retyped, then Enter applies all nine values together.
  void setTypesTheViewAndCutsTheBoxes() {
    const char* typed[][2] = {{"perptxtx", "300"},  {"perptxty", "-200"},     {"perptxtz", "150"},
                              {"focustxtx", "0"},   {"focustxty", "12.345678"}, {"focustxtz", "0"},
                              {"magtxt", "0.5"},    {"verttxt", "0"},          {"horiztxt", "0"}};
    for (const auto& t : typed) type(t[0], t[1]);
    click("cventerbtn");
    QVERIFY2(!window->controls().visible("colorprompt"), window->controls().text("colorprompt").c_str());
    // Box values are cut to five characters, so 12.345678 shows as "12.34".
    QCOMPARE(box("focustxty")->text(), QString("12.34"));
    QCOMPARE(box("magtxt")->text(), QString("0.5"));
    // The box holds 0.5 while the stored magnification is 5.0, ten times the typed value.
    QCOMPARE(program->viewstate.magnification.number(), 5.0);
    QVERIFY(inkPixels(*program) > 0);

    // An unreadable value raises the prompt box and leaves the earlier magnification in place;
    // clicking the prompt closes it.
    type("focustxtz", "z?");
    click("cventerbtn");
    QVERIFY(window->controls().visible("colorprompt"));
    QCOMPARE(program->viewstate.magnification.number(), 5.0);
    QTest::mouseClick(window->findChild<QPlainTextEdit*>("colorprompt")->viewport(), Qt::LeftButton);
    QVERIFY(!window->controls().visible("colorprompt"));
  }

  void presetsAndStepButtons() {
    click("fastchange");
    auto* presets = window->findChild<QListWidget*>("quickchange");
    QVERIFY(presets->isVisible());
    const auto item = presets->findItems("Perspective 1", Qt::MatchExactly).front();
    QTest::mouseClick(presets->viewport(), Qt::LeftButton, {}, presets->visualItemRect(item).center());
    QVERIFY(!presets->isVisible());
    // The "Perspective 1" preset sets the eye's x from presets[6][1].
    QCOMPARE(program->viewstate.eyex.number(), program->viewstate.presets[6][1]);

    // With a step of 10, pxinc adds 10 to the stored eye x.
    chooseStep("10");
    const double eyex = program->viewstate.eyex.number();
    click("pxinc");
    QCOMPARE(program->viewstate.eyex.number(), eyex + 10);
    // The box shows the focus x plus the stored eye x, cut to five characters like the other
    // boxes.
    const double shown = program->viewstate.focusx.number() + eyex + 10;
    QCOMPARE(box("perptxtx")->text(), QString::fromStdString(numberText(shown)).left(5));
  }

  void rotationAddsUpItsAngle() {
    // With a step of 90, two increases give 180 and one decrease brings the angle back to 90.
    chooseStep("90");
    click("zrotincrease");
    click("zrotincrease");
    QCOMPARE(box("zrot")->text(), QString("180"));
    click("zrotdec");
    QCOMPARE(box("zrot")->text(), QString("90"));
  }

  void backgroundBitmapsAndWireMode() {
    // Filling the screen paints the background colour, checked at pixel (1,1).
    click("fillscreen");
    const ColorTable& ct = program->colortable;
    const Rgb back = rgb(int(ct.backred.number()), int(ct.backgreen.number()), int(ct.backblue.number()));
    QCOMPARE(program->viewport.pixel(1, 1), back);

    // Captures go into bmps/; after the screen is cleared to white, setting the same file back
    // restores the saved picture exactly.
    click("screencapbtn");
    type("capbox", "view.bmp");
    click("screencapenter");
    QVERIFY(QFile::exists("bmps/view.bmp"));
    const QImage saved = program->viewport.image();
    click("clsbtn");
    QCOMPARE(program->viewport.pixel(1, 1), kWhite);
    click("screensetbtn");
    type("capbox", "view.bmp");
    click("screensetenter");
    QCOMPARE(program->viewport.image(), saved);

    // Show and hide replace each other on the panel and set wire mode to 1 and 2.
    click("showbtn");
    QVERIFY(widget("hidebtn")->isVisible());
    QVERIFY(!widget("showbtn")->isVisible());
    QCOMPARE(program->viewstate.wiremode, 1.0);
    click("hidebtn");
    QCOMPARE(program->viewstate.wiremode, 2.0);
  }
};

// QTEST_MAIN supplies main(), and the .moc include is needed because a Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(ViewWindowTest)
#include "view_window_test.moc"
