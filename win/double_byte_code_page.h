#pragma once

#include <string_view>

namespace pelmora::win {

// What reading ANSI texts needs to know of a double-byte code page (936 for this program): which
// bytes begin a two-byte character, and how such characters compare without regard to case.
class DoubleByteCodePage {
 public:
  virtual ~DoubleByteCodePage() = default;
  virtual bool isLeadByte(unsigned char byte) const = 0;
  // Whether two two-byte characters are equal once both are upper-cased for the code page.
  virtual bool equalIgnoringCase(std::string_view first, std::string_view second) const = 0;
};

}  // namespace pelmora::win
