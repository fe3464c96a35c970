#pragma once
// Texts as the program speaks them: bytes in the ANSI code page (936 under the tests' locale).

#include <string>
#include <string_view>

namespace pelmora::testkit {

std::string ansiFromWide(std::wstring_view text);
std::wstring wideFromAnsi(std::string_view text);

}  // namespace pelmora::testkit
