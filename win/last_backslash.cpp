#include "win/last_backslash.h"

namespace pelmora::win {

std::optional<std::size_t> lastBackslash(std::string_view text, const DoubleByteCodePage& codePage) {
  std::optional<std::size_t> last;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (codePage.isLeadByte(byte)) {
      if (i + 1 >= text.size() || text[i + 1] == '\0') break;
      ++i;  // the second byte belongs to the character
    } else if (byte == '\\') {
      last = i;
    }
  }
  return last;
}

std::string withTrailingBackslash(std::string path, const DoubleByteCodePage& codePage) {
  if (path.empty() || lastBackslash(path, codePage) == path.size() - 1) return path;
  path.push_back('\\');
  return path;
}

}  // namespace pelmora::win
