// File names that come from the user or from files, kept inside their folder.
#pragma once

#include <string>
#include <string_view>

namespace tarvex {

// Which checks a name gets beyond the forbidden characters.
enum class NameRule {
  Plain,        // group and macro names: "" allowed (the program's own file "macro-.txt")
  UserFile,     // palette names: device names refused too; "" allowed (".pal")
  UserFileNonEmpty  // bitmap names: device names refused, and "" refused ("A file name is required")
};

// The path of `folder`/`prefix``name``suffix` in the working folder, where `folder` is one of
// the program's folders ("datah", "pals", "bmps", "pal-bmps"). A name with a folder part, a
// device name or a control character throws Input with the user's message; `verb` says what was
// not done ("loaded", "played", "written", "read").
std::string nameInFolder(std::string_view folder, std::string_view name, std::string_view suffix,
                         NameRule rule, std::string_view verb, std::string_view prefix = {});

// How the user sees a file of the program's folders: "datah/s-0.txt".
std::string shownPath(std::string_view folder, std::string_view fileName);

}  // namespace tarvex
