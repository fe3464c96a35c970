#include "core/boxes.h"
#include "core/command_choice.h"
#include "core/handlers.h"
#include "core/launcher_location.h"
#include "core/operations.h"
#include "res/texts.h"

namespace pelmora {
namespace {

constexpr char kRegistryValuePath[] =
    "SOFTWARE\\WOW6432Node\\Blizzard Entertainment\\Battle.net\\Capabilities\\ApplicationIcon";

}  // namespace

void onMainWindowCreated(Operations& ops) {
  const std::string value = ops.readRegistryText(localMachineRootCode, kRegistryValuePath, TEXT_REGISTRY_FALLBACK);
  ops.setLocationText(launcherLocationFromRegistryText(value));
}

void onLocateLauncher(Operations& ops) {
  const std::optional<std::string> path = ops.browseForFile(TEXT_BROWSE_TITLE, true);
  // Cancelling, or an item without a file-system path, leaves the location as it was.
  if (!path) return;
  // A folder (Enter on a row meant to open it picks it), a path too long for the ANSI calls or
  // one that can't be read whole would replace a working location with one that both commands
  // refuse, or with another file: it is refused now, by the commands' own rule, and the location
  // stays.
  if (!namesQualifiedFile(ops, *path)) {
    showError(ops, TEXT_INVALID_LOCATION);
    return;
  }
  ops.setLocationText(*path);
}

}  // namespace pelmora
