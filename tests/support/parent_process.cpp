#include "tests/support/parent_process.h"

#include <tlhelp32.h>

#include "win/unique_resource.h"

namespace pelmora::testkit {

DWORD parentProcessIdOf(DWORD processId) {
  const win::UniqueFileHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = snapshot && Process32First(snapshot.get(), &entry); more;
       more = Process32Next(snapshot.get(), &entry)) {
    if (entry.th32ProcessID == processId) return entry.th32ParentProcessID;
  }
  return 0;
}

}  // namespace pelmora::testkit
