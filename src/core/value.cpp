/*
 * Turns box texts into doubles, and doubles back into the texts boxes show. numberLength measures
 * the longest number at the start of a text. leadingNumber converts that prefix and ignores the
 * rest, while parseWhole and wholeNumber require it to cover the whole trimmed text. Value holds
 * either a number or raw typed text, and converts the text only when number() is called.
 */
#include "core/value.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/errors.h"

namespace tarvex {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Length of the number at the start of `s` (sign, digits, point, exponent); 0 when none.
size_t numberLength(std::string_view s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  }
  // A sign or point with no digit is no number: "-", "." and "+.e5" give 0, while "5." and ".5"
  // count.
  if (digits == 0) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    size_t expDigits = 0;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j, ++expDigits;
    // An exponent counts only with a digit after it: in "12e" and "3e+x" the number stops before
    // the e, giving lengths 2 and 1.
    if (expDigits > 0) i = j;
  }
  return i;
}

std::string_view trimBlanks(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

double convert(std::string_view digits) { return std::strtod(std::string(digits).c_str(), nullptr); }

}  // namespace

double leadingNumber(std::string_view text) {
  std::string_view s = text;
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  size_t n = numberLength(s);
  // "" and "abc" give 0 with no failure; "12abc" gives 12.
  if (n == 0) return 0;
  double x = convert(s.substr(0, n));
  // Overflow in strtod gives infinity, so "1e400" fails here; an underflow such as "1e-400" comes
  // back finite and passes.
  if (!std::isfinite(x))
    fail(ErrorKind::Input, "\"" + std::string(text) + "\" is not a usable number");
  return x;
}

double leadingNumber(std::string_view text, std::string_view who) {
  return wrapFailure(std::string(who) + ": ", "; nothing was drawn.", [text] { return leadingNumber(text); });
}

bool parseWhole(std::string_view text, double& out) {
  std::string_view s = trimBlanks(text);
  size_t n = numberLength(s);
  // The number must span the whole trimmed text: "12 " passes, while "12abc" and "1e" fail.
  if (n == 0 || n != s.size()) return false;
  double x = convert(s);
  if (!std::isfinite(x)) return false;
  out = x;
  return true;
}

double wholeNumber(std::string_view text, std::string_view what) {
  double x = 0;
  if (!parseWhole(text, x))
    fail(ErrorKind::Input, std::string(what) + " holds \"" + std::string(text) + "\", which is not a number");
  return x;
}

// nearbyint follows the current rounding mode; under the default round-to-nearest mode 2.5 gives 2
// and 3.5 gives 4.
double roundHalfEven(double x) { return std::nearbyint(x); }

int toInt16(double x, std::string_view what) { return toIndex(x, -32768, 32767, what); }

int toIndex(double x, int lo, int hi, std::string_view what) {
  double r = roundHalfEven(x);
  // The negated test also refuses NaN, because every comparison with NaN is false.
  if (!(r >= lo && r <= hi))
    fail(ErrorKind::Range, std::string(what) + " is " + numberText(x) + ", outside " + std::to_string(lo) +
                               ".." + std::to_string(hi));
  return static_cast<int>(r);
}

std::string numberText(double x) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x > 0 ? "Infinity" : "-Infinity";
  // Negative zero gives "0" too, since -0 == 0.
  if (x == 0) return "0";
  // "%G" drops trailing zeros and switches to "1E+16" past 15 digits, as the boxes show numbers.
  char buf[40];
  // 0.1+0.2 prints as "0.3", 0.0001 as "0.0001" and 0.00001 as "1E-05".
  std::snprintf(buf, sizeof buf, "%.15G", x);
  return buf;
}

std::string signBlankText(double x) {
  std::string s = numberText(x);
  // numberText never returns an empty text, so front() is defined: 12.5 gives " 12.5", -3 gives
  // "-3" and NaN gives " NaN".
  return s.front() == '-' ? s : " " + s;
}

// A text shorter than five characters comes back whole.
std::string cutFive(std::string_view text) { return std::string(text.substr(0, 5)); }

Value Value::typed(std::string text) {
  Value v;
  v.isText_ = true;
  v.text_ = std::move(text);
  return v;
}

double Value::number() const {
  if (!isText_) return number_;
  // A typed text is parsed again on each call: " 7 " gives 7, and "7x" throws Input every time.
  return wholeNumber(text_, "the typed value");
}

std::string Value::display() const { return isText_ ? text_ : numberText(number_); }

bool operator==(const Value& a, const Value& b) {
  if (a.isText_ != b.isText_) return false;
  // Numbers compare with ==, so a stored NaN never equals itself and 0 equals -0.
  return a.isText_ ? a.text_ == b.text_ : a.number_ == b.number_;
}

}  // namespace tarvex
