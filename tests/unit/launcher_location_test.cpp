#include "core/launcher_location.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/handlers.h"
#include "tests/support/cp936.h"
#include "tests/support/expected_texts.h"
#include "tests/support/recording_operations.h"
#include "tests/support/shown_messages.h"

namespace pelmora {
namespace {

using ::testing::ElementsAre;
using testkit::cp936;
namespace texts = testkit::texts;

const std::string kValuePath =
    "SOFTWARE\\WOW6432Node\\Blizzard Entertainment\\Battle.net\\Capabilities\\ApplicationIcon";

TEST(LauncherLocationFromRegistryText, RemovesTheIconIndexAndOnePairOfQuotes) {
  struct Case {
    std::string value;
    std::string location;
  };
  const Case cases[] = {
      {",0", ""},
      {"\"C:\\B\\Battle.net Launcher.exe\",0", "C:\\B\\Battle.net Launcher.exe"},
      {"C:\\B\\Battle.net Launcher.exe,0", "C:\\B\\Battle.net Launcher.exe"},
      {"C:\\B\\x.exe,-101", "C:\\B\\x.exe"},
      {"C:\\B\\x.exe,12", "C:\\B\\x.exe"},
      {"\"C:\\B\\x.exe\"", "C:\\B\\x.exe"},
      // No icon index: nothing is cut.
      {"C:\\B\\x.exe", "C:\\B\\x.exe"},
      {"C:\\B\\x.exe,", "C:\\B\\x.exe,"},
      {"C:\\B\\x.exe,-", "C:\\B\\x.exe,-"},
      {"C:\\B\\x.exe,0a", "C:\\B\\x.exe,0a"},
      {"C:\\B\\x.exe-0", "C:\\B\\x.exe-0"},
      {"C:\\B\\x.exe,--1", "C:\\B\\x.exe,--1"},
      {"12", "12"},
      {"", ""},
      {"x", "x"},
      {"xy", "xy"},
      // Quotes only as an enclosing pair, and only one pair.
      {"\"", "\""},
      {"\"\"", ""},
      {"\"\"\"\"", "\"\""},
      {"\"C:\\a b\\x.exe", "\"C:\\a b\\x.exe"},
      {"\"C:\\x.exe\",0,0", "\"C:\\x.exe\",0"},
      // A path ending in a two-byte character loses nothing.
      {cp936("D:\\战网\\国服"), cp936("D:\\战网\\国服")},
      {cp936("\"D:\\战网\\启动器.exe\",0"), cp936("D:\\战网\\启动器.exe")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(launcherLocationFromRegistryText(c.value), c.location) << c.value;
  }
}

TEST(LauncherLocationFromRegistryText, KeepsTheFallbackTextWhole) {
  ASSERT_EQ(texts::kRegistryFallback.size(), 75u);
  EXPECT_EQ(launcherLocationFromRegistryText(texts::kRegistryFallback), texts::kRegistryFallback);
}

TEST(LauncherLocationFromRegistryText, A45ByteValueEndingInCommaZeroKeeps43Bytes) {
  const std::string path = "C:\\Program Files (x86)\\Battle.net\\Agent.exe";
  ASSERT_EQ(path.size(), 43u);
  EXPECT_EQ(launcherLocationFromRegistryText(path + ",0"), path);
}

TEST(OnMainWindowCreated, ReadsTheInstallersValueAndShowsTheLocation) {
  testkit::RecordingOperations ops;
  ops.registryText = "\"C:\\Program Files (x86)\\Battle.net\\Battle.net Launcher.exe\",0";
  onMainWindowCreated(ops);
  EXPECT_THAT(ops.calls,
              ElementsAre("readRegistryText(4, \"" + kValuePath + "\", \"" + texts::kRegistryFallback + "\")",
                          "setLocationText(\"C:\\Program Files (x86)\\Battle.net\\Battle.net Launcher.exe\")"));
  EXPECT_TRUE(ops.messages.empty());
}

TEST(OnMainWindowCreated, AMissingValueShowsTheWholeFallbackText) {
  testkit::RecordingOperations ops;
  ops.registryText = texts::kRegistryFallback;  // what the registry read yields for every failure
  onMainWindowCreated(ops);
  EXPECT_EQ(ops.location, texts::kRegistryFallback);
}

TEST(OnMainWindowCreated, AnEmptyValueGivesTheEmptyLocation) {
  testkit::RecordingOperations ops;
  ops.registryText = "";
  onMainWindowCreated(ops);
  EXPECT_EQ(ops.location, "");
  EXPECT_EQ(ops.callsOf("setLocationText").size(), 1u);
}

TEST(OnLocateLauncher, TheChosenFileBecomesTheLocation) {
  testkit::RecordingOperations ops;
  ops.location = "C:\\old\\Battle.net Launcher.exe";
  ops.browseResult = cp936("D:\\游戏\\Battle.net Launcher.exe");
  ops.existingFiles = {*ops.browseResult};
  onLocateLauncher(ops);
  EXPECT_THAT(ops.calls, ElementsAre("browseForFile(\"" + texts::kBrowseTitle + "\", true)",
                                     cp936("isExistingFile(\"D:\\游戏\\Battle.net Launcher.exe\")"),
                                     cp936("setLocationText(\"D:\\游戏\\Battle.net Launcher.exe\")")));
  EXPECT_EQ(ops.location, cp936("D:\\游戏\\Battle.net Launcher.exe"));
}

// A folder (Enter on a row meant to open it), or a path too long for the ANSI calls, would replace a
// working location with one that both commands refuse: it is refused at once instead.
TEST(OnLocateLauncher, APickThatNamesNoFileIsRefusedAndTheLocationStays) {
  // A folder, a path too long for the ANSI calls, and one that could not be read whole.
  for (const std::string& picked :
       {std::string("C:\\Games\\Battle.net"), "C:\\" + std::string(300, 'a') + ".exe", std::string()}) {
    SCOPED_TRACE(picked);
    testkit::RecordingOperations ops;
    ops.location = "C:\\old\\Battle.net Launcher.exe";
    ops.browseResult = picked;
    onLocateLauncher(ops);
    EXPECT_THAT(ops.callsOf("setLocationText"), ::testing::IsEmpty());
    EXPECT_EQ(ops.location, "C:\\old\\Battle.net Launcher.exe");
    EXPECT_THAT(ops.messages, ElementsAre(testkit::ShowedError(texts::kInvalidLocation)));
  }
}

TEST(OnLocateLauncher, CancellingKeepsTheLocation) {
  testkit::RecordingOperations ops;
  ops.location = "C:\\old\\Battle.net Launcher.exe";
  ops.browseResult = std::nullopt;
  onLocateLauncher(ops);
  EXPECT_TRUE(ops.callsOf("setLocationText").empty());
  EXPECT_EQ(ops.location, "C:\\old\\Battle.net Launcher.exe");
  EXPECT_TRUE(ops.messages.empty());
}

}  // namespace
}  // namespace pelmora
