#pragma once
// The desktop's shell window, which Explorer holds on Windows: the process that the program starts
// the launcher under. A test session under Wine has none.

#include <windows.h>

#include "win/unique_resource.h"

namespace pelmora::testkit {

// A hidden window of the test's own made the desktop's shell window, while the desktop has none,
// for the life of the object; the desktop has none again once the window is gone.
class TestShellWindow {
 public:
  TestShellWindow();
  TestShellWindow(const TestShellWindow&) = delete;
  TestShellWindow& operator=(const TestShellWindow&) = delete;

  // Whether it has become the shell window.
  bool isShellWindow() const;

 private:
  win::UniqueWindow window_;
};

}  // namespace pelmora::testkit
