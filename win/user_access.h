#pragma once

#include <windows.h>

namespace pelmora::win {

// What the user's own rights allow, as far as this process can tell.
enum class UserAccess { allowed, refused, unknown };

// Whether the user, with their own token rather than this elevated process's, could add a file to
// the open folder (FILE_ADD_FILE against the folder's security descriptor, its integrity label
// included). The handle needs READ_CONTROL. Where this process's token is the user's own already
// (not elevated, or no split token: UAC off, the built-in Administrator), the answer is allowed.
UserAccess userAccessToAddFile(HANDLE folder);

}  // namespace pelmora::win
