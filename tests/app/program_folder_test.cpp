#include "app/program_folder.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/cp936.h"
#include "tests/support/test_code_page_936.h"

namespace pelmora::app {
namespace {

using testkit::cp936;

TEST(ProgramFolderTest, TheFolderEndsAtTheLastBackslashThatIsACharacterOfItsOwn) {
  const testkit::TestCodePage936 codePage;
  struct Case {
    std::string path;
    std::optional<std::string> folder;
  };
  const Case cases[] = {
      {"C:\\Games\\Pelmora.exe", "C:\\Games"},
      {"C:\\Pelmora.exe", "C:"},
      {cp936("C:\\下载\\Pelmora.exe"), cp936("C:\\下载")},
      // 乗 is 0x81 0x5C in code page 936: its second byte is no backslash.
      {cp936("C:\\d\\乗.exe"), "C:\\d"},
      {cp936("C:\\乗\\Pelmora.exe"), cp936("C:\\乗")},
      {"Pelmora.exe", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(folderOfPath(c.path, codePage), c.folder) << c.path;
  }
}

}  // namespace
}  // namespace pelmora::app
