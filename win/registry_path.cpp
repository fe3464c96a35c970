#include "win/registry_path.h"

#include "win/last_backslash.h"

namespace pelmora::win {

RegistryPath splitRegistryPath(std::string_view fullPath, const DoubleByteCodePage& codePage) {
  const std::optional<std::size_t> separator = lastBackslash(fullPath, codePage);
  if (!separator) return {std::string(), std::string(fullPath)};
  return {std::string(fullPath.substr(0, *separator)), std::string(fullPath.substr(*separator + 1))};
}

}  // namespace pelmora::win
