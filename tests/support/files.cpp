#include "tests/support/files.h"

#include <fstream>
#include <sstream>

#include <windows.h>
#include <sddl.h>

#include "win/unique_resource.h"

namespace pelmora::testkit {
namespace {

using UniqueFindHandle = win::UniqueResource<win::InvalidHandleIsNone<FindClose>>;

DWORD attributesOf(const std::string& path) {
  return GetFileAttributesA(path.c_str());
}

}  // namespace

bool isFile(const std::string& path) {
  const DWORD attributes = attributesOf(path);
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool isFolder(const std::string& path) {
  const DWORD attributes = attributesOf(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found{};
  const UniqueFindHandle search(FindFirstFileA((folder + "\\*").c_str(), &found));
  if (!search) return names;
  do {
    const std::string name = found.cFileName;
    if (name != "." && name != "..") names.push_back(name);
  } while (FindNextFileA(search.get(), &found));
  return names;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

bool writeFile(const std::string& path, const std::string& content) {
  const win::UniqueFileHandle file(
      CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  return file && WriteFile(file.get(), content.data(), static_cast<DWORD>(content.size()), &written, nullptr) &&
         written == content.size();
}

bool letEveryoneOnlyRead(const std::string& folder) {
  PSECURITY_DESCRIPTOR readOnly = nullptr;
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorA("D:P(A;OICI;0x1200a9;;;WD)", SDDL_REVISION_1, &readOnly,
                                                            nullptr)) {
    return false;
  }
  const bool set = SetFileSecurityA(folder.c_str(), DACL_SECURITY_INFORMATION, readOnly);
  LocalFree(readOnly);
  return set;
}

}  // namespace pelmora::testkit
