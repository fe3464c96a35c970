#include "tests/support/cp936.h"

#include <cstdio>
#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

namespace pelmora::testkit {
namespace {

[[noreturn]] void refuse(std::string_view utf8) {
  std::fprintf(stderr, "code page 936 can't hold \"%.*s\"\n", static_cast<int>(utf8.size()), utf8.data());
  std::abort();
}

}  // namespace

#ifdef _WIN32

std::string cp936(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  std::wstring wide(utf8.size(), L'\0');
  const int wideLength = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), size);
  if (wideLength == 0) refuse(utf8);
  // Never longer than the UTF-8: a character of 2 bytes there takes at most 2 here.
  std::string bytes(utf8.size(), '\0');
  BOOL lossy = FALSE;
  const int length = WideCharToMultiByte(936, 0, wide.data(), wideLength, bytes.data(), size, nullptr, &lossy);
  if (length == 0 || lossy) refuse(utf8);
  bytes.resize(static_cast<std::size_t>(length));
  return bytes;
}

#else

std::string cp936(std::string_view utf8) {
  const iconv_t converter = iconv_open("CP936", "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) refuse(utf8);
  std::string in(utf8);
  // Never longer than the UTF-8: a character of 2 bytes there takes at most 2 here.
  std::string bytes(utf8.size(), '\0');
  char* inNext = in.data();
  std::size_t inLeft = in.size();
  char* outNext = bytes.data();
  std::size_t outLeft = bytes.size();
  const bool converted = iconv(converter, &inNext, &inLeft, &outNext, &outLeft) != static_cast<std::size_t>(-1);
  iconv_close(converter);
  if (!converted) refuse(utf8);
  bytes.resize(bytes.size() - outLeft);
  return bytes;
}

#endif

}  // namespace pelmora::testkit
