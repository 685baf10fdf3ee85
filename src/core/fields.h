// The field reader used for every text file: fields end at a comma or a line end.
#pragma once

#include <string>
#include <string_view>

namespace tarvex {

// A text file read as one sequence of fields. Blanks around a field are not part of it; the
// line layout means nothing else. Reading past the end of the file throws Read.
class FieldReader {
 public:
  // Opens `path`; a file that cannot be read throws File naming `shownName` (the name the user
  // knows, such as "datah/start.txt").
  FieldReader(const std::string& path, const std::string& shownName);
  // Reads fields from text already in memory (tests, and files read whole elsewhere).
  static FieldReader fromText(std::string text, std::string shownName);

  bool atEnd() const;
  // The next field as text.
  std::string text();
  // The next field as a number; a field that is not a number throws Read.
  double number();
  // The next field as a 16-bit whole number (rounded, halves to even); outside throws Read.
  int int16();
  // Passes over fields until one equals `keyword` exactly (case and colon included).
  void find(std::string_view keyword);

  const std::string& name() const { return name_; }

 private:
  FieldReader() = default;
  std::string data_;
  size_t pos_ = 0;
  std::string name_;
};

}  // namespace tarvex
