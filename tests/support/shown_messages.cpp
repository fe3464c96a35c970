#include "tests/support/shown_messages.h"

#include "tests/support/expected_texts.h"

namespace pelmora {

void PrintTo(WindowHandle window, std::ostream* out) {
  *out << "window " << window.value;
}

}  // namespace pelmora

namespace pelmora::testkit {
namespace {

::testing::Matcher<const ShownMessage&> showed(const std::string& text, std::uint32_t style, const std::string& title,
                                               WindowHandle owner) {
  using ::testing::Field;
  return ::testing::AllOf(Field("text", &ShownMessage::text, text), Field("style", &ShownMessage::style, style),
                          Field("title", &ShownMessage::title, title), Field("owner", &ShownMessage::owner, owner));
}

}  // namespace

void PrintTo(const ShownMessage& message, std::ostream* out) {
  *out << "{\"" << message.text << "\", style 0x" << std::hex << message.style << std::dec << ", \"" << message.title
       << "\", owned by ";
  PrintTo(message.owner, out);
  *out << "}";
}

::testing::Matcher<const ShownMessage&> ShowedError(const std::string& text) {
  return showed(text, errorStyle, texts::kErrorTitle, WindowHandle{});
}

::testing::Matcher<const ShownMessage&> ShowedNotice(const std::string& text) {
  return showed(text, noticeStyle, texts::kNoticeTitle, WindowHandle{});
}

::testing::Matcher<const ShownMessage&> AskedQuestion(const std::string& text, WindowHandle owner) {
  return showed(text, questionStyle, texts::kNoticeTitle, owner);
}

}  // namespace pelmora::testkit
