#pragma once

#include <string>
#include <string_view>

namespace pelmora::win {

// Puts a file holding exactly these bytes at the path itself. Whatever the name held is replaced
// as a name: a link there (to a file elsewhere, to nothing, or a second name of another file) is
// replaced by the new file, and nothing is ever written where it leads. The bytes go into a new
// file beside it first, which is then renamed over the name. True when the file is at its name;
// on failure nothing new remains and the name holds what it held.
bool replaceFileAt(const std::string& path, std::string_view bytes);

}  // namespace pelmora::win
