// The window of each build: its controls, captions, places, and the wiring of clicks to handlers.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "core/errors.h"
#include "window/canvasview.h"
#include "window/deliverable.h"
#include "window/mainwindow.h"
#include "windowfixture.h"

using namespace tarvex;

namespace {

// Reads the colour the widget's palette holds for one role, so the colour tests check palette
// roles rather than widget style sheets.
QColor face(QWidget* w, QPalette::ColorRole role) { return w->palette().color(role); }

// Adds one row to captionsAndStartState_data. The title is the row name QTest prints, and the
// other three values fill the name, caption and shown columns in that order, which must match the
// addColumn calls.
void captionRow(const char* title, const char* name, const char* caption, bool shown) {
  QTest::newRow(title) << QString(name) << QString(caption) << shown;
}

}  // namespace

// Qt Test runs each private slot as a test. A slot ending in _data supplies rows for the slot of
// the same name, and QFETCH reads each column by name and type, so a mismatch with addColumn fails
// the row.
class WindowTest : public QObject {
  Q_OBJECT
 private slots:
  // Each row gives, per build, the count of named controls, how many start not hidden, the fixed
  // window size, and the geometries of the drawing canvas and the colour chart. Only TX_1136x0710
  // counts 212 controls, one more than the rest; captionsAndColoursOfEachBuild shows it alone has
  // the chart label cht11.
  void controlsOfEachBuild_data() {
    QTest::addColumn<QString>("build");
    QTest::addColumn<int>("controls");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QRect>("viewport");
    QTest::addColumn<QRect>("chart");
    QTest::newRow("TX_1136x0710") << "TX_1136x0710" << 212 << 120 << QSize(1360, 718) << QRect(8, 0, 1140, 714)
                                  << QRect(1008, 0, 129, 713);
    QTest::newRow("TX_4896x3060") << "TX_4896x3060" << 211 << 119 << QSize(1830, 1028) << QRect(184, 0, 4900, 3064)
                                  << QRect(192, 8, 129, 761);
    QTest::newRow("TX_1632x1020") << "TX_1632x1020" << 211 << 119 << QSize(1830, 1028) << QRect(0, 0, 1636, 1024)
                                  << QRect(1504, 96, 129, 745);
    QTest::newRow("TX_0824x0684") << "TX_0824x0684" << 211 << 119 << QSize(1024, 720) << QRect(8, 0, 828, 688)
                                  << QRect(704, 8, 129, 713);
    QTest::newRow("TX_1360x1020") << "TX_1360x1020" << 211 << 119 << QSize(1568, 1028) << QRect(0, 0, 1364, 1024)
                                  << QRect(1224, 8, 129, 745);
  }
  void controlsOfEachBuild() {
    QFETCH(QString, build);
    QFETCH(int, controls);
    QFETCH(int, shown);
    QFETCH(QSize, window);
    QFETCH(QRect, viewport);
    QFETCH(QRect, chart);
    // deliverableNamed returns nullptr for an unknown name, so every row must name one of the five
    // builds before it is dereferenced here.
    const Deliverable& d = *deliverableNamed(build);
    Fixture f(d);
    const QList<QWidget*> named = namedControls(f.window);
    // Counts every named widget below the window except Qt's internal qt_ parts; see namedControls
    // in the fixture header.
    QCOMPARE(named.size(), controls);
    QSet<QString> names;
    int visible = 0;
    for (QWidget* w : named) {
      names.insert(w->objectName());
      // isHidden reports only an explicit hide. The window is never shown in this test, so
      // isVisible would be false for every control.
      visible += !w->isHidden();
    }
    // A set collapses repeated names, so this equality proves each object name is unique. With two
    // widgets named alike, named.size() would be 212 but names.size() only 211.
    QCOMPARE(names.size(), controls);
    QCOMPARE(visible, shown);

    QCOMPARE(f.window.objectName(), QString("Tarvex_Windows"));
    QCOMPARE(f.window.windowTitle(), QString("Tarvex"));
    QCOMPARE(f.window.size(), window);
    // Equal minimum, maximum and current sizes fix the window so it cannot be resized.
    QCOMPARE(f.window.minimumSize(), window);
    QCOMPARE(f.window.maximumSize(), window);
    QCOMPARE(f.find("viewport")->geometry(), viewport);
    QCOMPARE(f.find("colorchart")->geometry(), chart);
    // The program's drawing surface must have the size the build declares, and its colour chart
    // must match the chart widget's size.
    QCOMPARE(f.program->viewport.width(), d.surface.width);
    QCOMPARE(f.program->viewport.height(), d.surface.height);
    QCOMPARE(f.program->colorchart.width(), chart.width());
    QCOMPARE(f.program->colorchart.height(), chart.height());
    // The pop-ups lie inside the drawing, the entry-number labels inside the chart.
    for (const char* popup : {"quickchange", "incrementlist", "cincrementlist", "colorprompt", "groupnames"}) {
      QCOMPARE(f.find(popup)->parentWidget(), f.find("viewport"));
      // Child geometry is relative to the parent, so the bound is the viewport's own rectangle
      // placed at the origin. For TX_1136x0710 each pop-up must fit in (0, 0, 1140, 714).
      QVERIFY2(QRect(QPoint(), viewport.size()).contains(f.find(popup)->geometry()), popup);
    }
    QCOMPARE(f.find("cht1")->parentWidget(), f.find("colorchart"));
    // The controls on the window stay inside it. The canvases have given places and sizes (the
    // chart of TX_0824x0684 reaches one pixel below the window).
    for (QWidget* w : named)
      if (w->parentWidget() == &f.window && !qobject_cast<CanvasView*>(w))
        QVERIFY2(QRect(QPoint(), window).contains(w->geometry()), qPrintable(w->objectName()));
  }

  // Captions are compared exactly, blanks included. Rows with an empty caption check only whether
  // the control starts shown.
  void captionsAndStartState_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("shown");
    captionRow("wire toggle label keeps its leading blanks", "hideshow", "   Toggle", true);
    captionRow("axis captions over the eye boxes", "arrowxyz", "        X              Y              Z", true);
    captionRow("first chart band", "cht1", "      1    11    21    31     41", true);
    captionRow("focus label", "FOCUS", " F", true);
    captionRow("palette button with two blanks", "getpalbtn", "Get  Palette", true);
    captionRow("macro button", "amacrobtn", " ma", true);
    captionRow("spaced clear", "clsbtn", "C L S", true);
    captionRow("wire toggle Hide starts hidden", "hidebtn", "Hide", false);
    captionRow("Hide chart starts hidden", "pborange", "Hide chart", false);
    captionRow("rotation caption", "Label2", "   X", true);
    captionRow("bitmap prompt label", "caplabel", " File name (include .bmp)", false);
    captionRow("J-plane label", "planenumber", "   Plane number", false);
    captionRow("J-plane colour label", "planecolor", "     Color", false);
    captionRow("crosshatch colour label", "crhtcolorlabel", " Color", false);
    captionRow("never-shown label", "capcaplabel", " File name (include .cap)", false);
    captionRow("never-shown light label", "lightlabel", "  Lightest Side", false);
    captionRow("never-shown Escape", "autoescapebtn", "Escape", false);
    captionRow("background Enter", "bgenter", "Enter", false);
    captionRow("palette Escape always shown", "palescapebtn", "Escape", true);
    captionRow("bottom entry box always shown", "redbottom", "", true);
    captionRow("macro box hidden", "amacrotext", "", false);
    captionRow("message box hidden", "colorprompt", "", false);
    captionRow("group list hidden", "groupnames", "", false);
    captionRow("chart hidden", "colorchart", "", false);
  }
  // The window is never shown here, so a row expecting true requires Controls::visible to report
  // the control's own start state rather than whether it is on screen.
  void captionsAndStartState() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, shown);
    Fixture f(TX_1136x0710());
    QCOMPARE(QString::fromStdString(f.window.controls().text(name.toStdString())), caption);
    QCOMPARE(f.window.controls().visible(name.toStdString()), shown);
  }

  // Only TX_1136x0710 has the eleventh chart band, a longer cht9, two blanks in the bitmap
  // captions and swapped green and cyan faces. TX_4896x3060 alone gives the pic-off button a
  // darker red.
  void captionsAndColoursOfEachBuild_data() {
    QTest::addColumn<QString>("build");
    QTest::addColumn<bool>("hasCht11");
    QTest::addColumn<QString>("cht9");
    QTest::addColumn<QStringList>("axes");
    QTest::addColumn<QString>("capCaption");
    QTest::addColumn<QColor>("capFace");
    QTest::addColumn<QString>("setCaption");
    QTest::addColumn<QColor>("setFace");
    QTest::addColumn<QColor>("picOff");
    const QColor green(192, 255, 192), cyan(192, 255, 255), red(255, 0, 0);
    const QStringList shortAxes{"   X", "   Y", "   Z"}, longAxes{"    XROT", "   YROT", "   ZROT"};
    QTest::newRow("TX_1136x0710") << "TX_1136x0710" << true << "201  211  221  231  241" << shortAxes << "cap  bmp"
                                  << green << "set  bmp" << cyan << red;
    QTest::newRow("TX_0824x0684") << "TX_0824x0684" << false << "201  211  221  231" << shortAxes << "cap bmp" << cyan
                                  << "set bmp" << green << red;
    QTest::newRow("TX_4896x3060") << "TX_4896x3060" << false << "201  211  221  231" << longAxes << "cap bmp" << cyan
                                  << "set bmp" << green << QColor(192, 0, 0);
    QTest::newRow("TX_1632x1020") << "TX_1632x1020" << false << "201  211  221  231" << longAxes << "cap bmp" << cyan
                                  << "set bmp" << green << red;
    QTest::newRow("TX_1360x1020") << "TX_1360x1020" << false << "201  211  221  231" << longAxes << "cap bmp" << cyan
                                  << "set bmp" << green << red;
  }
  void captionsAndColoursOfEachBuild() {
    QFETCH(QString, build);
    QFETCH(bool, hasCht11);
    QFETCH(QString, cht9);
    QFETCH(QStringList, axes);
    QFETCH(QString, capCaption);
    QFETCH(QColor, capFace);
    QFETCH(QString, setCaption);
    QFETCH(QColor, setFace);
    QFETCH(QColor, picOff);
    Fixture f(*deliverableNamed(build));
    // find returns nullptr when no child has the name, so this also checks that cht11 is absent.
    // The guard on the next line keeps the text check from dereferencing null.
    QCOMPARE(f.find("cht11") != nullptr, hasCht11);
    if (hasCht11) QCOMPARE(f.find<QLabel>("cht11")->text(), QString("251"));
    QCOMPARE(f.find<QLabel>("cht9")->text(), cht9);
    QCOMPARE(QStringList({f.find<QLabel>("Label2")->text(), f.find<QLabel>("Label3")->text(),
                          f.find<QLabel>("Label4")->text()}),
             axes);
    QCOMPARE(f.find<QPushButton>("screencapbtn")->text(), capCaption);
    QCOMPARE(face(f.find("screencapbtn"), QPalette::Button), capFace);
    QCOMPARE(f.find<QPushButton>("screensetbtn")->text(), setCaption);
    QCOMPARE(face(f.find("screensetbtn"), QPalette::Button), setFace);
    QCOMPARE(face(f.find("setpic_off"), QPalette::Button), picOff);
    QCOMPARE(face(f.find("setpic_on"), QPalette::Button), QColor(0, 192, 0));
    QCOMPARE(face(f.find("magincreasebtn"), QPalette::Button), QColor(128, 255, 128));
    // Grey labels have white text; the window itself is grey.
    QCOMPARE(face(f.find("maglabel"), QPalette::Window), QColor(128, 128, 128));
    QCOMPARE(face(f.find("maglabel"), QPalette::WindowText), QColor(Qt::white));
    // The window's own palette is grey while the drawing canvas is white.
    QCOMPARE(face(&f.window, QPalette::Window), QColor(128, 128, 128));
    QCOMPARE(face(f.find("viewport"), QPalette::Window), QColor(Qt::white));
  }

  // addBuildRows adds one row per build under the single column build.
  void sharedPlacesAndStacking_data() { addBuildRows(); }
  void sharedPlacesAndStacking() {
    QFETCH(QString, build);
    Fixture f(*deliverableNamed(build));
    f.window.show();
    // The window is shown and exposed before childAt probes, so the stacking checks run on the
    // window as it lies on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    auto at = [&](const char* name) { return f.find(name)->geometry(); };

    // "pic off" lies over "pic on" at one place.
    QCOMPARE(at("setpic_off"), at("setpic_on"));
    // childAt returns the topmost child at a point. Returning setpic_off at the shared centre
    // proves it is stacked above setpic_on.
    QCOMPARE(f.window.childAt(at("setpic_on").center()), f.find("setpic_off"));
    // The chart, when shown, covers the drawing.
    f.window.controls().setVisible("colorchart", true);
    // QRect::bottomLeft is the last pixel row. For TX_1136x0710, the chart (1008, 0, 129, 713)
    // gives (1008, 712), so the probe is (1068, 708). That point may land on a band label inside
    // the chart, which is why an ancestor also passes.
    const QPoint inChart = at("colorchart").bottomLeft() + QPoint(60, -4);
    QWidget* top = f.window.childAt(inChart);
    QVERIFY(top == f.find("colorchart") || f.find("colorchart")->isAncestorOf(top));

    // The bitmap prompt's Escape alone is visible at start.
    QVERIFY(f.window.controls().visible("capescapebtn"));
    for (const char* other : {"caplabel", "capbox", "screencapenter", "screensetenter"})
      QVERIFY2(!f.window.controls().visible(other), other);

    // Pairs that swap share a place; the tool prompts share one Enter and one Escape place.
    QCOMPARE(at("showbtn"), at("hidebtn"));
    QCOMPARE(at("pbyellow"), at("pborange"));
    // The background Enter sits exactly 2 pixels below the chart-bottom button's top-left corner,
    // not on the same spot.
    QCOMPARE(at("bgenter").topLeft(), at("chbotbtn").topLeft() + QPoint(0, 2));
    for (const char* enter : {"screencapenter", "ppenter", "jay2enter", "sjbtn1", "lineenter", "crhtenter",
                              "framingenter", "kk", "darkenter"})
      QCOMPARE(at(enter), at("jayenter"));
    for (const char* escape : {"ppescapebtn", "stringescapebtn", "lineescapebtn", "framingescapebtn", "autoescapebtn"})
      QCOMPARE(at(escape), at("capescapebtn"));
    // Absolute places are pinned for one build only; the other builds are checked just for shared
    // places.
    if (build == "TX_1136x0710") {
      QCOMPARE(at("jayenter"), QRect(1264, 64, 73, 25));
      QCOMPARE(at("capescapebtn"), QRect(1160, 96, 49, 17));
    }
  }

  // Handlers are keyed by control object name and receive the program and the controls. A click
  // runs the matching handler, and a failure inside it is shown in colorprompt instead of ending
  // the test.
  void clickRunsItsHandlerAndFailuresGoToTheMessageBox() {
    HandlerTable handlers;
    int groups = 0;
    handlers["groupbtn"] = [&](Program&, Controls& c) {
      ++groups;
      c.setText("magtxt", "2.5");
    };
    handlers["p1btn"] = [](Program&, Controls& c) {
      c.setText("magtxt", "changed before the failure");
      // The message box shows this text followed by two blanks and the close instruction, as the
      // comparison below spells out.
      fail(ErrorKind::Range, "Plane 1204 would be painted in entry 257, outside 0..256; nothing was painted.");
    };
    // std::out_of_range is not raised through fail, yet it is still caught, and its text appears
    // in the message box.
    handlers["exitbtn"] = [](Program&, Controls&) { throw std::out_of_range("nocontrol"); };
    Fixture f(TX_1136x0710(), std::move(handlers));
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));

    QTest::mouseClick(f.find("groupbtn"), Qt::LeftButton);
    QCOMPARE(groups, 1);
    QCOMPARE(f.text("magtxt"), std::string("2.5"));

    QTest::mouseClick(f.find("p1btn"), Qt::LeftButton);
    QVERIFY(f.window.controls().visible("colorprompt"));
    QCOMPARE(f.text("colorprompt"),
             std::string("Plane 1204 would be painted in entry 257, outside 0..256; nothing was painted."
                         "  Click anywhere in this box to close this box."));
    // No override cursor may remain after a handler fails, so a failed click leaves the normal
    // pointer.
    QVERIFY(!QApplication::overrideCursor());

    // The program goes on: the next click works, and a click on the message box hides it.
    QTest::mouseClick(f.find("groupbtn"), Qt::LeftButton);
    QCOMPARE(groups, 2);
    // Mouse input of a QPlainTextEdit arrives at its viewport, so the click targets the viewport
    // rather than the frame.
    QTest::mouseClick(f.find<QPlainTextEdit>("colorprompt")->viewport(), Qt::LeftButton);
    QVERIFY(!f.window.controls().visible("colorprompt"));

    // A failure that is no error of the program is still caught and shown.
    QTest::mouseClick(f.find("exitbtn"), Qt::LeftButton);
    QVERIFY(f.window.controls().visible("colorprompt"));
    QVERIFY(f.text("colorprompt").find("nocontrol") != std::string::npos);

    // A control without a handler does nothing.
    const std::string before = f.text("colorprompt");
    // The table given to this fixture has no entry for hide1btn, so the click must leave the
    // message box unchanged.
    QTest::mouseClick(f.find("hide1btn"), Qt::LeftButton);
    QCOMPARE(f.text("colorprompt"), before);
  }

  // Loading items clears any selection: text is empty and the selected index is -1 until a click
  // picks an item.
  void listClickSelectsThenCalls() {
    HandlerTable handlers;
    std::string seen;
    handlers["groupnames"] = [&](Program&, Controls& c) {
      seen = c.text("groupnames");
      c.setVisible("groupnames", false);
    };
    Fixture f(TX_1136x0710(), std::move(handlers));
    Controls& c = f.window.controls();
    c.setItems("groupnames", {"s-0", "ax-tower", "cx-vase", "mz-bridge"});
    QCOMPARE(c.text("groupnames"), std::string());
    QCOMPARE(c.selected("groupnames"), -1);
    c.setVisible("groupnames", true);
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));

    auto* list = f.find<QListWidget>("groupnames");
    // The point is the centre of item 2's rectangle in viewport coordinates. Item indexes start at
    // zero, so this is "cx-vase", the third name.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    QCOMPARE(seen, std::string("cx-vase"));
    // Hidden by its handler, the list keeps its selection.
    QVERIFY(!c.visible("groupnames"));
    QCOMPARE(c.selected("groupnames"), 2);
    QCOMPARE(c.text("groupnames"), std::string("cx-vase"));
    // Replacing the items drops the old selection, so the text goes back to empty.
    c.setItems("groupnames", {"a", "b"});
    QCOMPARE(c.text("groupnames"), std::string());
  }

  // start takes a loader and a report callback. A File failure makes it return false and report
  // once, without using the message box. Any other failure goes to the message box and start
  // returns true.
  void startUp() {
    Fixture f(TX_1136x0710());
    std::vector<std::string> reported;
    auto record = [&](const std::string& text) { reported.push_back(text); };
    int loads = 0;

    // A start file that cannot be read stops the program with one report.
    QVERIFY(!f.window.start(
        [&](Program&, Controls&) {
          ++loads;
          fail(ErrorKind::File, "Tarvex cannot start: datah/start.txt cannot be read (no such file).");
        },
        record));
    // The loader runs once; a failed start is not retried.
    QCOMPARE(loads, 1);
    QCOMPARE(reported,
             std::vector<std::string>{"Tarvex cannot start: datah/start.txt cannot be read (no such file)."});
    QVERIFY(!f.window.controls().visible("colorprompt"));

    // Any other failure is shown in the message box and the program starts.
    reported.clear();
    QVERIFY(f.window.start(
        [&](Program&, Controls& c) {
          c.setItems("quickchange", {"1", "2"});
          fail(ErrorKind::View, "The start view cannot be drawn.");
        },
        record));
    QVERIFY(reported.empty());
    QVERIFY(f.window.controls().visible("colorprompt"));
    // Changes the loader made before it failed remain in place.
    QCOMPARE(f.window.controls().items("quickchange").size(), size_t(2));
  }
};

// QTEST_MAIN supplies main and the application object. The moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
