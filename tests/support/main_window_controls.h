#pragma once
// The program's window as a user tells it apart from outside: its seven controls.

#include <optional>

#include <windows.h>

namespace pelmora::testkit {

// In their places from the top of the window down.
struct MainWindowControls {
  HWND heading = nullptr;         // tells the user what to do
  HWND regionList = nullptr;      // the four regions to choose from
  HWND runButton = nullptr;       // starts the launcher in the chosen region
  HWND shortcutButton = nullptr;  // puts a shortcut for the chosen region on the desktop
  HWND locationLabel = nullptr;   // shows where the launcher is
  HWND browseButton = nullptr;    // lets the user point at the launcher by hand
  HWND pledge = nullptr;          // promises that the program does no harm
};

// By kind and text, not by ID: the list by its kind, the buttons, the heading and the pledge by
// their texts, and the location label, whose text changes, as the one child left. Nothing unless
// the window holds exactly these seven.
std::optional<MainWindowControls> identifyControls(HWND mainWindow);

}  // namespace pelmora::testkit
