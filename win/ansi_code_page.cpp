#include "win/ansi_code_page.h"

#include <climits>
#include <optional>
#include <string>

#include <windows.h>

namespace pelmora::win {
namespace {

// The upper-case form may differ in length (a character with no upper case in the code page
// becomes another one), so the size is asked for first.
std::optional<std::string> upperCased(std::string_view character) {
  const int length = static_cast<int>(character.size());
  const int needed = LCMapStringA(LOCALE_SYSTEM_DEFAULT, LCMAP_UPPERCASE, character.data(), length, nullptr, 0);
  if (needed <= 0) return std::nullopt;
  std::string upper(static_cast<std::size_t>(needed), '\0');
  if (LCMapStringA(LOCALE_SYSTEM_DEFAULT, LCMAP_UPPERCASE, character.data(), length, upper.data(), needed) != needed) {
    return std::nullopt;
  }
  return upper;
}

}  // namespace

bool AnsiCodePage::isLeadByte(unsigned char byte) const {
  return IsDBCSLeadByte(byte) != FALSE;
}

bool AnsiCodePage::equalIgnoringCase(std::string_view first, std::string_view second) const {
  if (first == second) return true;
  const std::optional<std::string> upperFirst = upperCased(first);
  const std::optional<std::string> upperSecond = upperCased(second);
  return upperFirst && upperSecond && *upperFirst == *upperSecond;
}

std::optional<std::wstring> wideFromAnsi(const std::string& text) {
  // Each byte of the ANSI text makes at most one UTF-16 unit, so the room is sized from the text.
  if (text.size() >= INT_MAX) return std::nullopt;
  std::wstring wide(text.size() + 1, L'\0');
  const int written = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), static_cast<int>(wide.size()));
  if (written <= 0) return std::nullopt;
  wide.resize(static_cast<std::size_t>(written) - 1);
  return wide;
}

std::string ansiFromWide(const std::wstring& wide) {
  if (wide.empty() || wide.size() > INT_MAX) return {};
  const int length = static_cast<int>(wide.size());
  const int needed = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.c_str(), length, nullptr, 0, "?", nullptr);
  if (needed <= 0) return {};
  std::string ansi(static_cast<std::size_t>(needed), '\0');
  if (WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.c_str(), length, ansi.data(), needed, "?", nullptr) !=
      needed) {
    return {};
  }
  return ansi;
}

}  // namespace pelmora::win
