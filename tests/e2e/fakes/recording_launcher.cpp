// Stands in for the launcher that the program starts: it writes down how it was started, next to
// itself, and ends. The record "<own path>.record" holds the current directory on its first line,
// its own process ID and that of the process it was started under on the second, then each
// argument after the program's own name on a line of its own.

#include <cstdlib>
#include <string>

#include <windows.h>

#include "tests/support/built_programs.h"
#include "tests/support/files.h"
#include "tests/support/parent_process.h"

namespace {

std::string currentDirectory() {
  const DWORD size = GetCurrentDirectoryA(0, nullptr);
  std::string directory(size, '\0');
  directory.resize(GetCurrentDirectoryA(size, directory.data()));
  return directory;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  const DWORD self = GetCurrentProcessId();
  std::string record = currentDirectory() + "\n" + std::to_string(self) + " " +
                       std::to_string(pelmora::testkit::parentProcessIdOf(self)) + "\n";
  for (int i = 1; i < __argc; ++i) record += std::string(__argv[i]) + "\n";

  // Written aside and renamed, so that a reader never meets half a record.
  const std::string path = pelmora::testkit::ownExePath() + ".record";
  const std::string partial = path + ".partial";
  if (!pelmora::testkit::writeFile(partial, record)) return 1;
  return MoveFileExA(partial.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
