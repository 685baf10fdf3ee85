// The palette panel in the window: a palette read by name, the chart shown, and its bitmap written.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "window/deliverable.h"
#include "window/handlers.h"
#include "window/mainwindow.h"

using namespace tarvex;

// A single test slot that reads a palette file by name, shows its chart and writes the chart as a
// bitmap, running in a temporary folder that becomes the current directory.
class ColorsWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void getPaletteShowChartAndMakeBmp() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The previous directory is kept so it can be restored at the end; the window reads palettes
    // from pals/ and writes bitmaps into pal-bmps/, so both folders must exist before the buttons
    // are clicked.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    QDir().mkdir("pals");
    QDir().mkdir("pal-bmps");

    // Entry 1 red, entry 50 green, entry 255 blue; records hold 0, blue, green, red.
    QByteArray records(2040, '\0');
    // Each of the 255 records is 8 bytes (255 × 8 = 2040), and entries count from 1; the first 2
    // bytes stay zero and blue, green and red follow as little-endian 16-bit values, so entry 50
    // puts blue at byte 394, green at 396 and red at 398.
    auto put = [&](int entry, int r, int g, int b) {
      const int fields[3] = {b, g, r};
      for (int f = 0; f < 3; ++f)
        qToLittleEndian<qint16>(qint16(fields[f]), records.data() + (entry - 1) * 8 + 2 * (f + 1));
    };
    put(1, 255, 0, 0);
    put(50, 0, 255, 0);
    put(255, 0, 0, 255);
    // The file is named after the text typed into the name box below, so typing "sunset" finds it.
    QFile file("pals/sunset.pal");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(records);
    file.close();

    HandlerTable handlers;
    registerAllHandlers(handlers);
    auto program = makeProgram(TX_1136x0710().surface);
    MainWindow window(TX_1136x0710(), *program, std::move(handlers));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Controls are looked up by object name.
    auto widget = [&](const char* name) { return window.findChild<QWidget*>(name); };
    auto line = [&](const char* name) { return window.findChild<QLineEdit*>(name); };

    QTest::mouseClick(widget("getpalbtn"), Qt::LeftButton);
    QVERIFY(line("palettenamebox")->isVisible());
    QTest::keyClicks(line("palettenamebox"), "sunset");
    QTest::mouseClick(widget("getpaletteenterbtn"), Qt::LeftButton);
    // The prompt box stays hidden and the name box closes once the palette has been read.
    QVERIFY(!window.controls().visible("colorprompt"));
    QVERIFY(!line("palettenamebox")->isVisible());

    // The chart is checked from the grabbed widget, so the coordinates are in the chart's own
    // pixels.
    QTest::mouseClick(widget("pbyellow"), Qt::LeftButton);
    QVERIFY(widget("colorchart")->isVisible());
    QVERIFY(widget("pborange")->isVisible());
    const QImage shown = widget("colorchart")->grab().toImage();
    QCOMPARE(QColor(shown.pixel(12, 22)), QColor(255, 0, 0));    // entry 1
    QCOMPARE(QColor(shown.pixel(106, 114)), QColor(0, 255, 0));  // entry 50
    QCOMPARE(QColor(shown.pixel(12, 652)), QColor(0, 0, 255));   // entry 255

    // Making a bitmap reuses the name box to show the "File name?" caption, while the name is
    // typed into a separate box.
    QTest::mouseClick(widget("palcapbtn"), Qt::LeftButton);
    QCOMPARE(line("palettenamebox")->text(), QString("File name?"));
    QTest::keyClicks(line("palcaptxt"), "sunset.bmp");
    QTest::mouseClick(widget("palcapenter"), Qt::LeftButton);
    QVERIFY(!window.controls().visible("colorprompt"));
    QCOMPARE(program->colortable.bitmapname, std::string("sunset.bmp"));

    // The saved bitmap holds only the chart area, 129 by 713 pixels.
    QImage saved("pal-bmps/sunset.bmp", "BMP");
    QCOMPARE(saved.size(), QSize(129, 713));
    const struct {
      int entry, x, y;
      QColor colour;
    } boxes[] = {{1, 2, 18, QColor(255, 0, 0)},
                 {50, 94, 110, QColor(0, 255, 0)},
                 {255, 2, 648, QColor(0, 0, 255)},
                 {2, 2, 28, QColor(0, 0, 0)}};
    // Two corners of each box, 21 and 8 pixels apart, are compared so the whole box is filled;
    // entry 2 has an all-zero record and so comes out black.
    for (const auto& b : boxes) {
      QCOMPARE(QColor(saved.pixel(b.x, b.y)), b.colour);
      QCOMPARE(QColor(saved.pixel(b.x + 21, b.y + 8)), b.colour);
    }
    // The entry-number labels over the chart are not part of its picture.
    QCOMPARE(QColor(saved.pixel(40, 5)), QColor(Qt::white));
    QDir::setCurrent(previous);
  }
};

// QTEST_MAIN supplies main(), and the .moc include is needed because a Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(ColorsWindowTest)
#include "colors_window_test.moc"
