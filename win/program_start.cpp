#include "win/program_start.h"

#include <optional>
#include <vector>

#include "win/sized_text.h"
#include "win/unique_resource.h"

namespace pelmora::win {
namespace {

// The current directory, to be handed over by name: the started program's must not depend on
// where Windows takes it from when another process is the parent. Empty when it can't be read.
std::string currentDirectory() {
  return textOfAskedSize([](char* buffer, DWORD size) { return GetCurrentDirectoryA(size, buffer); });
}

// The list of one attribute that makes the process the new program's parent, for as long as the
// start needs it. Empty when it can't be made.
class ParentAttribute {
 public:
  explicit ParentAttribute(HANDLE parent) : parent_(parent) {
    SIZE_T size = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    if (size == 0) return;
    memory_.resize(size);
    auto* list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(memory_.data());
    if (!InitializeProcThreadAttributeList(list, 1, 0, &size)) return;
    list_.reset(list);
    if (!UpdateProcThreadAttribute(list, 0, PROC_THREAD_ATTRIBUTE_PARENT_PROCESS, &parent_, sizeof parent_, nullptr,
                                   nullptr)) {
      list_.reset();
    }
  }

  // The list holds the handle's address.
  ParentAttribute(const ParentAttribute&) = delete;
  ParentAttribute& operator=(const ParentAttribute&) = delete;

  LPPROC_THREAD_ATTRIBUTE_LIST get() const { return list_.get(); }

 private:
  HANDLE parent_;
  std::vector<unsigned char> memory_;
  UniqueAttributeList list_;
};

// The debug privilege switched on in this process's token for as long as it lives, and back to how
// it was after. An administrator's token holds it, switched off.
class DebugPrivilege {
 public:
  DebugPrivilege() {
    TOKEN_PRIVILEGES wanted{};
    wanted.PrivilegeCount = 1;
    wanted.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    DWORD size = 0;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, token_.put()) ||
        !LookupPrivilegeValueA(nullptr, SE_DEBUG_NAME, &wanted.Privileges[0].Luid) ||
        !AdjustTokenPrivileges(token_.get(), FALSE, &wanted, sizeof before_, &before_, &size)) {
      token_.reset();
    }
  }
  ~DebugPrivilege() {
    if (token_) AdjustTokenPrivileges(token_.get(), FALSE, &before_, 0, nullptr, nullptr);
  }
  DebugPrivilege(const DebugPrivilege&) = delete;
  DebugPrivilege& operator=(const DebugPrivilege&) = delete;

 private:
  UniqueHandle token_;
  TOKEN_PRIVILEGES before_{};  // what the change replaced; no privilege when it changed nothing
};

// The shell's process, opened to be a new process's parent. Its DACL is not the word on that: it is
// the user's own process, whose DACL any program of the user can change to keep this program out,
// and one of another account (the administrator whose password was typed over the user's shoulder
// runs this program) grants administrators nothing. Either would leave the launcher to start with
// this program's administrator token. The debug privilege opens a process whatever its DACL says;
// it is on for this one call.
UniqueHandle openShellProcess(DWORD processId) {
  const DebugPrivilege debug;
  return UniqueHandle(OpenProcess(PROCESS_CREATE_PROCESS, FALSE, processId));
}

}  // namespace

DWORD ShellLookup::shellProcessId() const {
  DWORD processId = 0;
  if (const HWND shell = GetShellWindow()) GetWindowThreadProcessId(shell, &processId);
  return processId;
}

bool startProgram(const std::string& file, const std::string& arguments, const ShellLookup& shell) {
  // This program runs elevated. The launcher it started would run elevated too, and every game it
  // starts in turn: whatever the location names would run with the administrator's rights, and a
  // game running elevated takes no input from the user's other programs (push-to-talk, overlays).
  // Made a child of the shell's process, it takes that process's token, the user's own, as when
  // the user starts it from a desktop shortcut. (It takes that process's job too.) Without a shell
  // window (no Explorer), it starts as a child of this process, as any program started from here.
  const DWORD shellProcessId = shell.shellProcessId();
  const UniqueHandle shellProcess = shellProcessId ? openShellProcess(shellProcessId) : UniqueHandle();
  std::optional<ParentAttribute> parent;
  if (shellProcess) parent.emplace(shellProcess.get());

  STARTUPINFOEXA startup{};
  startup.StartupInfo.cb = sizeof startup.StartupInfo;
  startup.StartupInfo.dwFlags = STARTF_USESHOWWINDOW;
  startup.StartupInfo.wShowWindow = SW_SHOWNORMAL;
  DWORD flags = 0;
  if (parent && parent->get()) {
    startup.StartupInfo.cb = sizeof startup;
    startup.lpAttributeList = parent->get();
    flags = EXTENDED_STARTUPINFO_PRESENT;
  }
  const std::string directory = currentDirectory();
  PROCESS_INFORMATION started{};
  // The shell would look the file's type up in the registry's merged class view, where the user's
  // own classes (HKCU\Software\Classes, writable without elevation) can name another command to
  // run in its place; the loader starts the file as a program, whatever any class says.
  // The first word of a command line is the program's own path, quoted for the spaces it may hold;
  // CreateProcessA may write into the line, so it gets a copy.
  std::string commandLine = "\"" + file + "\" " + arguments;
  if (!CreateProcessA(file.c_str(), commandLine.data(), nullptr, nullptr, FALSE, flags, nullptr,
                      directory.empty() ? nullptr : directory.c_str(), &startup.StartupInfo, &started)) {
    return false;
  }
  const UniqueHandle process(started.hProcess);
  const UniqueHandle thread(started.hThread);
  return true;
}

}  // namespace pelmora::win
