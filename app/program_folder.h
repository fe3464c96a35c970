#pragma once
// The folder of the program's own exe, made the current directory at start.

#include <optional>
#include <string>
#include <string_view>

#include "win/double_byte_code_page.h"

namespace pelmora::app {

// Everything before the last backslash that is a character of its own (win::lastBackslash), without
// it; nothing when the path holds none.
std::optional<std::string> folderOfPath(std::string_view path, const win::DoubleByteCodePage& codePage);

// Makes the folder of this program's exe the current directory, so that a program that the shell
// starts with no directory of its own starts there. A failure changes nothing and is not reported.
void useProgramFolderAsCurrentDirectory();

}  // namespace pelmora::app
