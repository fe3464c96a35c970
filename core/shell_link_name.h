#pragma once

#include <string_view>

namespace pelmora {

// Whether the path names a shell link, as the shell tells one: by the extension ".lnk", its ASCII
// letters in any case. The full stop lies below 0x40, so it is never the second byte of a code page
// 936 character: a name that ends in those four bytes ends in those four characters.
bool namesShellLink(std::string_view path);

}  // namespace pelmora
