/*
 * Tests FieldReader, which splits a text or a file into fields ended by commas or line ends. It
 * reads those fields as trimmed text, checked doubles or rounded 16-bit integers, and can search
 * forward for a keyword field. Readers are built from strings with fromText, or from a file on
 * disk with a separate shown name. Failures are compared by the ErrorKind of the thrown
 * TarvexError, not by message text. The helpers allFields and kindOf turn a whole text into its
 * field list and a throwing call into its kind.
 */
#include "core/fields.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/errors.h"

namespace tarvex {
namespace {

// Collects every field by calling text() until atEnd(), so the list holds exactly what the reader
// yields, in order.
std::vector<std::string> allFields(const std::string& text) {
  FieldReader reader = FieldReader::fromText(text, "test.txt");
  std::vector<std::string> out;
  while (!reader.atEnd()) out.push_back(reader.text());
  return out;
}

// Returns the kind of the TarvexError the action throws. If the action returns normally, the test
// is marked failed and Limit is returned so the caller's comparison still has a value.
ErrorKind kindOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const TarvexError& e) {
    return e.kind();
  }
  ADD_FAILURE() << "nothing was thrown";
  return ErrorKind::Limit;
}

TEST(FieldReader, FieldsEndAtACommaOrALineEndAndLoseTheirBlanks) {
  const struct {
    const char* text;
    std::vector<std::string> fields;
  } cases[] = {
      {"a,b\nc", {"a", "b", "c"}},
      {"a,b\r\nc\r\n", {"a", "b", "c"}},
      {"  LIGHTDARK: ,\t 2 \r\n", {"LIGHTDARK:", "2"}},
      {"two words , x", {"two words", "x"}},
      {"a,,b", {"a", "", "b"}},
      {"a\n\n\r\n  \nb", {"a", "b"}},
  };
  // Blank and whitespace-only lines, CR-LF ones included, yield no field. An empty field between
  // two commas does count, so "a,,b" gives three fields.
  for (const auto& c : cases) EXPECT_EQ(allFields(c.text), c.fields) << '"' << c.text << '"';
}

TEST(FieldReader, LineLayoutMeansNothing) {
  const std::vector<std::string> layouts = {"1, 2.5, 3, 4, -5, 6\n", "1\n2.5\n3\n4\n-5\n6\n", "1, 2.5\r\n3, 4, -5\r\n6",
                                            "1, 2.5, 3\n4, -5, 6"};
  for (const auto& text : layouts) {
    FieldReader reader = FieldReader::fromText(text, "test.txt");
    std::vector<double> numbers;
    for (int i = 0; i < 6; ++i) numbers.push_back(reader.number());
    EXPECT_EQ(numbers, (std::vector<double>{1, 2.5, 3, 4, -5, 6})) << text;
    EXPECT_TRUE(reader.atEnd());
    // Reading past the last field throws a Read error rather than returning an empty string.
    EXPECT_EQ(kindOf([&] { reader.text(); }), ErrorKind::Read) << text;
  }
}

TEST(FieldReader, KeywordSearchMovesForwardOnlyAndEndsAtTheEndOfTheFile) {
  const std::string text = "comment, LIGHTDARK, lightdark:, LIGHTDARK:, 1, 2\nWIRECOLORS:, x, 3\nLIGHTDARK:, 4, 5\n\n";
  FieldReader reader = FieldReader::fromText(text, "test.txt");
  // Only the exact field "LIGHTDARK:" matches. The plain "LIGHTDARK" and the lower-case form are
  // skipped, so the next number read is 1.
  reader.find("LIGHTDARK:");
  EXPECT_EQ(reader.number(), 1);
  reader.find("WIRECOLORS:");
  EXPECT_EQ(reader.text(), "x");
  reader.find("LIGHTDARK:");
  EXPECT_EQ(reader.number(), 4);
  // Behind the reader now: the search runs to the end of the file and fails there.
  EXPECT_EQ(kindOf([&] { reader.find("WIRECOLORS:"); }), ErrorKind::Read);
  // A second failed search also ends in Read, so a failed find leaves the reader at the end
  // instead of wrapping to the start.
  EXPECT_EQ(kindOf([&] { reader.find("WIRECOLORS:"); }), ErrorKind::Read) << "and again, without looping";

  FieldReader empty = FieldReader::fromText(" \r\n\n", "test.txt");
  EXPECT_EQ(kindOf([&] { empty.find(""); }), ErrorKind::Read) << "an empty file holds no empty field";
}

TEST(FieldReader, NumbersAreCheckedWhenRead) {
  const struct {
    const char* field;
    double value;  // NaN: a read failure
  } cases[] = {{" -3.5e2 ", -350}, {"7", 7},       {".5", 0.5},     {"12x", NAN}, {"", NAN},
               {"x", NAN},         {"1e400", NAN}, {"-1e400", NAN}, {"inf", NAN}, {"nan", NAN}};
  for (const auto& c : cases) {
    // The trailing comma ends the field, so the number is read from exactly c.field. Overflowing
    // values such as 1e400, and the words inf and nan, are refused rather than read as infinities.
    FieldReader reader = FieldReader::fromText(std::string(c.field) + ",", "test.txt");
    if (std::isnan(c.value))
      EXPECT_EQ(kindOf([&] { reader.number(); }), ErrorKind::Read) << '"' << c.field << '"';
    else
      EXPECT_EQ(reader.number(), c.value) << '"' << c.field << '"';
  }
}

TEST(FieldReader, SixteenBitFieldsRoundHalvesToEvenAndStayInRange) {
  const struct {
    const char* field;
    int value;
    bool fits;
  } cases[] = {{"12.5", 12, true},    {"13.5", 14, true},       {"-2.5", -2, true},
               {"999", 999, true},    {"32767.4", 32767, true}, {"-32768.5", -32768, true},
               {"32767.5", 0, false}, {"-32769", 0, false},     {"1e20", 0, false},
               {"7x", 0, false}};
  for (const auto& c : cases) {
    // Rounding happens before the range check. 32767.4 rounds to 32767 and fits, 32767.5 rounds to
    // 32768 and fails, and -32768.5 rounds to the even -32768 and fits.
    FieldReader reader = FieldReader::fromText(c.field, "test.txt");
    if (c.fits)
      EXPECT_EQ(reader.int16(), c.value) << c.field;
    else
      EXPECT_EQ(kindOf([&] { reader.int16(); }), ErrorKind::Read) << c.field;
  }
}

TEST(FieldReader, AFieldLongerThan65536CharactersIsAReadFailure) {
  // A field of exactly 65536 characters is read whole, and the field after it still parses.
  FieldReader longest = FieldReader::fromText(std::string(65536, 'x') + ",1", "test.txt");
  EXPECT_EQ(longest.text().size(), 65536u);
  EXPECT_EQ(longest.number(), 1);
  FieldReader tooLong = FieldReader::fromText("a," + std::string(65537, 'x'), "test.txt");
  // The short first field "a" reads fine; only the 65537-character second field fails.
  tooLong.text();
  EXPECT_EQ(kindOf([&] { tooLong.text(); }), ErrorKind::Read);
}

TEST(FieldReader, ReadsAFileAndNamesAMissingOne) {
  QTemporaryDir dir;
  QFile file(dir.filePath("start.txt"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("DEFAULTPAL:, default\r\nGROUP:, s-0\r\n");
  file.close();
  // The first argument is the path that is opened; the second is the name used in messages, and
  // the missing-file case checks that this shown name appears in the File error.
  FieldReader reader(file.fileName().toStdString(), "datah/start.txt");
  reader.find("GROUP:");
  EXPECT_EQ(reader.text(), "s-0");
  EXPECT_TRUE(reader.atEnd());

  try {
    FieldReader missing(dir.filePath("gone.txt").toStdString(), "datah/gone.txt");
    ADD_FAILURE() << "a missing file was opened";
  } catch (const TarvexError& e) {
    EXPECT_EQ(e.kind(), ErrorKind::File);
    EXPECT_NE(std::string(e.what()).find("datah/gone.txt"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace tarvex
