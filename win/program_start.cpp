#include "win/program_start.h"

#include <windows.h>

#include "win/unique_resource.h"

namespace pelmora::win {

bool startProgram(const std::string& file, const std::string& arguments) {
  // This program runs elevated. The shell would look the file's type up in the registry's merged
  // class view, where the user's own classes (HKCU\Software\Classes, writable without elevation)
  // can name another command to run in its place; the loader starts the file as a program,
  // whatever any class says.
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION started{};
  // The first word of a command line is the program's own path, quoted for the spaces it may hold;
  // CreateProcessA may write into the line, so it gets a copy.
  std::string commandLine = "\"" + file + "\" " + arguments;
  if (!CreateProcessA(file.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &started)) {
    return false;
  }
  const UniqueHandle process(started.hProcess);
  const UniqueHandle thread(started.hThread);
  return true;
}

}  // namespace pelmora::win
