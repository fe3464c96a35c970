// The stack protector's runtime (libssp) seeds the guard as the C runtime starts, unless it has been
// seeded already, through the legacy crypto provider (CryptAcquireContext), which loads rsaenh.dll,
// bcrypt.dll and crypt32.dll: under Wine that was 11 ms of every start, and 0.5 MB of memory.
// RtlGenRandom gives the same system random numbers without them.
#include "app/stack_guard_seed.h"

#include <windows.h>
#include <ntsecapi.h>

#include "win/system_library.h"

// The guard every protected function compares its stack with, owned by the protector's runtime.
extern "C" void* __stack_chk_guard;  // NOLINT(bugprone-reserved-identifier): the runtime's own name

namespace pelmora::app {

// Not protected itself: a protected function whose guard changes while it runs would fail its own
// check as it returns.
__attribute__((no_stack_protector)) void seedStackGuard() {
  // Looked up, not imported: advapi32 forwards it to cryptbase.dll, and the forwarder of an import
  // is followed as the exe loads, before its first code has restricted where DLLs come from.
  const auto random = win::systemFunction<decltype(RtlGenRandom)>("advapi32.dll", "SystemFunction036");
  void* seed = nullptr;
  // A guard of zero is the runtime's sign to seed it itself.
  if (random && random(&seed, sizeof seed) && seed) __stack_chk_guard = seed;
}

}  // namespace pelmora::app
