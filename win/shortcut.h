#pragma once

#include <optional>
#include <string>

namespace pelmora::win {

// The path that the shell link file leads to, as the link holds it; empty when the file can't be
// read as a link or leads to no file-system path. Needs OLE initialised on the calling thread.
std::string shortcutTarget(const std::string& path);

// Writes a shell link: target, show command SW_SHOW, and the description, arguments and working
// directory that are given (an empty text sets an empty property; a left-out one sets nothing).
// The name gets ".lnk" unless it ends in it; whatever is at that name is replaced, and a link there
// is replaced too, never written through (replaceFileAt). Needs OLE initialised on the calling
// thread. True when the file is at its name; false, with nothing written, when the link object
// refuses the target path or the file can't be put there.
bool createShortcutFile(const std::string& fileName, const std::string& targetPath,
                        const std::optional<std::string>& description, const std::optional<std::string>& arguments,
                        const std::optional<std::string>& workingDirectory);

}  // namespace pelmora::win
