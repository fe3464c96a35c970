#pragma once

#include <string>
#include <string_view>

#include "win/double_byte_code_page.h"

namespace pelmora::win {

struct RegistryPath {
  std::string keyPath;    // empty: the hive itself
  std::string valueName;  // empty: the key's default value
};

// Splits "key\path\value" at its last backslash that stands as a character of its own
// (lastBackslash): the second byte of a two-byte character never splits.
RegistryPath splitRegistryPath(std::string_view fullPath, const DoubleByteCodePage& codePage);

}  // namespace pelmora::win
