// Numbers typed into boxes: the text-to-number rules, rounding, and the text forms written back.
#pragma once

#include <string>
#include <string_view>

namespace tarvex {

// The leading numeric value of a box text: blanks, then the longest number at the start.
// Empty text or text that starts with no number is 0; a number beyond double range throws Input.
double leadingNumber(std::string_view text);
// The same for a box of a prompt that draws: a number beyond double range throws Input
// `<who>: "1e400" is not a usable number; nothing was drawn.`
double leadingNumber(std::string_view text, std::string_view who);

// True when the whole text (blanks around allowed) is one finite number; the number goes to `out`.
bool parseWhole(std::string_view text, double& out);

// The whole text as a number; otherwise throws Input naming `what` (for example "the red box").
double wholeNumber(std::string_view text, std::string_view what);

// Nearest whole number, halves to the even one.
double roundHalfEven(double x);

// A number as a 16-bit signed whole number (rounded, halves to even); outside the range throws
// Range naming `what`.
int toInt16(double x, std::string_view what);

// A number as an index in lo..hi (rounded, halves to even); outside throws Range naming `what`.
int toIndex(double x, int lo, int hi, std::string_view what);

// The standard text form: at most 15 significant digits, no trailing zeros ("0.3", "3", "1E+16").
std::string numberText(double x);

// The standard form with a blank in place of the sign of a number that is not negative (" 12.5").
std::string signBlankText(double x);

// The first five characters of a box text ("123.456" -> "123.4").
std::string cutFive(std::string_view text);

// A value stored as typed: a number, or the text of a box kept as it was typed.
class Value {
 public:
  Value() = default;
  Value(double number) : number_(number) {}  // NOLINT: a number is a value
  static Value typed(std::string text);

  bool isText() const { return isText_; }
  const std::string& text() const { return text_; }
  // The number it stands for; a text that is not wholly a number throws Input.
  double number() const;
  // What a box shows for it: a number in standard form, a text as typed.
  std::string display() const;

  // Stored values compare as the program always has: numbers by value, texts character by
  // character, and a number never equals a text.
  friend bool operator==(const Value& a, const Value& b);
  // A stored value against a number: a text is converted first.
  bool equalsNumber(double x) const { return number() == x; }

 private:
  bool isText_ = false;
  double number_ = 0;
  std::string text_;
};

}  // namespace tarvex
