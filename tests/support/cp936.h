#pragma once
// Texts in code page 936, the bytes the program holds and Windows' ANSI calls take, from UTF-8
// literals. The tests write the program's texts out again (expected_texts.h) and convert them
// with the system's converter (iconv, or Windows itself), not with the build's table, so that a
// slip in the table shows.

#include <string>
#include <string_view>

namespace pelmora::testkit {

// The code page 936 bytes of a UTF-8 text. Aborts the test program when the text is not valid
// UTF-8 or code page 936 can't hold it: a test must not compare against a guess.
std::string cp936(std::string_view utf8);

}  // namespace pelmora::testkit
