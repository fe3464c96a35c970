#include "tests/support/pelmora_in_job.h"

#include <algorithm>
#include <utility>

#include "tests/support/expected_texts.h"
#include "tests/support/polling.h"
#include "tests/support/window_facts.h"

namespace pelmora::testkit {
namespace {

HWND visibleMainWindow(DWORD threadId) {
  for (const HWND window : topLevelWindowsOfThread(threadId)) {
    if (windowText(window) == texts::kCaption && IsWindowVisible(window)) return window;
  }
  return nullptr;
}

}  // namespace

bool PelmoraInJob::launch(const std::string& exe, const std::string& currentDirectory, std::string& whyNot) {
  StartedProcess started = job_.start(exe, "", currentDirectory, whyNot);
  if (!started.process) return false;
  process_ = std::move(started.process);
  threadId_ = started.threadId;

  if (!waitUntil([&] { return (mainWindow_ = visibleMainWindow(threadId_)) != nullptr; })) {
    whyNot = notReady("no window showed in time");
    return false;
  }
  const auto controls = identifyControls(mainWindow_);
  if (!controls) {
    whyNot = "the window does not hold the seven controls";
    return false;
  }
  controls_ = *controls;
  return true;
}

std::string PelmoraInJob::notReady(const std::string& lacking) const {
  if (const auto exitCode = hasEnded() ? waitForExit() : std::nullopt) {
    return "the program ended with exit code " + std::to_string(*exitCode) + " before its window was ready";
  }
  return lacking;
}

HWND PelmoraInJob::focus() const {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  return GetGUIThreadInfo(threadId_, &info) ? info.hwndFocus : nullptr;
}

bool PelmoraInJob::isForeground() const {
  return GetWindowThreadProcessId(GetForegroundWindow(), nullptr) == threadId_;
}

std::vector<HWND> PelmoraInJob::openDialogs() const {
  std::vector<HWND> dialogs;
  for (const HWND window : topLevelWindowsOfThread(threadId_)) {
    if (className(window) == "#32770" && IsWindowVisible(window)) dialogs.push_back(window);
  }
  const ULONGLONG now = GetTickCount64();
  std::erase_if(dialogsSeenAt_,
                [&](const auto& seen) { return std::ranges::find(dialogs, seen.first) == dialogs.end(); });
  for (const HWND dialog : dialogs) dialogsSeenAt_.try_emplace(dialog, now);
  return dialogs;
}

void PelmoraInJob::waitUntilShownFor(HWND dialog, unsigned milliseconds) const {
  openDialogs();
  const auto seen = dialogsSeenAt_.find(dialog);
  if (seen == dialogsSeenAt_.end()) return;
  const ULONGLONG due = seen->second + milliseconds;
  const ULONGLONG now = GetTickCount64();
  if (now < due) Sleep(static_cast<DWORD>(due - now));
}

HWND PelmoraInJob::waitForDialog() const {
  return waitFor([&]() -> HWND {
    const std::vector<HWND> dialogs = openDialogs();
    return dialogs.size() == 1 ? dialogs.front() : nullptr;
  });
}

bool PelmoraInJob::hasEnded() const {
  return WaitForSingleObject(process_.get(), 0) == WAIT_OBJECT_0;
}

std::optional<int> PelmoraInJob::waitForExit() const {
  if (WaitForSingleObject(process_.get(), kPatienceMilliseconds) != WAIT_OBJECT_0) return std::nullopt;
  DWORD exitCode = 0;
  if (!GetExitCodeProcess(process_.get(), &exitCode)) return std::nullopt;
  return static_cast<int>(exitCode);
}

unsigned PelmoraInJob::processesStarted() const {
  // The program itself is not one of them.
  const unsigned inJob = job_.processesStarted();
  return inJob > 0 ? inJob - 1 : 0;
}

}  // namespace pelmora::testkit
