#pragma once

#include <string_view>

#include "win/double_byte_code_page.h"

namespace pelmora::win {

// Whether a process list entry's image name equals the wanted name, over the whole of both
// (nothing trimmed, no path stripped). Case-sensitive: the bytes must be identical. Otherwise only
// the ASCII letters fold among one-byte characters, and a two-byte character compares as one unit
// through the code page.
bool imageNamesEqual(std::string_view wanted, std::string_view listed, bool caseSensitive,
                     const DoubleByteCodePage& codePage);

}  // namespace pelmora::win
