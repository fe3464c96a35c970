#pragma once
// A build of the program under test, started as a user starts it, inside a job of its own, and
// looked at from outside. The drivers of the end-to-end and planted-DLL tests build on it.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <windows.h>

#include "tests/support/main_window_controls.h"
#include "tests/support/process_job.h"
#include "win/unique_resource.h"

namespace pelmora::testkit {

class PelmoraInJob {
 public:
  PelmoraInJob(const PelmoraInJob&) = delete;
  PelmoraInJob& operator=(const PelmoraInJob&) = delete;

  HWND mainWindow() const { return mainWindow_; }
  const MainWindowControls& controls() const { return controls_; }
  HANDLE process() const { return process_.get(); }
  DWORD threadId() const { return threadId_; }

  // The window of the program's thread that has the keyboard focus.
  HWND focus() const;
  // Whether a window of the program is the foreground window, the one that takes the keys.
  bool isForeground() const;
  // The program's dialogs on the screen: its message boxes and the browse dialog.
  std::vector<HWND> openDialogs() const;
  // The one dialog that the program shows; null when none shows in time.
  HWND waitForDialog() const;
  // Waits until the dialog has been on the screen that long, counted from when openDialogs first
  // saw it.
  void waitUntilShownFor(HWND dialog, unsigned milliseconds) const;

  bool hasEnded() const;
  // The exit code, once the program has ended; nothing when it runs on past the wait.
  std::optional<int> waitForExit() const;
  // How many processes the program has started so far: its job counts them.
  unsigned processesStarted() const;

 protected:
  PelmoraInJob() = default;
  // The job ends the program, and every process it started, if they still run.
  ~PelmoraInJob() = default;

  // Starts that exe from the given current directory, as a double click would, and waits until
  // its window shows holding the seven controls. False when it doesn't; whyNot then says which
  // step failed, with its error code, or the exit code if the program ended first.
  bool launch(const std::string& exe, const std::string& currentDirectory, std::string& whyNot);
  // Why the program is not ready: its exit code once it has ended, else what it still lacks.
  std::string notReady(const std::string& lacking) const;

 private:
  ProcessJob job_;
  win::UniqueHandle process_;
  DWORD threadId_ = 0;
  HWND mainWindow_ = nullptr;
  MainWindowControls controls_;
  mutable std::map<HWND, ULONGLONG> dialogsSeenAt_;  // GetTickCount64() when each was first seen
};

}  // namespace pelmora::testkit
