#pragma once
// A folder for each test, and names for what a test makes elsewhere.

#include <string>
#include <string_view>

namespace pelmora::testkit {

// A fresh, empty folder inside the temporary folder, removed with everything in it when the test
// ends.
class TestFolder {
 public:
  TestFolder();
  ~TestFolder();
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  // Without a trailing backslash.
  const std::string& path() const { return path_; }
  // The path of something inside, given relative to the folder.
  std::string operator/(std::string_view relative) const;
  // Makes a folder inside, with any folders above it; its path.
  std::string makeFolder(std::string_view relative) const;

 private:
  std::string path_;
};

// A unique text for the names of registry keys and values: the test's name and this process's ID.
std::string uniqueName();

}  // namespace pelmora::testkit
