#pragma once

#include <string>

#include <windows.h>

namespace pelmora::win {

// Where the started program's parent is found: the process of the desktop's shell window
// (GetShellWindow), whose rights are the user's own. A test gives a lookup of its own.
class ShellLookup {
 public:
  virtual ~ShellLookup() = default;
  // The ID of the process that owns the shell window; 0 when there is no shell window.
  virtual DWORD shellProcessId() const;
};

// Starts the program file itself, shown normally, in this process's current directory, with the
// command line "file" arguments: the program sees exactly those arguments. No handle is handed
// down. Its parent is the shell's process, whose token (and job) it takes, as a program started
// from the desktop does; where there is no shell window, or its process can't be opened for
// this, it is this process, as for any program it starts. True when the program started; it does
// not wait for it.
bool startProgram(const std::string& file, const std::string& arguments, const ShellLookup& shell = ShellLookup());

}  // namespace pelmora::win
