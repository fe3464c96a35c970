#include "core/command_choice.h"

#include "core/messages.h"
#include "core/operations.h"
#include "core/text.h"

namespace pelmora {

std::optional<CommandChoice> readCommandChoice(Operations& ops) {
  std::string location = ops.getLocationText();
  // Only a file can be the launcher: the fallback message, a folder picked in the browse dialog
  // or a path that has gone would have both commands act on nothing, after the run command had
  // already ended the running launcher.
  if (isEmptyText(location) || !ops.isExistingFile(location)) {
    ops.showMessage(messages::invalidLocation, errorStyle, messages::errorTitle, WindowHandle{});
    return std::nullopt;
  }
  const std::int32_t index = ops.getSelectedRegionIndex();
  if (index == -1) {
    ops.showMessage(messages::invalidSelection, errorStyle, messages::errorTitle, WindowHandle{});
    return std::nullopt;
  }
  return CommandChoice{std::move(location), RegionCatalogue::find(index)};
}

}  // namespace pelmora
