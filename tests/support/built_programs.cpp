#include "tests/support/built_programs.h"

#include <algorithm>
#include <cstdlib>

#include <windows.h>

namespace pelmora::testkit {
namespace {

std::string folderOf(const std::string& path) {
  return path.substr(0, path.rfind('\\'));
}

}  // namespace

std::string ownExePath() {
  std::string path(MAX_PATH, '\0');
  for (;;) {
    const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // A path that fills the buffer may have been cut short.
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

std::string builtProgram(const std::string& fileName) {
  return folderOf(ownExePath()) + "\\" + fileName;
}

std::string programUnderTest(const std::string& fileName) {
  const char* underTest = std::getenv("PELMORA_EXE_UNDER_TEST");
  if (!underTest || !*underTest) return builtProgram(fileName);
  // A Unix path: Wine's drive Z: is the Unix root.
  std::string exe = "Z:" + std::string(underTest);
  std::replace(exe.begin(), exe.end(), '/', '\\');
  return folderOf(exe) + "\\" + fileName;
}

std::string pelmoraExePath() {
  return programUnderTest("Pelmora.exe");
}

std::string pelmoraFolder() {
  return folderOf(pelmoraExePath());
}

}  // namespace pelmora::testkit
