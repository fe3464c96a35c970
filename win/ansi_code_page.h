#pragma once

#include <optional>
#include <string>

#include "win/double_byte_code_page.h"

namespace pelmora::win {

// The process's ANSI code page (936 for this program) as Windows knows it: its lead bytes, and the
// upper-casing of the system locale, to which that code page belongs.
class AnsiCodePage final : public DoubleByteCodePage {
 public:
  bool isLeadByte(unsigned char byte) const override;
  bool equalIgnoringCase(std::string_view first, std::string_view second) const override;
};

// Texts between the ANSI code page and UTF-16, for the calls that have no ANSI form.

// Nothing when the text can't be converted.
std::optional<std::wstring> wideFromAnsi(const std::string& text);
// A character that the code page can't hold becomes '?', which no file name holds, so a path
// converted so names no file. Empty when the text can't be converted.
std::string ansiFromWide(const std::wstring& wide);

}  // namespace pelmora::win
