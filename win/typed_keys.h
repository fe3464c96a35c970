#pragma once

namespace pelmora::win {

// Removes every keyboard message waiting in this thread's queue, typed but not yet handled.
void discardTypedKeys();

}  // namespace pelmora::win
