#include "win/wide_text.h"

#include <climits>

#include <windows.h>

namespace pelmora::win {

std::optional<std::wstring> wideFromAnsi(const std::string& text) {
  // Each byte of the ANSI text makes at most one UTF-16 unit, so the room is sized from the text.
  if (text.size() >= INT_MAX) return std::nullopt;
  std::wstring wide(text.size() + 1, L'\0');
  const int written = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), static_cast<int>(wide.size()));
  if (written <= 0) return std::nullopt;
  wide.resize(static_cast<std::size_t>(written) - 1);
  return wide;
}

}  // namespace pelmora::win
