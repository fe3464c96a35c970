#include "core/boxes.h"
#include "core/command_choice.h"
#include "core/handlers.h"
#include "core/operations.h"
#include "core/text.h"
#include "res/texts.h"

namespace pelmora {
namespace {

// A short pause before saying how it went, as after a start in the run command; the window neither
// paints nor reacts meanwhile, so it stays short. The desktop learns of a new file from the file
// system's change notification and draws its icon a moment later: when the box says the shortcut
// is done, the user can already see it there.
constexpr std::int32_t kPauseMilliseconds = 100;

}  // namespace

void onCreateDesktopShortcut(Operations& ops) {
  const std::optional<CommandChoice> choice = readCommandChoice(ops);
  if (!choice) return;

  const ServerRegion& region = choice->region;
  const std::string desktop = ops.specialFolderPath(desktopFolderCode);
  // Without a desktop folder the bare name would be saved into the current directory, out of the
  // user's sight.
  const bool written =
      !isEmptyText(desktop) && ops.createShortcutFile(joinTexts(desktop, region.shortcutName), choice->launcher,
                                                      region.shortcutDescription, region.launchSwitch, std::nullopt);
  ops.delayMilliseconds(kPauseMilliseconds);
  if (written) {
    showNotice(ops, TEXT_SHORTCUT_DONE);
  } else {
    showError(ops, TEXT_SHORTCUT_FAILED);
  }
}

}  // namespace pelmora
