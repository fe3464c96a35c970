#pragma once

#include <string>

#include <windows.h>

namespace pelmora::win {

// The text of a Windows call that tells the room it needs (with the terminating zero) when given
// too little, as GetWindowsDirectoryA, GetTempPathA and GetCurrentDirectoryA do: read at the size
// asked for, so that no path is ever cut to a fixed buffer. query(buffer, size) gives the call's
// answer; empty when it fails, or when the text grew between the two calls.
template <typename Query>
std::string textOfAskedSize(Query query) {
  const DWORD needed = query(nullptr, 0);
  if (needed == 0) return {};
  std::string text(needed, '\0');
  const DWORD length = query(text.data(), needed);
  if (length == 0 || length >= needed) return {};
  text.resize(length);
  return text;
}

}  // namespace pelmora::win
