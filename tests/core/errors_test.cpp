/*
 * Checks how runHandler reports an action's outcome. A normal return gives true and sends nothing
 * to the sink. A fail() error or any other exception gives false and sends exactly one message.
 */
#include "core/errors.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace tarvex {
namespace {

TEST(RunHandler, HandsEveryFailureToTheSinkAndNothingElse) {
  std::vector<std::string> shown;
  const MessageSink sink = [&](const std::string& text) { shown.push_back(text); };

  bool ran = false;
  EXPECT_TRUE(runHandler([&] { ran = true; }, sink));
  EXPECT_TRUE(ran);
  EXPECT_TRUE(shown.empty());

  EXPECT_FALSE(runHandler([] { fail(ErrorKind::Range, "Plane 0 is outside 1..8000."); }, sink));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], "Plane 0 is outside 1..8000.");

  // An exception that is not a TarvexError still reaches the sink. It is wrapped with an
  // internal-error prefix and a note that the action was stopped.
  EXPECT_FALSE(runHandler([] { throw std::out_of_range("no control named xyz"); }, sink));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1], "Internal error: no control named xyz; the action was stopped.");
}

}  // namespace
}  // namespace tarvex
