#pragma once
// Finding running programs by image name, and ending them: the caller's own, in its own Windows
// session.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/operations.h"
#include "win/unique_resource.h"

namespace pelmora::win {

// The Windows session a process runs in, as Windows tells it; nothing when it can't. A test gives
// the services a lookup of its own.
class SessionLookup {
 public:
  virtual ~SessionLookup() = default;
  virtual std::optional<std::uint32_t> sessionOf(ProcessId processId) const;
};

// The process list holds every session's processes: on a PC shared through fast user switching,
// another user's launcher runs in their session. It is not the one this user's new start hands
// over to, and not this user's to end (nor to be asked about). So the services count, find and end
// only processes of this process's own session; one whose session can't be read is not counted.
// (When this process's own session can't be read, every process counts, as it would on a PC
// without sessions.)

// Whether the process list holds an entry of that image name; false also when it can't be read.
bool isProcessRunning(const std::string& imageName, bool caseSensitive,
                      const SessionLookup& sessions = SessionLookup());
// Every process of that image name, in the order the process list gives them.
std::vector<ProcessId> findProcessIds(const std::string& imageName, bool caseSensitive,
                                      const SessionLookup& sessions = SessionLookup());
// Asks Windows to end the running process with exit code 0. Yields the process's handle, to wait
// on for its end; none for ID 0, for a process that has already ended, for one of another session
// and for one that can't be ended. Does not wait: termination only starts a process's end.
UniqueHandle terminateProcessById(ProcessId processId, const SessionLookup& sessions = SessionLookup());
// Waits until every one of the processes has ended, at most the given time in all; true when all
// have.
bool waitForProcessesToEnd(std::span<const UniqueHandle> processes, std::int32_t timeoutMilliseconds);
// Ends every listed process that still runs (terminateProcessById), then waits on the handles that
// ended them until each one is gone, at most the given time in all. Waiting on those handles, not
// on the IDs again, keeps to the processes ended: an ID is free for a new process once its
// process is gone. True when every process it ended is gone.
bool endProcesses(const std::vector<ProcessId>& processIds, std::int32_t waitMilliseconds,
                  const SessionLookup& sessions = SessionLookup());

}  // namespace pelmora::win
