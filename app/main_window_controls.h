#pragma once
// The main window's seven controls in one table: what each is for, its window class, the name the
// start-failure box gives it, its text, style, place and child-window ID. The window creates,
// stacks, shows and focuses them from here.

#include <cstddef>
#include <iterator>

#include <windows.h>

#include "app/trans_label.h"
#include "res/texts.h"

namespace pelmora::app {

enum class ControlRole {
  heading,         // tells the user what to do
  regionList,      // the server regions to choose from
  runButton,       // starts the launcher in the chosen region, and ends the program
  shortcutButton,  // puts a desktop shortcut that starts the launcher in the chosen region
  locationLabel,   // shows where the launcher is
  browseButton,    // lets the user point at the launcher
  pledge,          // promises that the program does nothing harmful (kept last)
};

struct ControlRow {
  const char* windowClass;
  ControlRole role;
  const char* designerName;  // what the window's form designer called it: the start-failure box shows it
  const char* text;          // the window text at creation
  DWORD style;               // all hidden: the window shows them once all exist
  RECT place;                // in the window's client area
  int id;                    // the child-window ID that WM_COMMAND carries
};

inline constexpr DWORD kLabelStyle = WS_CHILD | WS_CLIPSIBLINGS;
inline constexpr DWORD kButtonStyle =
    WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP | BS_PUSHBUTTON | BS_CENTER | BS_VCENTER | BS_MULTILINE;
inline constexpr DWORD kListStyle =
    WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_AUTOHSCROLL;

constexpr RECT placeAt(int x, int y, int width, int height) {
  return RECT{x, y, x + width, y + height};
}

// The height of a drop-down list includes its dropped part, which needs room.
constexpr int dropDownHeight(int laidOutHeight) {
  return laidOutHeight < 160 ? 160 : laidOutHeight;
}

// In the order of creation, which is also the order of the IDs.
inline constexpr ControlRow kControls[] = {
    {TransLabel::className, ControlRole::heading, TEXT_HEADING_NAME,
     TEXT_HEADING, kLabelStyle, placeAt(138, 16, 224, 24), 1001},
    {"COMBOBOX", ControlRole::regionList, TEXT_REGION_LIST_NAME,
     "", kListStyle, placeAt(194, 56, 112, dropDownHeight(20)), 1002},
    {"BUTTON", ControlRole::runButton, TEXT_RUN_BUTTON_NAME,
     TEXT_RUN_BUTTON, kButtonStyle, placeAt(174, 96, 152, 32), 1003},
    {"BUTTON", ControlRole::shortcutButton, TEXT_SHORTCUT_BUTTON_NAME,
     TEXT_SHORTCUT_BUTTON, kButtonStyle, placeAt(174, 144, 152, 32), 1004},
    // A placeholder: the launcher's location replaces it before the window shows.
    {TransLabel::className, ControlRole::locationLabel, TEXT_LOCATION_LABEL_NAME,
     TEXT_LOCATION_LABEL, kLabelStyle, placeAt(78, 196, 344, 24), 1005},
    {"BUTTON", ControlRole::browseButton, TEXT_BROWSE_BUTTON_NAME,
     TEXT_BROWSE_BUTTON, kButtonStyle, placeAt(174, 232, 152, 32), 1006},
    {TransLabel::className, ControlRole::pledge, TEXT_PLEDGE_NAME,
     TEXT_PLEDGE, kLabelStyle, placeAt(22, 272, 456, 32), 1007},
};
inline constexpr std::size_t kControlCount = std::size(kControls);
static_assert(kControlCount == static_cast<std::size_t>(ControlRole::pledge) + 1, "one row a role");

// Top to bottom. No two controls overlap, but the transparent labels paint in this order.
inline constexpr ControlRole kStackingOrder[] = {
    ControlRole::pledge,        ControlRole::browseButton, ControlRole::shortcutButton, ControlRole::runButton,
    ControlRole::locationLabel, ControlRole::heading,      ControlRole::regionList,
};

// The order of Tab; labels never take the focus.
inline constexpr ControlRole kFocusOrder[] = {
    ControlRole::regionList, ControlRole::runButton, ControlRole::shortcutButton, ControlRole::browseButton};

}  // namespace pelmora::app
