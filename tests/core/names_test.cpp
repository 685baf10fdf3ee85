/*
 * Tests nameInFolder, which joins a folder, a name and a suffix into an absolute path under the
 * current directory. It throws a TarvexError when the name could leave the folder or breaks the
 * chosen NameRule. Each name is tried under all three rules, and accepted names are checked by
 * their folder and file name.
 */
#include "core/names.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <string>
#include <utility>

#include "core/errors.h"

namespace tarvex {
namespace {

// How each rule is used: group files, palettes, bitmaps.
struct RuleUse {
  NameRule rule;
  const char* folder;
  const char* suffix;
};
// Under Plain, the empty name and device names like CON are accepted. UserFile refuses the device
// names, and UserFileNonEmpty also refuses the empty name.
const RuleUse kPlain{NameRule::Plain, "datah", ".txt"};
const RuleUse kUserFile{NameRule::UserFile, "pals", ".pal"};
const RuleUse kNonEmpty{NameRule::UserFileNonEmpty, "bmps", ""};

TEST(NameInFolder, AcceptsPlainNamesAndRefusesEscapesByRule) {
  // CON, con.txt, LPT1 and com9.bmp are refused by both user-file rules, while console and COM0
  // pass all three. A suffix after the device name does not change that.
  const struct {
    const char* name;
    bool plain, userFile, nonEmpty;  // accepted under each rule
  } cases[] = {
      {"ok.bmp", true, true, true},       {"s-0", true, true, true},          {"", true, true, false},
      {"..", false, false, false},        {".", false, false, false},         {"a/b", false, false, false},
      {"a\\b", false, false, false},      {"c:x", false, false, false},       {"x*", false, false, false},
      {"what?", false, false, false},     {"a\"b", false, false, false},      {"a<b>c|d", false, false, false},
      {"tab\there", false, false, false}, {"line\nend", false, false, false}, {"CON", true, false, false},
      {"con.txt", true, false, false},    {"LPT1", true, false, false},       {"com9.bmp", true, false, false},
      {"console", true, true, true},      {"COM0", true, true, true},
  };
  for (const auto& c : cases) {
    const std::pair<RuleUse, bool> uses[] = {{kPlain, c.plain}, {kUserFile, c.userFile}, {kNonEmpty, c.nonEmpty}};
    for (const auto& [use, accepted] : uses) {
      const std::string name = c.name;
      SCOPED_TRACE("\"" + name + "\" in " + use.folder);
      if (!accepted) {
        EXPECT_THROW(nameInFolder(use.folder, name, use.suffix, use.rule, "read"), TarvexError);
        continue;
      }
      const QFileInfo path(QString::fromStdString(nameInFolder(use.folder, name, use.suffix, use.rule, "read")));
      // An accepted name must land directly in the folder under the current directory, with the
      // name plus suffix kept unchanged as the file name.
      EXPECT_EQ(path.absolutePath(), QDir::current().absoluteFilePath(use.folder));
      EXPECT_EQ(path.fileName().toStdString(), name + use.suffix);
    }
  }
  // The name is built from a char list because a string literal would end at the NUL. The embedded
  // NUL must be refused.
  const std::string withNul = {'a', '\0', 'b'};
  EXPECT_THROW(nameInFolder("datah", withNul, ".txt", NameRule::Plain, "loaded"), TarvexError);
}

TEST(NameInFolder, PrefixJoinsTheName) {
  // The prefix goes in front of the name and before the suffix, so an empty name gives
  // "macro-.txt". The prefix does not exempt the name from the escape check.
  const QFileInfo path(QString::fromStdString(nameInFolder("datah", "", ".txt", NameRule::Plain, "played", "macro-")));
  EXPECT_EQ(path.fileName(), "macro-.txt");
  EXPECT_THROW(nameInFolder("datah", "../x", ".txt", NameRule::Plain, "played", "macro-"), TarvexError);
}

TEST(NameInFolder, RefusalTellsTheUserWhatWasNotDone) {
  try {
    // The message quotes the name as given, names the folder with a trailing slash, lists the
    // refused characters and ends with the verb that was passed in.
    nameInFolder("bmps", "..\\x.bmp", "", NameRule::UserFileNonEmpty, "written");
    ADD_FAILURE() << "accepted";
  } catch (const TarvexError& e) {
    EXPECT_EQ(e.kind(), ErrorKind::Input);
    EXPECT_STREQ(e.what(),
                 "\"..\\x.bmp\" is not a file name inside bmps/: a name may not contain \\ / : * ? \" < > | or "
                 "control characters; nothing was written.");
  }
}

TEST(ShownPath, JoinsFolderAndNameWithASlash) { EXPECT_EQ(shownPath("datah", "s-0.txt"), "datah/s-0.txt"); }

}  // namespace
}  // namespace tarvex
