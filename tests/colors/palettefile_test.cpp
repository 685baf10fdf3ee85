/*
 * Checks saving and loading palettes as pals/<name>.pal and writing the chart as a bitmap under
 * pal-bmps/, all inside the fresh working folder of PanelFilesTest. A palette file holds one
 * eight-byte record for each entry 1..255: a zero word, then blue, green and red as little-endian
 * 16-bit values, so a full file is 2040 bytes. Entries 0 and 256 are neither written nor read. A
 * refused name, value or folder leaves the files, the palette, the stored names and the chart as
 * they were.
 */
#include "colors/palettefile.h"

#include <QFile>
#include <QImage>

#include "colors/chart.h"
#include "colors/panelfixture.h"

namespace tarvex {
namespace {

class PaletteFileTest : public PanelFilesTest {
 protected:
  static QByteArray contents(const QString& path) {
    QFile f(path);
    // A missing file reads as the text <missing>, which none of the expected contents equals.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  static void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  void setEntry(int e, Value r, Value g, Value b) {
    program->colortable.palettered[e] = r;
    program->colortable.palettegreen[e] = g;
    program->colortable.paletteblue[e] = b;
  }
  // Opens a name prompt with one button, types the name and returns the Enter button's refusal
  // text, which is empty when the action went through.
  std::string enterName(const char* opener, const char* enter, const std::string& name) {
    click(opener);
    type("palettenamebox", name);
    return click(enter);
  }
};

TEST_F(PaletteFileTest, RecordsHoldZeroBlueGreenRedLittleEndian) {
  setEntry(1, 255, Value::typed("128"), 0);
  setEntry(255, -2, 0, 0);
  EXPECT_EQ(enterName("savepalbtn", "paletteenterbtn", "warm"), "");
  EXPECT_EQ(program->colortable.palettename, "warm");
  EXPECT_EQ(controls.text("palettenamebox"), "");
  EXPECT_FALSE(controls.visible("palettenamebox"));
  EXPECT_FALSE(controls.visible("paletteenterbtn"));

  const QByteArray bytes = contents("pals/warm.pal");
  ASSERT_EQ(bytes.size(), 2040);
  // Entry 1's record is zero, blue 0, green 0x80 and red 0xFF; entry 255's red of -2 is stored as
  // the word FEFF.
  EXPECT_EQ(bytes.left(8), QByteArray::fromHex("0000000080 00FF00"));
  EXPECT_EQ(bytes.mid(2032), QByteArray::fromHex("000000000000FEFF"));
  // Entries 2..254 are still zero in a new program.
  EXPECT_EQ(bytes.mid(8, 2024), QByteArray(2024, '\0'));

  program = makeProgram(Surface{});
  program->colortable.palettename = "black";
  savepalette(*program);
  // savepalette writes the file named by palettename without going through the prompt.
  EXPECT_EQ(contents("pals/black.pal"), QByteArray(2040, '\0'));
}

TEST_F(PaletteFileTest, SavingOverALongerFileKeepsItsTail) {
  write("pals/long.pal", QByteArray(2045, '\xAB'));
  setEntry(2, 1, 2, 3);
  EXPECT_EQ(enterName("savepalbtn", "paletteenterbtn", "long"), "");
  const QByteArray bytes = contents("pals/long.pal");
  ASSERT_EQ(bytes.size(), 2045);
  EXPECT_EQ(bytes.mid(8, 8), QByteArray::fromHex("0000030002000100"));
  // Saving rewrites only the first 2040 bytes, so the longer file keeps its five extra bytes.
  EXPECT_EQ(bytes.mid(2040), QByteArray(5, '\xAB'));
}

TEST_F(PaletteFileTest, SavedPaletteReadsBackAsWholeNumbers) {
  // 12.5 and 13.5 are saved rounded half to even, as 12 and 14, while 300, -4 and 32767 are saved
  // as they are, not clamped to colours.
  setEntry(1, 12.5, 13.5, Value::typed("200"));
  setEntry(2, 300, -4, 32767);
  setEntry(0, 9, 9, 9);
  program->colortable.palettename = "trip";
  savepalette(*program);

  program = makeProgram(Surface{});
  // Entries 0 and 256 lie outside the file and keep 7 and 8, while entry 3's zero record
  // overwrites its 50.
  setEntry(0, 7, 7, 7);
  setEntry(256, 8, 8, 8);
  setEntry(3, 50, 50, 50);
  EXPECT_EQ(enterName("getpalbtn", "getpaletteenterbtn", "trip"), "");
  EXPECT_FALSE(controls.visible("getpaletteenterbtn"));
  const struct {
    int entry;
    double r, g, b;
  } entries[] = {{1, 12, 14, 200}, {2, 300, -4, 32767}, {3, 0, 0, 0}, {0, 7, 7, 7}, {256, 8, 8, 8}};
  for (const auto& e : entries) {
    SCOPED_TRACE(e.entry);
    // Loaded values are numbers, not typed text.
    EXPECT_FALSE(program->colortable.paletteblue[e.entry].isText());
    EXPECT_EQ(red(e.entry), e.r);
    EXPECT_EQ(green(e.entry), e.g);
    EXPECT_EQ(blue(e.entry), e.b);
  }
  EXPECT_EQ(program->colorchart.pixel(2, 18), rgb(12, 14, 200));
}

TEST_F(PaletteFileTest, ShortLongAndMissingFilesRead) {
  // A short file: a whole first record, half of the second, and zeros after.
  write("pals/short.pal", QByteArray::fromHex("00000300020001000000050004"));
  setEntry(2, 99, 99, 99);
  setEntry(3, 99, 99, 99);
  program->colortable.palettename = "short";
  getpalette(*program);
  EXPECT_EQ(std::vector<double>({red(1), green(1), blue(1)}), std::vector<double>({1, 2, 3}));
  // Entry 2's green has only its low byte 04 in the file and reads as 4; its red is missing
  // entirely and reads as 0.
  EXPECT_EQ(std::vector<double>({red(2), green(2), blue(2)}), std::vector<double>({0, 4, 5}));
  EXPECT_EQ(red(3) + green(3) + blue(3), 0);

  QByteArray longer(2040, '\0');
  longer.append(QByteArray::fromHex("0000010001000100"));
  write("pals/long.pal", longer);
  setEntry(255, 99, 99, 99);
  program->colortable.palettename = "long";
  getpalette(*program);
  // The record after entry 255 is ignored.
  EXPECT_EQ(red(255), 0);

  // A name that does not exist yet: an empty file of that name and a black palette.
  setEntry(4, 99, 99, 99);
  EXPECT_EQ(enterName("getpalbtn", "getpaletteenterbtn", "new"), "");
  EXPECT_TRUE(QFile::exists("pals/new.pal"));
  EXPECT_EQ(contents("pals/new.pal").size(), 0);
  EXPECT_EQ(red(4), 0);
  EXPECT_EQ(program->colorchart.pixel(2, 48), kBlack);
}

TEST_F(PaletteFileTest, AnEmptyNameIsTheFileDotPal) {
  EXPECT_EQ(enterName("savepalbtn", "paletteenterbtn", ""), "");
  EXPECT_EQ(contents("pals/.pal").size(), 2040);
}

TEST_F(PaletteFileTest, RefusedSavesWriteNothingAndKeepTheName) {
  write("pals/old.pal", QByteArray(2040, '\x11'));
  program->colortable.palettename = "before";
  setEntry(5, 1, Value::typed("abc"), 1);
  EXPECT_EQ(enterName("savepalbtn", "paletteenterbtn", "old"),
            "Entry 5: the green component cannot be saved (not a number in -32768..32767); nothing was written.");
  setEntry(5, 1, 1, 32768);
  EXPECT_EQ(enterName("savepalbtn", "paletteenterbtn", "old"),
            "Entry 5: the blue component cannot be saved (not a number in -32768..32767); nothing was written.");
  // Neither refused save touched the old file.
  EXPECT_EQ(contents("pals/old.pal"), QByteArray(2040, '\x11'));
  setEntry(5, 1, 1, 1);

  EXPECT_EQ(enterName("savepalbtn", "paletteenterbtn", "../old"),
            "\"../old\" is not a file name inside pals/: a name may not contain \\ / : * ? \" < > | or control "
            "characters; nothing was written.");
  // The refused path writes nothing outside pals/.
  EXPECT_FALSE(QFile::exists("old.pal"));

  QDir("pals").removeRecursively();
  // With pals/ gone the save fails instead of creating the folder again.
  EXPECT_EQ(enterName("savepalbtn", "paletteenterbtn", "old").rfind("Cannot write pals/old.pal: ", 0), 0u);
  EXPECT_FALSE(QFile::exists("pals"));
  // None of the refused saves replaced the earlier palette name.
  EXPECT_EQ(program->colortable.palettename, "before");
}

TEST_F(PaletteFileTest, RefusedReadsChangeNothingAndCreateNothing) {
  program->colortable.palettename = "before";
  setEntry(1, 40, 50, 60);
  const ColorTable before = program->colortable;
  // Both names are refused; only the fact of a message is checked, not its text.
  EXPECT_NE(enterName("getpalbtn", "getpaletteenterbtn", "CON"), "");
  EXPECT_NE(enterName("getpalbtn", "getpaletteenterbtn", "a:b"), "");
  QDir("pals").removeRecursively();
  // Without pals/ a missing file is an error, not the empty file that is created when the folder
  // exists.
  const std::string message = enterName("getpalbtn", "getpaletteenterbtn", "gone");
  EXPECT_EQ(message.rfind("Cannot read pals/gone.pal: ", 0), 0u) << message;
  EXPECT_NE(message.find("; the palette was not changed."), std::string::npos);
  EXPECT_FALSE(QFile::exists("pals"));
  EXPECT_TRUE(samePalette(before));
  EXPECT_EQ(program->colortable.palettename, "before");
  EXPECT_EQ(program->colorchart.generation(), 0u);
}

TEST_F(PaletteFileTest, MakeBmpWritesTheChartCanvas) {
  click("savepalbtn");
  click("palcapbtn");
  // After savepalbtn, palcapbtn puts the prompt "File name?" into the palette name box and moves
  // the focus to palcaptxt.
  EXPECT_EQ(controls.text("palettenamebox"), "File name?");
  EXPECT_TRUE(controls.visible("palcaptxt"));
  EXPECT_TRUE(controls.visible("palcapenter"));
  EXPECT_EQ(controls.focus, "palcaptxt");

  setEntry(1, 255, 0, 0);
  drawcolorchart(*program);
  type("palcaptxt", "chart.bmp");
  EXPECT_EQ(click("palcapenter"), "");
  EXPECT_EQ(program->colortable.bitmapname, "chart.bmp");
  EXPECT_EQ(controls.text("palettenamebox"), "");
  EXPECT_FALSE(controls.visible("palcaptxt"));

  QImage image("pal-bmps/chart.bmp", "BMP");
  // The bitmap has the chart canvas's 129 by 713 size; entry 1's box is red at both corners, entry
  // 255 is black in the default palette, and the margin is white.
  ASSERT_EQ(image.size(), QSize(129, 713));
  EXPECT_EQ(image.pixel(2, 18), rgb(255, 0, 0));
  EXPECT_EQ(image.pixel(23, 26), rgb(255, 0, 0));
  EXPECT_EQ(image.pixel(2, 648), kBlack);
  EXPECT_EQ(image.pixel(0, 0), kWhite);
}

TEST_F(PaletteFileTest, RefusedChartBitmapsKeepTheName) {
  program->colortable.bitmapname = "before.bmp";
  const struct {
    const char* name;
    const char* start;
  } cases[] = {{"", "A file name is required; nothing was written."},
               {"../x.bmp", "\"../x.bmp\" is not a file name inside pal-bmps/"},
               {"nul.bmp", "\"nul.bmp\" is not a file name inside pal-bmps/"}};
  for (const auto& c : cases) {
    click("palcapbtn");
    type("palcaptxt", c.name);
    // Each refusal is matched only by the start of its message.
    EXPECT_EQ(click("palcapenter").rfind(c.start, 0), 0u) << c.name;
  }
  QDir("pal-bmps").removeRecursively();
  click("palcapbtn");
  type("palcaptxt", "x.bmp");
  const std::string message = click("palcapenter");
  EXPECT_EQ(message.rfind("Cannot write pal-bmps/x.bmp: ", 0), 0u) << message;
  EXPECT_EQ(message.substr(message.size() - 22), "; nothing was written.");
  EXPECT_EQ(program->colortable.bitmapname, "before.bmp");
  // Only pals/ remains in the working folder, so no refused bitmap created a file, and pal-bmps/
  // was not created again.
  EXPECT_EQ(QDir(".").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"pals"});
}

}  // namespace
}  // namespace tarvex
