#include "tests/support/unix_links.h"

#include <initializer_list>

#include <windows.h>

#include "tests/support/ansi_text.h"
#include "tests/support/polling.h"
#include "win/unique_resource.h"

namespace pelmora::testkit {
namespace {

// Linux names files in UTF-8.
std::wstring wideFromUtf8(const std::string& text) {
  std::wstring wide(text.size() + 1, L'\0');
  const int written = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, wide.data(), static_cast<int>(wide.size()));
  wide.resize(written > 0 ? static_cast<std::size_t>(written) - 1 : 0);
  return wide;
}

// Wine's own call, not Windows': the Linux path of a Windows path, as UTF-16; empty when unknown.
std::wstring linuxPathOf(const std::string& windowsPath) {
  using WineGetUnixFileName = char*(CDECL*)(const wchar_t*);
  const FARPROC found = GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name");
  if (!found) return {};
  const auto wineGetUnixFileName = reinterpret_cast<WineGetUnixFileName>(reinterpret_cast<void (*)()>(found));
  char* linux = wineGetUnixFileName(wideFromAnsi(windowsPath).c_str());
  if (!linux) return {};
  std::wstring path = wideFromUtf8(linux);
  HeapFree(GetProcessHeap(), 0, linux);
  return path;
}

// Runs a Linux shell command on the paths (as $1, $2, ...) and waits until it has succeeded.
// Wine starts a Linux program when asked to, with its command line in UTF-8 as Linux names files,
// but does not follow it to its end: so the command makes a file of its own when it succeeds,
// which is waited for and removed.
bool runInLinux(const std::string& folder, const wchar_t* command, std::initializer_list<std::wstring> paths) {
  const std::string done = folder + "\\.pelmora-linux-done";
  std::wstring commandLine =
      L"sh -c \"" + std::wstring(command) + L" && : >\\\"$0\\\"\" \"" + linuxPathOf(folder) + L"/.pelmora-linux-done\"";
  for (const std::wstring& path : paths) commandLine += L" \"" + path + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(L"Z:\\bin\\sh", commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &started)) {
    return false;
  }
  const win::UniqueHandle process(started.hProcess);
  const win::UniqueHandle thread(started.hThread);
  return waitUntil([&] { return GetFileAttributesA(done.c_str()) != INVALID_FILE_ATTRIBUTES; }) &&
         DeleteFileA(done.c_str());
}

}  // namespace

PlantedLink::PlantedLink(const std::string& folder, const std::string& name, const std::string& target)
    : folder_(folder), name_(name) {
  const std::wstring linuxFolder = linuxPathOf(folder);
  planted_ = !linuxFolder.empty() && runInLinux(folder, L"ln -s -- \\\"$2\\\" \\\"$1\\\"",
                                                {linuxFolder + L"/" + wideFromAnsi(name), wideFromAnsi(target)});
}

bool PlantedLink::repoint(const std::string& target) {
  return runInLinux(folder_, L"ln -s -f -n -- \\\"$2\\\" \\\"$1\\\"",
                    {linuxPathOf(folder_) + L"/" + wideFromAnsi(name_), wideFromAnsi(target)});
}

PlantedLink::~PlantedLink() {
  runInLinux(folder_, L"rm -f -- \\\"$1\\\"", {linuxPathOf(folder_) + L"/" + wideFromAnsi(name_)});
}

}  // namespace pelmora::testkit
