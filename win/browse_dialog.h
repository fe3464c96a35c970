#pragma once

#include <optional>
#include <span>
#include <string>

#include <windows.h>

#include "win/input_protector.h"

namespace pelmora::win {

// The shell's browse dialog, rooted at the desktop; files can be chosen too when includeFiles is
// true. Shown in a ModalScope: the program's own top-level windows are disabled while it is open
// and restored after, the window that was active is active again, the dialog takes no input while
// it is fresh, and neither does the window behind it (if given) once it has closed. Yields the chosen item's whole
// file-system path, however long; the empty text when the item has one that can't be read whole; nothing when cancelled
// or when the item has none.
std::optional<std::string> browseForFile(const std::string& title, std::optional<bool> includeFiles,
                                         std::span<const HWND> programWindows, InputProtector* windowBehind = nullptr);

}  // namespace pelmora::win
