#pragma once

#include <optional>
#include <span>
#include <string>

#include <windows.h>

namespace pelmora::win {

// The shell's browse dialog, rooted at the desktop; files can be chosen too when includeFiles is
// true. The program's own top-level windows are disabled while it is open and restored after, and
// the window that was active is active again. It takes no input while it is fresh
// (FreshDialogGuard). Yields the chosen item's whole file-system path, however long; the empty
// text when the item has one that can't be read whole; nothing when cancelled or when the item
// has none.
std::optional<std::string> browseForFile(const std::string& title, std::optional<bool> includeFiles,
                                         std::span<const HWND> programWindows);

}  // namespace pelmora::win
