#include "core/shell_link_name.h"

#include <algorithm>

namespace pelmora {
namespace {

constexpr std::string_view kExtension = ".lnk";

char lowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool namesShellLink(std::string_view path) {
  if (path.size() < kExtension.size()) return false;
  return std::ranges::equal(path.substr(path.size() - kExtension.size()), kExtension, {}, lowerAscii);
}

}  // namespace pelmora
