#pragma once

#include <optional>
#include <string>

#include "core/region_catalogue.h"

namespace pelmora {

class Operations;

// What both commands act on: the launcher file and the region.
struct CommandChoice {
  std::string launcher;
  const ServerRegion& region;
};

// The launcher file that the location names: the location itself, or the file that a shell link
// there leads to (the link's own arguments are not used). Nothing when that is no existing file,
// after telling the user so.
std::optional<std::string> readLauncherFile(Operations& ops);

// The launcher file and the region, when the location names an existing file (readLauncherFile)
// and the selection is a region of the catalogue. Otherwise tells the user which is wrong (the
// location first) and yields nothing.
std::optional<CommandChoice> readCommandChoice(Operations& ops);

}  // namespace pelmora
