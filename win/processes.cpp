#include "win/processes.h"

#include <algorithm>

#include <windows.h>
#include <tlhelp32.h>

#include "core/text.h"
#include "win/ansi_code_page.h"
#include "win/image_name.h"
#include "win/unique_resource.h"

namespace pelmora::win {
namespace {

// The ANSI record that Process32First and Process32Next fill: 296 bytes in the 32-bit exe; the
// 64-bit twin has a pointer-wide heap ID, hence its own size. dwSize must be this build's.
static_assert(sizeof(PROCESSENTRY32) == (sizeof(void*) == 4 ? 296 : 304));

// Whether a name runs is asked of a snapshot of everything (heaps, processes, threads, modules), as
// this lookup always has, though only its process list is read: the flags are kept so that the
// lookup costs and fails as it did (takeSnapshot). The IDs come from a snapshot of the processes
// alone.
constexpr DWORD kSnapshotForRunning = TH32CS_SNAPALL;
constexpr DWORD kSnapshotForIds = TH32CS_SNAPPROCESS;

// A snapshot that lists modules fails with ERROR_BAD_LENGTH while a process is loading or
// unloading one; trying again soon succeeds. Bounded, so that a failure that lasts still ends as
// "no snapshot".
constexpr int kSnapshotAttempts = 5;

UniqueFileHandle takeSnapshot(DWORD flags) {
  for (int attempt = 1;; ++attempt) {
    UniqueFileHandle snapshot(CreateToolhelp32Snapshot(flags, 0));
    if (snapshot || GetLastError() != ERROR_BAD_LENGTH || attempt == kSnapshotAttempts) return snapshot;
  }
}

// Whether the process runs in this process's own session (see processes.h).
bool isInOwnSession(ProcessId processId, const SessionLookup& sessions) {
  const std::optional<std::uint32_t> own = sessions.sessionOf(GetCurrentProcessId());
  if (!own) return true;
  return sessions.sessionOf(processId) == own;
}

// Walks a fresh snapshot in its own order and hands the ID of each entry of that image name in
// this session to visit, until visit returns false. Nothing is visited when no snapshot can be
// taken.
template <typename Visit>
void forEachOwnProcessNamed(DWORD snapshotFlags, const std::string& imageName, bool caseSensitive,
                            const SessionLookup& sessions, Visit visit) {
  const UniqueFileHandle snapshot = takeSnapshot(snapshotFlags);
  if (!snapshot) return;
  const AnsiCodePage codePage;
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof(entry);
  for (BOOL more = Process32First(snapshot.get(), &entry); more; more = Process32Next(snapshot.get(), &entry)) {
    const std::string listed = textFromBytes(entry.szExeFile, sizeof(entry.szExeFile));
    if (!imageNamesEqual(imageName, listed, caseSensitive, codePage)) continue;
    if (isInOwnSession(entry.th32ProcessID, sessions) && !visit(entry.th32ProcessID)) return;
  }
}

}  // namespace

std::optional<std::uint32_t> SessionLookup::sessionOf(ProcessId processId) const {
  DWORD session = 0;
  if (!ProcessIdToSessionId(processId, &session)) return std::nullopt;
  return session;
}

bool isProcessRunning(const std::string& imageName, bool caseSensitive, const SessionLookup& sessions) {
  bool running = false;
  forEachOwnProcessNamed(kSnapshotForRunning, imageName, caseSensitive, sessions, [&](ProcessId) {
    running = true;
    return false;
  });
  return running;
}

std::vector<ProcessId> findProcessIds(const std::string& imageName, bool caseSensitive, const SessionLookup& sessions) {
  std::vector<ProcessId> ids;
  forEachOwnProcessNamed(kSnapshotForIds, imageName, caseSensitive, sessions, [&](ProcessId id) {
    ids.push_back(id);
    return true;
  });
  return ids;
}

UniqueHandle terminateProcessById(ProcessId processId, const SessionLookup& sessions) {
  if (!isInOwnSession(processId, sessions)) return UniqueHandle();
  // The rights to end the process and to wait for its end, as the caller goes on to do both.
  UniqueHandle process(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, processId));
  // A process that has ended already is not ended again: Wine would accept that request too, and
  // report success for a process that was gone.
  if (!process || WaitForSingleObject(process.get(), 0) != WAIT_TIMEOUT || !TerminateProcess(process.get(), 0)) {
    return UniqueHandle();
  }
  return process;
}

bool waitForProcessesToEnd(std::span<const UniqueHandle> processes, std::int32_t timeoutMilliseconds) {
  const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(std::max(timeoutMilliseconds, 0));
  bool allEnded = true;
  for (const UniqueHandle& process : processes) {
    const ULONGLONG now = GetTickCount64();
    const DWORD remaining = now < deadline ? static_cast<DWORD>(deadline - now) : 0;
    if (WaitForSingleObject(process.get(), remaining) != WAIT_OBJECT_0) allEnded = false;
  }
  return allEnded;
}

bool endProcesses(const std::vector<ProcessId>& processIds, std::int32_t waitMilliseconds,
                  const SessionLookup& sessions) {
  std::vector<UniqueHandle> ending;
  for (const ProcessId id : processIds) {
    if (UniqueHandle process = terminateProcessById(id, sessions)) ending.push_back(std::move(process));
  }
  return waitForProcessesToEnd(ending, waitMilliseconds);
}

}  // namespace pelmora::win
