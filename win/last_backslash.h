#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "win/double_byte_code_page.h"

namespace pelmora::win {

// Where the last backslash that stands as a character of its own is: the separator of the last
// part of a path. The text is read character by character as Windows reads an ANSI text: a lead
// byte of the code page takes the next byte with it unexamined, so a backslash that is the second
// byte of a character (common in code page 936) never counts; a byte that leads nothing (0x80 in
// code page 936) is a character of its own. A lead byte with no byte after it, or a zero, ends the
// text there. Nothing when there is no such backslash.
std::optional<std::size_t> lastBackslash(std::string_view text, const DoubleByteCodePage& codePage);

// The folder's path ending in a separator, for a file name to be joined straight onto it: a
// backslash is added unless the last character is one of its own already (a drive's root, the
// temporary folder). The last byte alone can't tell: in code page 936 a 0x5C may be the second
// byte of a character, after which a separator is still needed. The empty path stays empty.
std::string withTrailingBackslash(std::string path, const DoubleByteCodePage& codePage);

}  // namespace pelmora::win
