#pragma once

#include <windows.h>

namespace pelmora::testkit {

// The ID of the parent of the process of that ID (the process it was started under), as the
// process list tells it; 0 when the list holds no such process.
DWORD parentProcessIdOf(DWORD processId);

}  // namespace pelmora::testkit
