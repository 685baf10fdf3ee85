#include "core/fields.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "core/errors.h"
#include "core/value.h"

namespace tarvex {

namespace {
// No section of any file needs a field this long; a longer one is a damaged file.
constexpr size_t kMaxField = 65536;
}  // namespace

FieldReader::FieldReader(const std::string& path, const std::string& shownName) : name_(shownName) {
  std::ifstream in(path, std::ios::binary);
  if (!in) fail(ErrorKind::File, "Cannot open " + shownName);
  std::ostringstream all;
  all << in.rdbuf();
  if (in.bad()) fail(ErrorKind::File, "Cannot read " + shownName);
  data_ = all.str();
}

FieldReader FieldReader::fromText(std::string text, std::string shownName) {
  FieldReader r;
  r.data_ = std::move(text);
  r.name_ = std::move(shownName);
  return r;
}

bool FieldReader::atEnd() const {
  for (size_t i = pos_; i < data_.size(); ++i) {
    char c = data_[i];
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
  }
  return true;
}

std::string FieldReader::text() {
  // A line end ends a field; an empty line between two fields is no field of its own.
  while (pos_ < data_.size() && (data_[pos_] == '\n' || data_[pos_] == '\r' || data_[pos_] == ' ' ||
                                 data_[pos_] == '\t'))
    ++pos_;
  if (pos_ >= data_.size()) fail(ErrorKind::Read, "End of file reached while reading " + name_);
  size_t start = pos_;
  while (pos_ < data_.size() && data_[pos_] != ',' && data_[pos_] != '\n') ++pos_;
  if (pos_ - start > kMaxField) fail(ErrorKind::Read, "A field of " + name_ + " is too long");
  std::string field = data_.substr(start, pos_ - start);
  if (pos_ < data_.size()) ++pos_;  // past the comma or line end
  size_t b = field.find_first_not_of(" \t\r");
  size_t e = field.find_last_not_of(" \t\r");
  return b == std::string::npos ? std::string() : field.substr(b, e - b + 1);
}

double FieldReader::number() {
  std::string field = text();
  double x = 0;
  if (!parseWhole(field, x)) fail(ErrorKind::Read, name_ + ": \"" + field + "\" is not a number");
  return x;
}

int FieldReader::int16() {
  double x = number();
  double r = roundHalfEven(x);
  if (!(r >= -32768 && r <= 32767)) fail(ErrorKind::Read, name_ + ": " + numberText(x) + " is outside 16 bits");
  return static_cast<int>(r);
}

void FieldReader::find(std::string_view keyword) {
  while (text() != keyword) {
  }
}

}  // namespace tarvex
