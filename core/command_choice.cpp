#include "core/command_choice.h"

#include "core/operations.h"
#include "core/shell_link_name.h"
#include "core/text.h"
#include "res/texts.h"

namespace pelmora {

std::optional<std::string> readLauncherFile(Operations& ops) {
  const std::string location = ops.getLocationText();
  // A shortcut picked as the launcher (the browse dialog starts at the desktop, where the
  // launcher's own shortcut and this program's lie) stands for the file it leads to: started as
  // it is, it would hand its own arguments over beside the region's, and a shortcut written to it
  // would lead to a link, or to itself. A link to a link is no launcher.
  std::string launcher = namesShellLink(location) ? ops.shortcutTarget(location) : location;
  if (namesShellLink(launcher)) launcher.clear();
  // Only a file can be the launcher: the fallback message, a folder or a path that has gone
  // would have both commands act on nothing, after the run command had ended the running one.
  if (isEmptyText(launcher) || !ops.isExistingFile(launcher)) {
    ops.showMessage(TEXT_INVALID_LOCATION, errorStyle, TEXT_ERROR_TITLE, WindowHandle{});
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
    ops.showMessage(TEXT_INVALID_SELECTION, errorStyle, TEXT_ERROR_TITLE, WindowHandle{});
    return std::nullopt;
  }
  return CommandChoice{std::move(*launcher), *region};
}

}  // namespace pelmora
