#pragma once

#include <string>

namespace pelmora::win {

// Starts the program file itself, shown normally, in this process's current directory, with the
// command line "file" arguments: the program sees exactly those arguments. No handle is handed
// down. True when the program started; it does not wait for it.
bool startProgram(const std::string& file, const std::string& arguments);

}  // namespace pelmora::win
