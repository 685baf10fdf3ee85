/*
 * Builds the path of a name from the user or a file, and refuses any name that would not be a
 * plain file directly inside its folder. nameInFolder joins prefix, name and suffix, and applies
 * the character and dot checks plus the device-name check the rule asks for. It then resolves the
 * joined path against the working folder and compares its parent with the folder.
 */
#include "core/names.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cctype>

#include "core/errors.h"

namespace tarvex {

namespace {

// Matches the part before the first dot, case ignored: "con.txt" and "Com3.pal" are refused, while
// "COM0" and "CONSOLE" pass.
bool isDeviceName(std::string_view name) {
  std::string stem(name.substr(0, name.find('.')));
  std::transform(stem.begin(), stem.end(), stem.begin(), [](unsigned char c) { return std::toupper(c); });
  if (stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL") return true;
  return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) && stem[3] >= '1' &&
         stem[3] <= '9';
}

// Bytes below 0x20 count as control characters; bytes of 0x80 and above pass because each char is
// read as unsigned.
bool hasForbidden(std::string_view name) {
  for (unsigned char c : name)
    if (c < 0x20 || std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos)
      return true;
  return false;
}

}  // namespace

std::string nameInFolder(std::string_view folder, std::string_view name, std::string_view suffix,
                         NameRule rule, std::string_view verb, std::string_view prefix) {
  std::string fileName = std::string(prefix) + std::string(name) + std::string(suffix);
  // Only UserFileNonEmpty refuses an empty name, and it does so before any path is built.
  if (rule == NameRule::UserFileNonEmpty && name.empty())
    fail(ErrorKind::Input, "A file name is required; nothing was " + std::string(verb) + ".");
  // "." and ".." are refused as names even where a suffix would make a harmless file of them.
  bool bad = hasForbidden(fileName) || name == "." || name == ".." || fileName == "." || fileName == ".." ||
             (rule != NameRule::Plain && isDeviceName(name));
  // A second look at the joined path: it must still lie directly inside the folder.
  QDir base(QDir::current().absoluteFilePath(QString::fromStdString(std::string(folder))));
  QString joined = QDir::cleanPath(base.absoluteFilePath(QString::fromStdString(fileName)));
  // The cleaned path's parent must equal the cleaned folder path: for folder "pals", name "x" and
  // suffix ".pal", the parent is <working folder>/pals, so the name passes.
  if (!bad && QFileInfo(joined).absolutePath() != QDir::cleanPath(base.absolutePath())) bad = true;
  if (bad)
    fail(ErrorKind::Input, "\"" + std::string(name) + "\" is not a file name inside " + std::string(folder) +
                               "/: a name may not contain \\ / : * ? \" < > | or control characters; nothing was " +
                               std::string(verb) + ".");
  // The result is absolute, while the message text names the folder as it was given.
  return joined.toStdString();
}

std::string shownPath(std::string_view folder, std::string_view fileName) {
  return std::string(folder) + "/" + std::string(fileName);
}

}  // namespace tarvex
