#pragma once
// The boxes a handler showed, as the recording stand-in wrote them down: one matcher for each kind
// of box the program shows.

#include <ostream>
#include <string>

#include <gmock/gmock.h>

#include "tests/support/recording_operations.h"

namespace pelmora {
void PrintTo(WindowHandle window, std::ostream* out);
}  // namespace pelmora

namespace pelmora::testkit {

void PrintTo(const ShownMessage& message, std::ostream* out);

// An error: that text, title "错误", the exclamation icon with an OK button, no owner.
::testing::Matcher<const ShownMessage&> ShowedError(const std::string& text);
// A notice: that text, title "提示", the information icon with an OK button, no owner.
::testing::Matcher<const ShownMessage&> ShowedNotice(const std::string& text);
// A question: that text, title "提示", the question icon with Yes and No, owned by that window.
::testing::Matcher<const ShownMessage&> AskedQuestion(const std::string& text, WindowHandle owner);

}  // namespace pelmora::testkit
