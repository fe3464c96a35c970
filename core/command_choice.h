#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/region_catalogue.h"

namespace pelmora {

class Operations;

// What both commands act on: the launcher file and the region.
struct CommandChoice {
  std::string launcher;
  const ServerRegion& region;
};

// Whether the path is fully qualified: a drive letter, a colon and a backslash ("C:\..."), or a UNC
// path ("\\server\share\..."). Windows looks any other path up from something that every program of
// the user can set: the current folder, or a drive's current folder.
bool isFullyQualifiedPath(std::string_view path);

// Whether the path can stand for the launcher: fully qualified, and naming an existing file.
bool namesQualifiedFile(Operations& ops, const std::string& path);

// The launcher file that the location names: the location itself, or the file that a shell link
// there leads to (the link's own arguments are not used). Nothing when that is no existing file at
// a fully qualified path, after telling the user so.
std::optional<std::string> readLauncherFile(Operations& ops);

// The launcher file and the region, when the location names an existing file (readLauncherFile)
// and the selection is a region of the catalogue. Otherwise tells the user which is wrong (the
// location first) and yields nothing.
std::optional<CommandChoice> readCommandChoice(Operations& ops);

}  // namespace pelmora
