#include "core/command_choice.h"

#include "core/boxes.h"
#include "core/operations.h"
#include "core/shell_link_name.h"
#include "res/texts.h"

namespace pelmora {

bool isFullyQualifiedPath(std::string_view path) {
  const auto isAsciiLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  if (path.size() >= 3 && isAsciiLetter(path[0]) && path[1] == ':' && path[2] == '\\') return true;
  // "\\server\share\": the backslashes are found byte by byte, though in code page 936 a backslash
  // byte can be the second half of a character. That can only move where the server or the share
  // seems to end: a path that begins with two backslashes is never looked up from a current folder
  // whatever follows, so a misread can refuse an odd name but never take a relative path.
  if (!path.starts_with("\\\\")) return false;
  const std::size_t serverEnd = path.find('\\', 2);
  if (serverEnd == std::string_view::npos || serverEnd == 2) return false;
  const std::size_t shareEnd = path.find('\\', serverEnd + 1);
  return shareEnd != std::string_view::npos && shareEnd > serverEnd + 1;
}

bool namesQualifiedFile(Operations& ops, const std::string& path) {
  // This program runs elevated, and its current folder is its own, which any program of the user
  // can write (a Downloads folder): a relative name there (the fallback message among them) would
  // have it start, or point a shortcut at, whatever that program put there.
  return isFullyQualifiedPath(path) && ops.isExistingFile(path);
}

std::optional<std::string> readLauncherFile(Operations& ops) {
  const std::string location = ops.getLocationText();
  // A shortcut picked as the launcher (the browse dialog starts at the desktop, where the
  // launcher's own shortcut and this program's lie) stands for the file it leads to: started as
  // it is, it would hand its own arguments over beside the region's, and a shortcut written to it
  // would lead to a link, or to itself. A link to a link is no launcher, and a link is read only
  // from where the location says, never from the current folder.
  std::string launcher = location;
  if (namesShellLink(location)) launcher = isFullyQualifiedPath(location) ? ops.shortcutTarget(location) : "";
  if (namesShellLink(launcher)) launcher.clear();
  // Only a file can be the launcher: the fallback message, a folder or a path that has gone
  // would have both commands act on nothing, after the run command had ended the running one.
  if (!namesQualifiedFile(ops, launcher)) {
    showError(ops, TEXT_INVALID_LOCATION);
    return std::nullopt;
  }
  return launcher;
}

std::optional<CommandChoice> readCommandChoice(Operations& ops) {
  std::optional<std::string> launcher = readLauncherFile(ops);
  if (!launcher) return std::nullopt;
  // -1 while nothing is selected; the list holds no other item than the catalogue's.
  const ServerRegion* region = RegionCatalogue::find(ops.getSelectedRegionIndex());
  if (!region) {
    showError(ops, TEXT_INVALID_SELECTION);
    return std::nullopt;
  }
  return CommandChoice{std::move(*launcher), *region};
}

}  // namespace pelmora
