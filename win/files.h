#pragma once

#include <string>

namespace pelmora::win {

// Whether the path names an existing file, not a folder. False also when Windows can't look the
// path up: a relative or empty path is looked up from the current directory, and a path longer
// than the ANSI calls take (MAX_PATH) is never found.
bool isExistingFile(const std::string& path);

}  // namespace pelmora::win
