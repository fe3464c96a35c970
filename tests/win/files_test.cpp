// isExistingFile against the real file system: what the commands accept as the launcher.
#include <string>

#include <gtest/gtest.h>
#include <windows.h>

#include "tests/support/cp936.h"
#include "tests/support/expected_texts.h"
#include "tests/support/test_folder.h"
#include "win/files.h"

namespace pelmora::win {
namespace {

using testkit::cp936;
using testkit::TestFolder;
namespace texts = testkit::texts;

TEST(IsExistingFile, OnlyAFileThatIsThere) {
  const TestFolder folder;
  ASSERT_TRUE(CreateDirectoryA((folder / cp936("战网")).c_str(), nullptr));
  const std::string launcher = folder / cp936("战网\\Battle.net Launcher.exe");
  ASSERT_TRUE(CloseHandle(CreateFileA(launcher.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr)));
  ASSERT_TRUE(SetCurrentDirectoryA((folder / cp936("战网")).c_str()));

  struct Case {
    std::string path;
    bool isFile;
  };
  const Case cases[] = {
      {launcher, true},
      // Relative to the current directory, as Windows reads every path.
      {"Battle.net Launcher.exe", true},
      {folder / cp936("战网"), false},
      {folder / cp936("战网\\"), false},
      {folder / cp936("战网\\Battle.net.exe"), false},
      {folder / "gone\\Battle.net Launcher.exe", false},
      {"", false},
      {" ", false},
      {texts::kRegistryFallback, false},
      // Beyond what the ANSI calls take.
      {folder / (std::string(300, 'a') + "\\Battle.net Launcher.exe"), false},
  };
  for (const Case& c : cases) EXPECT_EQ(isExistingFile(c.path), c.isFile) << c.path;
  SetCurrentDirectoryA(folder.path().substr(0, 3).c_str());  // let the folder go
}

}  // namespace
}  // namespace pelmora::win
