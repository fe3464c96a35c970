// The byte-level parts of the Windows services, which need no Windows to be proven.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/cp936.h"
#include "tests/support/test_code_page_936.h"
#include "win/image_name.h"
#include "win/last_backslash.h"
#include "win/registry_path.h"
#include "win/shortcut_file_name.h"

namespace pelmora::win {
namespace {

using testkit::cp936;

TEST(LastBackslash, IsTheLastThatIsACharacterOfItsOwn) {
  struct Case {
    std::string text;
    std::optional<std::size_t> at;
  };
  const Case cases[] = {
      {"C:\\Games\\Pelmora.exe", 8},
      {"C:\\", 2},
      {"Pelmora.exe", std::nullopt},
      {"", std::nullopt},
      // "\x81\x5C" (乗) ends in the backslash's byte: it is one character.
      {"C:\\d\\\x81\x5C.exe", 4},
      {"C:\\\x81\x5C\\P.exe", 5},
      {"\x81\x5C", std::nullopt},
      // 0x80 and 0xFF lead nothing: the backslash after them is one.
      {"A\x80\\B", 2},
      {"A\xFF\\B", 2},
      // A lead byte with nothing after it, or a zero, ends the text.
      {"A\\B\x95", 1},
      {std::string("A\\B\x95\0\\C", 7), 1},
  };
  const testkit::TestCodePage936 codePage;
  for (const Case& c : cases) {
    EXPECT_EQ(lastBackslash(c.text, codePage), c.at) << c.text;
  }
}

TEST(WithTrailingBackslash, AddsOneUnlessTheLastCharacterIsOne) {
  struct Case {
    std::string path, joinable;
  };
  const Case cases[] = {
      {"C:\\Users\\li\\Desktop", "C:\\Users\\li\\Desktop\\"},
      {"C:\\", "C:\\"},
      {"C:\\Temp\\", "C:\\Temp\\"},
      {"", ""},
      // "\x81\x5C" (乗) ends in the backslash's byte, but is no separator: one is still needed.
      {"C:\\\x81\x5C", "C:\\\x81\x5C\\"},
      {"C:\\" + cp936("桌面"), "C:\\" + cp936("桌面") + "\\"},
      // 0x80 leads nothing: the backslash after it is one.
      {"C:\\\x80\\", "C:\\\x80\\"},
  };
  const testkit::TestCodePage936 codePage;
  for (const Case& c : cases) {
    EXPECT_EQ(withTrailingBackslash(c.path, codePage), c.joinable) << c.path;
  }
}

TEST(SplitRegistryPath, AtTheLastBackslashThatIsACharacterOfItsOwn) {
  struct Case {
    std::string fullPath, key, value;
  };
  const Case cases[] = {
      {"SOFTWARE\\WOW6432Node\\Blizzard Entertainment\\Battle.net\\Capabilities\\ApplicationIcon",
       "SOFTWARE\\WOW6432Node\\Blizzard Entertainment\\Battle.net\\Capabilities", "ApplicationIcon"},
      {"Value", "", "Value"},
      {"Key\\", "Key", ""},
      {"\\Value", "", "Value"},
      {"", "", ""},
      {"A\\B\\", "A\\B", ""},
      // "\x95\x5C" is a CP936 character whose second byte is the backslash: it never splits.
      {"Soft\\\x95\x5C", "Soft", "\x95\x5C"},
      {"Soft\\\x95\x5CKey\\" + cp936("名"), "Soft\\\x95\x5CKey", cp936("名")},
      {"\x95\x5C\x95\x5C", "", "\x95\x5C\x95\x5C"},
      // A lead byte at the very end takes nothing with it, and ends the scan.
      {"Key\\Value\x95", "Key", "Value\x95"},
      // 0x80 leads no character in code page 936: the backslash after it is a separator.
      {"Soft\x80\\Value", "Soft\x80", "Value"},
      {"Key\\\x80\\", "Key\\\x80", ""},
      // 0xFF leads none either; 0xFE does.
      {"A\xFF\\B", "A\xFF", "B"},
      {"A\\\xFE\x5C", "A", "\xFE\x5C"},
  };
  const testkit::TestCodePage936 codePage;
  for (const Case& c : cases) {
    const RegistryPath split = splitRegistryPath(c.fullPath, codePage);
    EXPECT_EQ(split.keyPath, c.key) << c.fullPath;
    EXPECT_EQ(split.valueName, c.value) << c.fullPath;
  }
}

TEST(CompleteShortcutFileName, AppendsLnkUnlessTheNameEndsInIt) {
  struct Case {
    std::string name, completed;
  };
  const Case cases[] = {
      {cp936("C:\\Users\\li\\Desktop\\暴雪战网 国服"), cp936("C:\\Users\\li\\Desktop\\暴雪战网 国服.lnk")},
      // A full stop in the folder part no longer leaves the shortcut without its extension.
      {cp936("C:\\Users\\li.wei\\Desktop\\暴雪战网 国服"), cp936("C:\\Users\\li.wei\\Desktop\\暴雪战网 国服.lnk")},
      {"C:\\Desktop\\a.lnk", "C:\\Desktop\\a.lnk"},
      {"C:\\Desktop\\a.LNK", "C:\\Desktop\\a.LNK"},
      {"C:\\Desktop\\a.LnK", "C:\\Desktop\\a.LnK"},
      {"C:\\Desktop\\a.txt", "C:\\Desktop\\a.txt.lnk"},
      {"C:\\Desktop\\a.lnk.", "C:\\Desktop\\a.lnk..lnk"},
      {"C:\\Desktop\\alnk", "C:\\Desktop\\alnk.lnk"},
      {".lnk", ".lnk"},
      {"lnk", "lnk.lnk"},
      {"", ".lnk"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(completeShortcutFileName(c.name), c.completed) << c.name;
  }
}

TEST(ImageNamesEqual, WholeNamesWithAsciiLettersFoldedOnly) {
  const testkit::TestCodePage936 codePage;
  struct Case {
    std::string wanted, listed;
    bool insensitive, sensitive;
  };
  const Case cases[] = {
      {"Battle.net.exe", "Battle.net.exe", true, true},
      {"battle.net.exe", "Battle.net.exe", true, false},
      {"BATTLE.NET LAUNCHER.EXE", "Battle.net Launcher.exe", true, false},
      {"Battle.net", "Battle.net.exe", false, false},
      {"Battle.net.exe", "Battle.net", false, false},
      {"C:\\B\\Battle.net.exe", "Battle.net.exe", false, false},
      {" Battle.net.exe", "Battle.net.exe", false, false},
      {"", "", true, true},
      {"", "a", false, false},
      // Only A-Z and a-z fold; '@' (40) and '`' (60) stand 32 apart like letters but do not.
      {"@", "`", false, false},
      {"[", "{", false, false},
      // Two-byte characters compare as units, through the code page's upper-casing.
      {cp936("启动.exe"), cp936("启动.exe"), true, true},
      {"\xA3\xE1.exe", "\xA3\xC1.exe", true, false},
      {"\xA3\xE1.exe", "\xA3\xC2.exe", false, false},
      // A trail byte that looks like an ASCII letter does not fold on its own.
      {"\x81\x61", "\x81\x41", false, false},
      {"\x81\x61", "a\x61", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(imageNamesEqual(c.wanted, c.listed, false, codePage), c.insensitive) << c.wanted << " / " << c.listed;
    EXPECT_EQ(imageNamesEqual(c.wanted, c.listed, true, codePage), c.sensitive) << c.wanted << " / " << c.listed;
  }
}

}  // namespace
}  // namespace pelmora::win
