// createShortcutFile writes real shell links: each is read back through the shell's own link
// object, and its header is read byte for byte where the link object does not say.
#include <cstdint>
#include <optional>
#include <string>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>
#include <ole2.h>

#include "tests/support/cp936.h"
#include "tests/support/expected_texts.h"
#include "tests/support/files.h"
#include "tests/support/shortcut_file.h"
#include "tests/support/test_folder.h"
#include "tests/support/unix_links.h"
#include "win/shortcut.h"

namespace pelmora::win {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using testkit::cp936;
using testkit::isFile;
using testkit::isFolder;
using testkit::kRegions;
using testkit::namesIn;
using testkit::PlantedLink;
using testkit::readFile;
using testkit::readShortcutFile;
using testkit::TestFolder;
using testkit::writeFile;

class ShortcutFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program initialises OLE for its thread at start; the operation relies on it.
    ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
    target_ = folder_ / cp936("战网\\Battle.net Launcher.exe");
    ASSERT_TRUE(CreateDirectoryA((folder_ / cp936("战网")).c_str(), nullptr));
    ASSERT_TRUE(CloseHandle(CreateFileA(target_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr)));
  }
  void TearDown() override { OleUninitialize(); }

  TestFolder folder_;
  std::string target_;
};

TEST_F(ShortcutFile, TheShellReadsBackWhatWasGivenAndNothingThatWasLeftOut) {
  using Text = std::optional<std::string>;
  struct Case {
    std::string name;
    Text description, arguments, workingDirectory;
  };
  const Case cases[] = {
      // What the program writes: no working directory.
      {kRegions[0].shortcutName, kRegions[0].shortcutDescription, kRegions[0].launchSwitch, std::nullopt},
      {"all given", cp936("描述"), "--setregion=EU --x \"a b\"", cp936("C:\\游戏")},
      {"given empty", "", "", ""},
      {"left out", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = folder_ / c.name;
    ASSERT_TRUE(createShortcutFile(name, target_, c.description, c.arguments, c.workingDirectory));
    EXPECT_FALSE(isFile(name));
    const auto read = readShortcutFile(name + ".lnk");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->target, target_);
    EXPECT_EQ(read->description, c.description.value_or(""));
    EXPECT_EQ(read->arguments, c.arguments.value_or(""));
    EXPECT_EQ(read->workingDirectory, c.workingDirectory.value_or(""));
    // A given empty text is stored as such; a left-out one not at all.
    EXPECT_EQ((read->linkFlags & testkit::ShortcutFile::kHasName) != 0, c.description.has_value());
    EXPECT_EQ((read->linkFlags & testkit::ShortcutFile::kHasArguments) != 0, c.arguments.has_value());
    EXPECT_EQ((read->linkFlags & testkit::ShortcutFile::kHasWorkingDir) != 0, c.workingDirectory.has_value());
    EXPECT_EQ(read->linkFlags & testkit::ShortcutFile::kHasIconLocation, 0u);
    // Wine's link object does not restore the show command on Load (IShellLinkA::GetShowCmd gives
    // SW_SHOWNORMAL whatever the file holds), so the header field itself is read.
    EXPECT_EQ(read->storedShowCommand, static_cast<std::uint32_t>(SW_SHOW));
  }
}

TEST_F(ShortcutFile, TheNameGetsLnkUnlessItEndsInIt) {
  // A full stop in the folder part, as in a profile folder named "li.wei".
  const std::string desktop = folder_.makeFolder("li.wei\\Desktop");
  ASSERT_TRUE(isFolder(desktop));
  struct Case {
    std::string name, savedAs;
  };
  const Case cases[] = {
      {desktop + cp936("\\暴雪战网 国服"), desktop + cp936("\\暴雪战网 国服.lnk")},
      {desktop + "\\Battle.net", desktop + "\\Battle.net.lnk"},
      {desktop + cp936("\\已有.LNK"), desktop + cp936("\\已有.LNK")},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(createShortcutFile(c.name, target_, cp936("描述"), "--setregion=KR", std::nullopt)) << c.name;
    EXPECT_TRUE(isFile(c.savedAs)) << c.savedAs;
    const auto read = readShortcutFile(c.savedAs);
    ASSERT_TRUE(read) << c.savedAs;
    EXPECT_EQ(read->arguments, "--setregion=KR");
  }
  EXPECT_FALSE(isFile(desktop + cp936("\\暴雪战网 国服")));
  EXPECT_FALSE(isFile(desktop + cp936("\\已有.LNK.lnk")));
}

TEST_F(ShortcutFile, SavingAgainReplacesTheFile) {
  const std::string name = folder_ / cp936("暴雪战网 国服");
  ASSERT_TRUE(createShortcutFile(name, target_, cp936("国服"), "--setregion=CN", std::nullopt));
  ASSERT_TRUE(createShortcutFile(name, target_, cp936("欧服"), "--setregion=EU", std::nullopt));
  const auto read = readShortcutFile(name + ".lnk");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->description, cp936("欧服"));
  EXPECT_EQ(read->arguments, "--setregion=EU");
}

TEST_F(ShortcutFile, ATargetThatIsEmptyOrMissingIsSavedAllTheSame) {
  for (const std::string& target : {std::string(), folder_ / "missing\\Battle.net Launcher.exe"}) {
    const std::string name = folder_ / ("target " + std::to_string(target.size()));
    EXPECT_TRUE(createShortcutFile(name, target, cp936("描述"), "--setregion=US", std::nullopt)) << target;
    const auto read = readShortcutFile(name + ".lnk");
    ASSERT_TRUE(read) << target;
    EXPECT_EQ(read->arguments, "--setregion=US");
  }
}

TEST_F(ShortcutFile, ASaveThatCantBeMadeGivesFalse) {
  // A missing folder, and a folder that holds the file's name (processes run as root under Wine,
  // so a read-only folder would not stop the write).
  ASSERT_TRUE(CreateDirectoryA((folder_ / "taken.lnk").c_str(), nullptr));
  for (const std::string& name : {folder_ / cp936("missing\\暴雪战网 国服"), folder_ / "taken"}) {
    EXPECT_FALSE(createShortcutFile(name, target_, cp936("描述"), "--setregion=CN", std::nullopt)) << name;
  }
  EXPECT_FALSE(isFolder(folder_ / "missing"));
  EXPECT_TRUE(isFolder(folder_ / "taken.lnk"));
  // Nothing of the attempt stays behind.
  EXPECT_THAT(namesIn(folder_.path()), UnorderedElementsAre(cp936("战网"), "taken.lnk"));
}

// Any program of the user's can put a link on the desktop under a shortcut's name. The shortcut
// takes the name's place; what the link leads to is never written, nor made.
TEST_F(ShortcutFile, ALinkAtTheNameIsReplacedAndWhatItLeadsToIsLeftAlone) {
  const std::string desktop = folder_.makeFolder("Desktop");
  const std::string elsewhere = folder_.makeFolder("elsewhere");
  ASSERT_TRUE(writeFile(elsewhere + "\\file.txt", "the user's file"));
  ASSERT_TRUE(writeFile(elsewhere + "\\second name.txt", "another file of the user's"));
  const PlantedLink toAFile(desktop, cp936("暴雪战网 欧服.lnk"), "../elsewhere/file.txt");
  const PlantedLink toNothing(desktop, cp936("暴雪战网 美服.lnk"), "../elsewhere/made.txt");
  ASSERT_TRUE(toAFile.planted() && toNothing.planted());
  ASSERT_TRUE(CreateHardLinkA((desktop + cp936("\\暴雪战网 国服.lnk")).c_str(),
                              (elsewhere + "\\second name.txt").c_str(), nullptr));

  for (const char* region : {"欧服", "美服", "国服"}) {
    SCOPED_TRACE(region);
    const std::string name = desktop + cp936("\\暴雪战网 ") + cp936(region);
    ASSERT_TRUE(createShortcutFile(name, target_, cp936("描述"), "--setregion=EU", std::nullopt));
    EXPECT_EQ(GetFileAttributesA((name + ".lnk").c_str()) & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY),
              0u);
    const auto read = readShortcutFile(name + ".lnk");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->target, target_);
  }
  EXPECT_EQ(readFile(elsewhere + "\\file.txt"), "the user's file");
  EXPECT_EQ(readFile(elsewhere + "\\second name.txt"), "another file of the user's");
  EXPECT_THAT(namesIn(elsewhere), UnorderedElementsAre("file.txt", "second name.txt"));
  EXPECT_THAT(namesIn(desktop),
              UnorderedElementsAre(cp936("暴雪战网 欧服.lnk"), cp936("暴雪战网 美服.lnk"), cp936("暴雪战网 国服.lnk")));
}

// A desktop folder that is itself a link to another folder is the user's choice: the shortcut goes
// there, as into any desktop.
TEST_F(ShortcutFile, ADesktopThatLeadsToAnotherFolderTakesTheShortcut) {
  const std::string real = folder_.makeFolder("real desktop");
  const PlantedLink desktop(folder_.path(), "Desktop", "real desktop");
  ASSERT_TRUE(desktop.planted());
  ASSERT_TRUE(createShortcutFile(folder_ / cp936("Desktop\\暴雪战网 亚服"), target_, cp936("描述"), "--setregion=KR",
                                 std::nullopt));
  EXPECT_THAT(namesIn(real), ElementsAre(cp936("暴雪战网 亚服.lnk")));
  const auto read = readShortcutFile(real + cp936("\\暴雪战网 亚服.lnk"));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->arguments, "--setregion=KR");
}

TEST_F(ShortcutFile, ALinksTargetIsReadAsTheLinkHoldsItAndNothingElseHasOne) {
  const std::string name = folder_ / cp936("暴雪战网 国服");
  ASSERT_TRUE(createShortcutFile(name, target_, cp936("国服版暴雪战网"), "--setregion=CN", std::nullopt));
  EXPECT_EQ(shortcutTarget(name + ".lnk"), target_);
  ASSERT_TRUE(writeFile(folder_ / "text.lnk", "not a link"));
  for (const std::string& notALink : {folder_ / "text.lnk", folder_ / "missing.lnk", target_, folder_.path()}) {
    EXPECT_EQ(shortcutTarget(notALink), "") << notALink;
  }
}

TEST_F(ShortcutFile, WithoutOleOnTheThreadNothingIsWritten) {
  const std::string name = folder_ / cp936("暴雪战网 国服");
  bool saved = true;
  std::thread([&] { saved = createShortcutFile(name, target_, cp936("描述"), "--setregion=CN", std::nullopt); }).join();
  EXPECT_FALSE(saved);
  EXPECT_FALSE(isFile(name + ".lnk"));
}

}  // namespace
}  // namespace pelmora::win
