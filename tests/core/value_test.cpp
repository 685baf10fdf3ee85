/*
 * Tests the number helpers: reading a leading or whole number from text, rounding halves to even
 * with 16-bit and index range checks, and formatting numbers as text. It also tests Value, which
 * holds either a number or a typed text and compares the two kinds differently.
 */
#include "core/value.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/errors.h"

namespace tarvex {
namespace {

TEST(LeadingNumber, ReadsTheNumberAtTheStart) {
  const struct {
    const char* text;
    double value;
  } cases[] = {{"12x", 12}, {"", 0}, {"  -3.5e2", -350}, {"x1", 0}, {".5", 0.5}, {"7.", 7},
               {"1e", 1},   {"-", 0}, {"+4", 4},          {"2e3x", 2000}, {" 5 6", 5}};
  // Leading blanks are skipped and the longest number prefix is read, with 0 when there is none.
  // "1e" reads as 1 because its exponent has no digits, and "-" reads as 0.
  for (const auto& c : cases) EXPECT_EQ(leadingNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(LeadingNumber, OverflowIsNoUsableNumber) {
  // Unlike a missing number, which gives 0, an overflowing one throws.
  EXPECT_THROW(leadingNumber("1e400"), TarvexError);
}

TEST(WholeNumber, AcceptsOnlyATextThatIsWhollyANumber) {
  EXPECT_EQ(wholeNumber(" 12.5 ", "box"), 12.5);
  // Blanks around the number are allowed. Any other leftover text, an empty or blank text, or an
  // overflow throws.
  for (const char* bad : {"12x", "", " ", "x", "1e400", "1 2"})
    EXPECT_THROW(wholeNumber(bad, "box"), TarvexError) << '"' << bad << '"';
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  const double cases[][2] = {{12.5, 12}, {13.5, 14}, {-2.5, -2}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {-0.6, -1}};
  for (const auto& c : cases) EXPECT_EQ(roundHalfEven(c[0]), c[1]) << c[0];
}

TEST(Rounding, SixteenBitAndIndexRangesAreChecked) {
  EXPECT_EQ(toInt16(32767.4, "n"), 32767);
  EXPECT_EQ(toInt16(-32768.5, "n"), -32768);
  EXPECT_THROW(toInt16(32767.5, "n"), TarvexError);
  EXPECT_THROW(toInt16(1e20, "n"), TarvexError);
  EXPECT_THROW(toInt16(NAN, "n"), TarvexError);
  // The bounds 0 and 256 are inclusive and apply after rounding. 256.4 rounds to 256 and passes;
  // -0.6 rounds to -1 and fails.
  EXPECT_EQ(toIndex(256.4, 0, 256, "entry"), 256);
  EXPECT_THROW(toIndex(-0.6, 0, 256, "entry"), TarvexError);
}

TEST(NumberText, StandardFormHasFifteenDigitsAndNoTrailingZeros) {
  const struct {
    double x;
    const char* text;
  } cases[] = {{0.1 + 0.2, "0.3"}, {1.0 / 3, "0.333333333333333"}, {30 * 0.1, "3"}, {123.456, "123.456"},
               {-5, "-5"},         {0, "0"},    {-0.0, "0"},   {1e16, "1E+16"},  {0.00001, "1E-05"},
               {250, "250"},       {-0.25, "-0.25"}};
  // At most fifteen significant digits are kept, so 0.1 + 0.2 shows as 0.3. Very large or small
  // values switch to an E form with a signed two-digit exponent, and negative zero shows as 0.
  for (const auto& c : cases) EXPECT_EQ(numberText(c.x), c.text) << c.x;
}

TEST(NumberText, SignBlankAndCutToFive) {
  // Non-negative numbers get a blank where a minus sign would go. cutFive keeps the first five
  // characters, counting the sign and the point.
  EXPECT_EQ(signBlankText(200), " 200");
  EXPECT_EQ(signBlankText(-5), "-5");
  EXPECT_EQ(signBlankText(12.5), " 12.5");
  EXPECT_EQ(signBlankText(0), " 0");
  EXPECT_EQ(cutFive("123.456"), "123.4");
  EXPECT_EQ(cutFive("-12.345"), "-12.3");
  EXPECT_EQ(cutFive("1234567"), "12345");
  EXPECT_EQ(cutFive("2.5"), "2.5");
}

TEST(Value, TextsCompareAsTextsAndNeverEqualANumber) {
  // Typed texts compare by their characters, so "5" and "5.0" differ, and a text never equals a
  // number. equalsNumber instead parses the text as a whole number and throws if it is not one.
  EXPECT_TRUE(Value::typed("5") == Value::typed("5"));
  EXPECT_FALSE(Value::typed("5") == Value::typed("5.0"));
  EXPECT_FALSE(Value::typed("5") == Value(5));
  EXPECT_TRUE(Value(5) == Value(5.0));
  EXPECT_TRUE(Value::typed(" 0 ").equalsNumber(0));
  EXPECT_THROW(Value::typed("x").equalsNumber(0), TarvexError);
  EXPECT_EQ(Value::typed("12.345678").display(), "12.345678");
  EXPECT_EQ(Value(0.1 + 0.2).display(), "0.3");
  EXPECT_EQ(Value::typed("2.5").number(), 2.5);
}

}  // namespace
}  // namespace tarvex
