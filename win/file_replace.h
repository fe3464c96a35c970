#pragma once

#include <string>
#include <string_view>

#include <windows.h>

#include "win/user_access.h"

namespace pelmora::win {

// What a replacement asks of the system where a test needs another answer, and the moments at
// which a test can act on the folder meanwhile. The program uses it as it is.
class ReplaceSteps {
 public:
  enum class Moment { folderOpened, beforeRename, beforeCleanUp };

  virtual ~ReplaceSteps() = default;
  // Whether the user could add a file to the open folder themselves (userAccessToAddFile).
  virtual UserAccess userAccessToAddFile(HANDLE folder) const;
  // Nothing, in the program.
  virtual void reached(Moment moment) const;
};

// Puts a file holding exactly these bytes at the path itself, in the folder that the path's folder
// part leads to when the call opens it, and only if the user could add a file there with their
// own rights. Whatever the name held is replaced as a name: a link there (to a file elsewhere, to
// nothing, or a second name of another file) is replaced by the new file, and nothing is ever
// written where it leads. The bytes go into a new hidden file of that folder first, which is then
// renamed over the name. True when the file is at its name; on failure nothing new remains and the
// name holds what it held.
bool replaceFileAt(const std::string& path, std::string_view bytes, const ReplaceSteps& steps = ReplaceSteps());

}  // namespace pelmora::win
