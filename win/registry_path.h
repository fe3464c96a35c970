#pragma once

#include <string>
#include <string_view>

#include "win/double_byte_code_page.h"

namespace pelmora::win {

struct RegistryPath {
  std::string keyPath;    // empty: the hive itself
  std::string valueName;  // empty: the key's default value
};

// Splits "key\path\value" at its last backslash that stands as a character of its own. A lead
// byte of the code page begins a two-byte character and takes the next byte with it unexamined,
// so a backslash that is the second byte of a character (common in code page 936) never splits;
// a byte that leads nothing (0x80 in code page 936) is a character of its own.
RegistryPath splitRegistryPath(std::string_view fullPath, const DoubleByteCodePage& codePage);

}  // namespace pelmora::win
