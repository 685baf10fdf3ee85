/*
 * Saves and loads entries 1..255 as fixed 8-byte little-endian records: the first two bytes of
 * each record stay zero, and the next three 16-bit fields hold blue, green and red. savepalette
 * converts every entry into an in-memory buffer before touching the disk, then writes it together
 * with any bytes the old file held past its records. getpalette reads up to 2040 bytes, pads a
 * short file with zeros and redraws the chart. The click handlers open the name prompts, and
 * withPaletteName sets palettename for the action and puts the old name back if it throws.
 */
#include "colors/palettefile.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>
#include <algorithm>
#include <string>

#include "colors/chart.h"
#include "colors/colorhandlers.h"
#include "colors/panel.h"
#include "core/errors.h"
#include "core/names.h"
#include "core/prompt.h"
#include "core/value.h"

namespace tarvex {

namespace {

// 255 records of 8 bytes make the fixed 2040-byte body, and entry i's record starts at byte (i -
// 1) x 8.
constexpr int kRecords = 255;
constexpr qint64 kRecordBytes = 8;
constexpr qint64 kFileBytes = kRecords * kRecordBytes;
// The fields of a record after its unused first one, in file order.
constexpr int kFieldComponents[3] = {2, 1, 0};  // blue, green, red

std::string reason(const QFileDevice& file) { return file.errorString().toStdString(); }

}  // namespace

void savepalette(Program& program) {
  ColorTable& table = program.colortable;
  const std::string path = nameInFolder("pals", table.palettename, ".pal", NameRule::UserFile, "written");
  const std::string shown = shownPath("pals", table.palettename + ".pal");

  // The whole body is built first, so a bad entry throws before any file is opened.
  QByteArray records(kFileBytes, '\0');
  for (int i = 1; i <= kRecords; ++i) {
    for (int f = 0; f < 3; ++f) {
      const int c = kFieldComponents[f];
      qint16 x = 0;
      try {
        x = qint16(toInt16(componentArray(table, c)[i].number(), "component"));
      } catch (const TarvexError&) {
        fail(ErrorKind::Range, "Entry " + std::to_string(i) + ": the " + kComponentNames[c] +
                                   " component cannot be saved (not a number in -32768..32767); nothing was written.");
      }
      // Field f lies 2 (f + 1) bytes into the record, low byte first: entry 3 puts blue in bytes
      // 18..19, green in 20..21 and red in 22..23.
      qToLittleEndian<qint16>(x, records.data() + (i - 1) * kRecordBytes + 2 * (f + 1));
    }
  }

  // The file is never truncated: whatever lies past its records is carried into the new one.
  QByteArray tail;
  QFile old(QString::fromStdString(path));
  if (old.exists()) {
    // Seeking to the smaller of 2040 and the old size leaves the tail empty for a short file and
    // gives everything past byte 2040 for a longer one.
    if (!old.open(QIODevice::ReadOnly) || !old.seek(std::min(kFileBytes, old.size())))
      fail(ErrorKind::File, "Cannot write " + shown + ": " + reason(old) + "; nothing was written.");
    tail = old.readAll();
  }
  // QSaveFile writes to a temporary file and replaces the old one only on commit, so a failed
  // write leaves the previous file in place.
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly) || file.write(records) != kFileBytes || file.write(tail) != tail.size() ||
      !file.commit())
    fail(ErrorKind::File, "Cannot write " + shown + ": " + reason(file) + "; nothing was written.");
}

void getpalette(Program& program) {
  ColorTable& table = program.colortable;
  const std::string path = nameInFolder("pals", table.palettename, ".pal", NameRule::UserFile, "read");
  const std::string shown = shownPath("pals", table.palettename + ".pal");

  // A missing palette file is created empty and reads as a black palette.
  QFile file(QString::fromStdString(path));
  // Opening a missing file read-write creates it; an existing one is only read.
  const bool opened = file.exists() ? file.open(QIODevice::ReadOnly) : file.open(QIODevice::ReadWrite);
  QByteArray records = opened ? file.read(kFileBytes) : QByteArray();
  if (!opened || file.error() != QFileDevice::NoError)
    fail(ErrorKind::File, "Cannot read " + shown + ": " + reason(file) + "; the palette was not changed.");
  // Padding to 2040 bytes: a 100-byte file fills entry 13's blue from bytes 98..99 and its green
  // and red with 0.
  records.append(QByteArray(kFileBytes - records.size(), '\0'));

  // The table is changed only after the read succeeded, so a failed read leaves every entry as it
  // was; entries 0 and 256 are never touched.
  for (int i = 1; i <= kRecords; ++i)
    for (int f = 0; f < 3; ++f)
      componentArray(table, kFieldComponents[f])[i] =
          double(qFromLittleEndian<qint16>(records.constData() + (i - 1) * kRecordBytes + 2 * (f + 1)));
  drawcolorchart(program);
}

namespace {

const Prompt kSavePrompt{{"palettenamebox"}, {"paletteenterbtn"}};
const Prompt kGetPrompt{{"palettenamebox"}, {"getpaletteenterbtn"}};
const Prompt kChartBitmapPrompt{{"palcaptxt"}, {"palcapenter"}};

// Runs a palette file action under the typed name; a refused action keeps the name it had.
void withPaletteName(Program& program, const std::string& name, void (*action)(Program&)) {
  // The name is set before the action because savepalette and getpalette take it from the table;
  // the catch restores the old name and rethrows.
  std::string previous = program.colortable.palettename;
  program.colortable.palettename = name;
  try {
    action(program);
  } catch (...) {
    program.colortable.palettename = previous;
    throw;
  }
}

void writeChartBitmap(Program& program, Controls& controls) {
  const std::string name = closePrompt(controls, kChartBitmapPrompt)[0];
  // Clears the "File name?" question that palcapbtn left in the palette name box.
  controls.setText("palettenamebox", "");
  const std::string path = nameInFolder("pal-bmps", name, "", NameRule::UserFileNonEmpty, "written");
  wrapFailure("", "; nothing was written.", [&] { program.colorchart.saveBmp(path, shownPath("pal-bmps", name)); });
  // Reached only when the bitmap write returned without throwing, so bitmapname changes only then.
  program.colortable.bitmapname = name;
}

}  // namespace

void registerPaletteFileHandlers(HandlerTable& table) {
  table["savepalbtn"] = [](Program&, Controls& c) { openPrompt(c, kSavePrompt); };
  table["paletteenterbtn"] = [](Program& p, Controls& c) {
    withPaletteName(p, closePrompt(c, kSavePrompt)[0], savepalette);
  };
  table["getpalbtn"] = [](Program&, Controls& c) { openPrompt(c, kGetPrompt); };
  table["getpaletteenterbtn"] = [](Program& p, Controls& c) {
    withPaletteName(p, closePrompt(c, kGetPrompt)[0], getpalette);
  };
  // "Make bmp" leaves its question in the palette name box without showing that box.
  table["palcapbtn"] = [](Program&, Controls& c) {
    c.setText("palettenamebox", "File name?");
    openPrompt(c, kChartBitmapPrompt);
  };
  // writeChartBitmap already has the handler signature and is stored as it is.
  table["palcapenter"] = writeChartBitmap;
}

}  // namespace tarvex
