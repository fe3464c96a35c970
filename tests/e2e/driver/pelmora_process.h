#pragma once
// The program under test, started as a user starts it and worked from outside as a user works it.

#include <initializer_list>
#include <memory>
#include <string>

#include <windows.h>

#include "tests/support/pelmora_in_job.h"

namespace pelmora::e2e {

class PelmoraProcess : public testkit::PelmoraInJob {
 public:
  // Starts Pelmora.exe from the given current directory, as a double click would, and waits until
  // its window shows with the keyboard focus inside it. Nothing when it doesn't; whyNot then says
  // which step failed, with its error code, or the exit code if the program ended first.
  static std::unique_ptr<PelmoraProcess> start(const std::string& currentDirectory, std::string& whyNot);

  // A key from the keyboard, once a window of the program is in the foreground (keys go there).
  bool pressKey(WORD virtualKey, std::initializer_list<WORD> heldKeys = {});
  // The key pressed that many times in one go, as a fast typist does.
  bool pressKeyRepeatedly(WORD virtualKey, int times);
  // A click with the mouse on the centre of a control; false when the pointer did not get there.
  bool click(HWND control);
  // Picks a region as a user does: drops the list down with a click, clicks the item and looks at
  // what it picked.
  bool pickRegion(int index);

 private:
  PelmoraProcess() = default;
};

}  // namespace pelmora::e2e
