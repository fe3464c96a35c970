#include <vector>

#include "core/boxes.h"
#include "core/command_choice.h"
#include "core/handlers.h"
#include "core/operations.h"
#include "res/texts.h"

namespace pelmora {
namespace {

// The launcher runs under either image name; it reads its region only when it starts.
constexpr const char* kLauncherImageNames[] = {"Battle.net Launcher.exe", "Battle.net.exe"};
// How long to wait for the ended launcher processes to be gone. Termination only starts a
// process's end; the system then closes its handles and windows, which takes milliseconds, longer
// for a big process on a busy machine. The window neither paints nor reacts while we wait, so the
// wait is bounded: a process still there after three seconds is held by something we can't undo (a
// debugger, a driver finishing its I/O), and the look that follows reports it, so the user is asked
// to close it by hand.
constexpr std::int32_t kEndWaitMilliseconds = 3000;
// A short pause, taken twice; the window neither paints nor reacts meanwhile, so it stays short.
// After the end: a launcher that something restarts at once (its updater, a watchdog) has
// reappeared by then, and the look that follows sees it. After the start: the shell may finish
// starting the launcher on a thread of its own in this process (a handler it activates, a DDE
// conversation), and the program ends right after; the pause lets that thread finish its work.
constexpr std::int32_t kPauseMilliseconds = 100;

bool launcherIsRunning(Operations& ops) {
  for (const char* name : kLauncherImageNames) {
    if (ops.isProcessRunning(name, false)) return true;
  }
  return false;
}

// A launcher may run several processes of one name: all of them must go, or the new start with
// its region switch would only hand over to the old instance. True when none runs afterwards.
bool endRunningLauncher(Operations& ops) {
  std::vector<ProcessId> running;
  for (const char* name : kLauncherImageNames) {
    const std::vector<ProcessId> ids = ops.findProcessIds(name, false);
    running.insert(running.end(), ids.begin(), ids.end());
  }
  if (!running.empty()) ops.endProcesses(running, kEndWaitMilliseconds);
  ops.delayMilliseconds(kPauseMilliseconds);
  // Asked afresh rather than trusted from the terminations: a process that refused to end, or
  // one that was started again meanwhile, counts the same.
  return !launcherIsRunning(ops);
}

}  // namespace

void onRunWithSelectedServer(Operations& ops) {
  // The choice is checked before anything is touched: a refusal must not leave the user's
  // launcher terminated.
  std::optional<CommandChoice> choice = readCommandChoice(ops);
  if (!choice) return;

  if (launcherIsRunning(ops)) {
    const std::int32_t answer =
        ops.showMessage(TEXT_RESTART_QUESTION, questionStyle, TEXT_NOTICE_TITLE, ops.mainWindowHandle());
    if (answer != answerYes) return;
    // The question may have waited long: an update or an uninstall may have taken the launcher's
    // file meanwhile, and the running one would be ended for nothing.
    std::optional<std::string> launcher = readLauncherFile(ops);
    if (!launcher) return;
    choice->launcher = std::move(*launcher);
    if (!endRunningLauncher(ops)) {
      // Started now, the new launcher would only hand over to the old one, in the old region.
      showError(ops, TEXT_LAUNCHER_STILL_RUNNING);
      return;
    }
  }

  if (!ops.startProgram(choice->launcher, choice->region.launchSwitch)) {
    // Ending now would leave the user with nothing started and no word why.
    showError(ops, TEXT_LAUNCH_FAILED);
    return;
  }
  ops.delayMilliseconds(kPauseMilliseconds);
  ops.endProgram(0);
}

}  // namespace pelmora
