#pragma once
// The main window's seven controls in one table: what each is for, what kind of control it is, the
// name the start-failure box gives it, its text, its place and where it stacks. Window class,
// style, child-window ID and the order of Tab follow from it. The window creates, stacks, shows
// and focuses them from here.

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>

#include <windows.h>

#include "app/trans_label.h"
#include "res/texts.h"

namespace pelmora::app {

// In the order of creation, which is the order of the table's rows.
enum class ControlRole {
  heading,         // tells the user what to do
  regionList,      // the server regions to choose from
  runButton,       // starts the launcher in the chosen region, and ends the program
  shortcutButton,  // puts a desktop shortcut that starts the launcher in the chosen region
  locationLabel,   // shows where the launcher is
  browseButton,    // lets the user point at the launcher
  pledge,          // promises that the program does nothing harmful
};

enum class ControlKind { label, list, button };

struct ControlRow {
  ControlRole role;
  ControlKind kind;
  const char* designerName;  // what the window's form designer called it: the start-failure box shows it
  const char* text;          // the window text at creation
  RECT place;                // in the window's client area
  int stackingPosition;      // 0 on top; no two controls overlap, but the transparent labels paint in this order
};

constexpr RECT placeAt(int x, int y, int width, int height) {
  return RECT{x, y, x + width, y + height};
}

// The height of a drop-down list includes its dropped part, which needs room.
constexpr int dropDownHeight(int laidOutHeight) {
  return laidOutHeight < 160 ? 160 : laidOutHeight;
}

// A table, one control a row, laid out by hand:
// clang-format off
inline constexpr ControlRow kControls[] = {
    {ControlRole::heading, ControlKind::label, TEXT_HEADING_NAME, TEXT_HEADING, placeAt(138, 16, 224, 24), 5},
    {ControlRole::regionList, ControlKind::list, TEXT_REGION_LIST_NAME, "",
     placeAt(194, 56, 112, dropDownHeight(20)), 6},
    {ControlRole::runButton, ControlKind::button, TEXT_RUN_BUTTON_NAME, TEXT_RUN_BUTTON, placeAt(174, 96, 152, 32), 3},
    {ControlRole::shortcutButton, ControlKind::button, TEXT_SHORTCUT_BUTTON_NAME, TEXT_SHORTCUT_BUTTON,
     placeAt(174, 144, 152, 32), 2},
    // A placeholder: the launcher's location replaces it before the window shows.
    {ControlRole::locationLabel, ControlKind::label, TEXT_LOCATION_LABEL_NAME, TEXT_LOCATION_LABEL,
     placeAt(78, 196, 344, 24), 4},
    {ControlRole::browseButton, ControlKind::button, TEXT_BROWSE_BUTTON_NAME, TEXT_BROWSE_BUTTON,
     placeAt(174, 232, 152, 32), 1},
    {ControlRole::pledge, ControlKind::label, TEXT_PLEDGE_NAME, TEXT_PLEDGE, placeAt(22, 272, 456, 32), 0},
};
// clang-format on
inline constexpr std::size_t kControlCount = std::size(kControls);

constexpr std::size_t indexOf(ControlRole role) {
  return static_cast<std::size_t>(role);
}

// Row i is the row of the i-th role, so that the table is found by role; and each stacking
// position is taken by one row.
constexpr bool rowsFollowTheRolesAndStackOnce() {
  std::array<bool, kControlCount> stacked{};
  for (std::size_t i = 0; i < kControlCount; ++i) {
    const int position = kControls[i].stackingPosition;
    if (indexOf(kControls[i].role) != i || position < 0 || position >= static_cast<int>(kControlCount) ||
        stacked[static_cast<std::size_t>(position)]) {
      return false;
    }
    stacked[static_cast<std::size_t>(position)] = true;
  }
  return true;
}
static_assert(rowsFollowTheRolesAndStackOnce(), "one row a role, in the roles' order; one control a stacking place");

// The child-window ID that WM_COMMAND carries.
constexpr int idOf(ControlRole role) {
  return 1001 + static_cast<int>(role);
}

constexpr const char* windowClassOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::label:
      return TransLabel::className;
    case ControlKind::list:
      return "COMBOBOX";
    case ControlKind::button:
      return "BUTTON";
  }
  return "";
}

// All hidden: the window shows them once all exist. The list and the buttons take the focus, in
// the rows' order; the labels never do.
constexpr DWORD styleOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::label:
      return WS_CHILD | WS_CLIPSIBLINGS;
    case ControlKind::list:
      return WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_AUTOHSCROLL;
    case ControlKind::button:
      return WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP | BS_PUSHBUTTON | BS_CENTER | BS_VCENTER | BS_MULTILINE;
  }
  return 0;
}

constexpr bool takesFocus(ControlKind kind) {
  return (styleOf(kind) & WS_TABSTOP) != 0;
}

inline constexpr std::size_t kLabelCount = static_cast<std::size_t>(std::count_if(
    std::begin(kControls), std::end(kControls), [](const ControlRow& row) { return row.kind == ControlKind::label; }));

// Which of the window's labels a label row is: the labels counted in the rows' order.
constexpr std::size_t labelSlotOf(ControlRole role) {
  std::size_t slot = 0;
  for (std::size_t i = 0; i < indexOf(role); ++i) {
    if (kControls[i].kind == ControlKind::label) ++slot;
  }
  return slot;
}

}  // namespace pelmora::app
