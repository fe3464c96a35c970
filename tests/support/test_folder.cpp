#include "tests/support/test_folder.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "tests/support/files.h"

namespace pelmora::testkit {
namespace {

std::string temporaryFolder() {
  std::string path(MAX_PATH + 1, '\0');  // GetTempPathA's documented maximum
  path.resize(GetTempPathA(static_cast<DWORD>(path.size()), path.data()));
  return path;
}

void removeTree(const std::string& path) {
  for (const std::string& name : namesIn(path)) {
    std::string child = path;
    child.append("\\").append(name);
    const DWORD attributes = GetFileAttributesA(child.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
      // A link goes, not what it leads to.
      if (!RemoveDirectoryA(child.c_str())) DeleteFileA(child.c_str());
    } else if (isFolder(child)) {
      removeTree(child);
    } else {
      // A read-only file can't be deleted as it is.
      SetFileAttributesA(child.c_str(), FILE_ATTRIBUTE_NORMAL);
      DeleteFileA(child.c_str());
    }
  }
  RemoveDirectoryA(path.c_str());
}

}  // namespace

TestFolder::TestFolder() {
  const std::string base = temporaryFolder() + "pelmora-" + std::to_string(GetCurrentProcessId()) + "-";
  for (int attempt = 0;; ++attempt) {
    path_ = base + std::to_string(attempt);
    if (CreateDirectoryA(path_.c_str(), nullptr)) return;
    if (GetLastError() != ERROR_ALREADY_EXISTS) {
      ADD_FAILURE() << "can't make the test's folder " << path_ << ": error " << GetLastError();
      return;
    }
  }
}

TestFolder::~TestFolder() {
  removeTree(path_);
}

std::string TestFolder::operator/(std::string_view relative) const {
  return path_ + "\\" + std::string(relative);
}

std::string TestFolder::makeFolder(std::string_view relative) const {
  std::string folder = *this / relative;
  // Each folder on the way down, the last one included.
  std::size_t end = path_.size() + 1;
  do {
    end = folder.find('\\', end);
    CreateDirectoryA(folder.substr(0, end).c_str(), nullptr);
    if (end != std::string::npos) ++end;
  } while (end != std::string::npos);
  return folder;
}

std::string uniqueName() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "test";
  for (char& c : name) {
    if (c == '/') c = '-';
  }
  return name + "-" + std::to_string(GetCurrentProcessId());
}

}  // namespace pelmora::testkit
