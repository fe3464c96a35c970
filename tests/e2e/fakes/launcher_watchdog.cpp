// Stands in for a watchdog that keeps the launcher running: it starts the program named on its
// command line and starts it again whenever it ends. Bounded, so that a test that goes wrong
// leaves nothing behind for long: at most 20 restarts, and none after a minute.

#include <string>

#include <windows.h>

#include "win/unique_resource.h"

namespace {

constexpr int kMostRestarts = 20;
constexpr ULONGLONG kLifetimeMilliseconds = 60'000;

pelmora::win::UniqueHandle start(const std::string& program) {
  std::string commandLine = "\"" + program + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION created{};
  if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &created)) {
    return {};
  }
  CloseHandle(created.hThread);
  return pelmora::win::UniqueHandle(created.hProcess);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  if (__argc != 2) return 2;
  const std::string program = __argv[1];
  const ULONGLONG end = GetTickCount64() + kLifetimeMilliseconds;
  for (int starts = 0; starts <= kMostRestarts; ++starts) {
    const pelmora::win::UniqueHandle launcher = start(program);
    if (!launcher) return 1;
    const ULONGLONG now = GetTickCount64();
    if (now >= end || WaitForSingleObject(launcher.get(), static_cast<DWORD>(end - now)) != WAIT_OBJECT_0) return 0;
  }
  return 0;
}
