#pragma once

#include <optional>
#include <string>

namespace pelmora::win {

// The ANSI text (the process's code page) as UTF-16, for the calls that take no ANSI form; nothing
// when it can't be converted.
std::optional<std::wstring> wideFromAnsi(const std::string& text);

}  // namespace pelmora::win
