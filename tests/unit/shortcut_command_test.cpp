#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/handlers.h"
#include "tests/support/expected_texts.h"
#include "tests/support/recording_operations.h"
#include "tests/support/shown_messages.h"

namespace pelmora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using testkit::kLauncherLocation;
using testkit::kRegions;
using testkit::readyForCommand;
using testkit::RecordingOperations;
using testkit::ShowedError;
using testkit::ShowedNotice;
namespace texts = testkit::texts;

TEST(OnCreateDesktopShortcut, WritesTheRegionsShortcutThenConfirms) {
  for (const testkit::Region& region : kRegions) {
    SCOPED_TRACE(region.index);
    RecordingOperations ops = readyForCommand(region.index);
    onCreateDesktopShortcut(ops);
    EXPECT_THAT(ops.calls, ElementsAre("getLocationText()", "isExistingFile(\"" + kLauncherLocation + "\")",
                                       "getSelectedRegionIndex()", "specialFolderPath(3)",
                                       "createShortcutFile(\"C:\\users\\li\\Desktop\\" + region.shortcutName +
                                           "\", \"" + kLauncherLocation + "\", \"" + region.shortcutDescription +
                                           "\", \"" + region.launchSwitch + "\", -)",
                                       "delayMilliseconds(100)", StartsWith("showMessage(")));
    EXPECT_THAT(ops.messages, ElementsAre(ShowedNotice(texts::kShortcutDone)));
    EXPECT_FALSE(ops.ended);
  }
}

TEST(OnCreateDesktopShortcut, JoinsTheShortcutNameOntoTheDesktopPathAsItIs) {
  struct Case {
    std::string desktop;
    std::string fileName;
  };
  const Case cases[] = {
      {"C:\\Users\\li.wei\\Desktop\\", "C:\\Users\\li.wei\\Desktop\\" + kRegions[3].shortcutName},
      // The folder operation promises the backslash; the command inserts none of its own.
      {"C:\\Users\\li\\Desktop", "C:\\Users\\li\\Desktop" + kRegions[3].shortcutName},
  };
  for (const Case& c : cases) {
    RecordingOperations ops = readyForCommand(3);
    ops.desktopPath = c.desktop;
    onCreateDesktopShortcut(ops);
    EXPECT_THAT(ops.callsOf("createShortcutFile"),
                ElementsAre("createShortcutFile(\"" + c.fileName + "\", \"" + kLauncherLocation + "\", \"" +
                            kRegions[3].shortcutDescription + "\", \"" + kRegions[3].launchSwitch + "\", -)"));
  }
}

TEST(OnCreateDesktopShortcut, AFailedSaveIsReportedInsteadOfTheConfirmation) {
  RecordingOperations ops = readyForCommand(0);
  ops.shortcutSaves = false;
  onCreateDesktopShortcut(ops);
  EXPECT_THAT(std::vector<std::string>(ops.calls.end() - 2, ops.calls.end()),
              ElementsAre("delayMilliseconds(100)", StartsWith("showMessage(")));
  EXPECT_THAT(ops.messages, ElementsAre(ShowedError(texts::kShortcutFailed)));
}

// Without a desktop folder the bare name would land in the current directory, out of sight.
TEST(OnCreateDesktopShortcut, NoDesktopFolderWritesNothingAndIsReportedAsAFailedSave) {
  RecordingOperations ops = readyForCommand(3);
  ops.desktopPath = "";
  onCreateDesktopShortcut(ops);
  EXPECT_THAT(ops.callsOf("createShortcutFile"), IsEmpty());
  EXPECT_THAT(std::vector<std::string>(ops.calls.end() - 2, ops.calls.end()),
              ElementsAre("delayMilliseconds(100)", StartsWith("showMessage(")));
  EXPECT_THAT(ops.messages, ElementsAre(ShowedError(texts::kShortcutFailed)));
}

TEST(OnCreateDesktopShortcut, RefusesALocationThatNamesNoFileOrNoSelection) {
  struct Case {
    std::string location;
    std::int32_t selection;
    std::string message;
  };
  const Case cases[] = {
      {"", 1, texts::kInvalidLocation},
      {"", -1, texts::kInvalidLocation},
      // The fallback message, a folder, a path that has gone: no shortcut to nothing.
      {texts::kRegistryFallback, 1, texts::kInvalidLocation},
      {"C:\\B", -1, texts::kInvalidLocation},
      {"C:\\gone\\Battle.net Launcher.exe", 2, texts::kInvalidLocation},
      {kLauncherLocation, -1, texts::kInvalidSelection},
      // An index that names no region of the catalogue writes nothing either.
      {kLauncherLocation, 4, texts::kInvalidSelection},
      {kLauncherLocation, -2, texts::kInvalidSelection},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.location);
    RecordingOperations ops;
    ops.location = c.location;
    ops.existingFiles = {kLauncherLocation};
    ops.selection = c.selection;
    onCreateDesktopShortcut(ops);
    EXPECT_THAT(ops.messages, ElementsAre(ShowedError(c.message)));
    EXPECT_THAT(ops.callsOf("specialFolderPath"), IsEmpty());
    EXPECT_THAT(ops.callsOf("createShortcutFile"), IsEmpty());
    EXPECT_THAT(ops.callsOf("delayMilliseconds"), IsEmpty());
  }
}

// A shortcut as the location stands for the file it leads to: the new shortcut leads there too,
// also when it takes the place of the very shortcut that is the location.
TEST(OnCreateDesktopShortcut, AShortcutAsTheLocationGetsAShortcutToTheFileItLeadsTo) {
  const std::string shortcut = "C:\\users\\li\\Desktop\\" + kRegions[0].shortcutName + ".lnk";
  RecordingOperations ops = readyForCommand(0);
  ops.location = shortcut;
  ops.shortcuts = {{shortcut, kLauncherLocation}};
  ops.existingFiles = {shortcut, kLauncherLocation};
  onCreateDesktopShortcut(ops);
  EXPECT_THAT(ops.callsOf("createShortcutFile"),
              ElementsAre("createShortcutFile(\"C:\\users\\li\\Desktop\\" + kRegions[0].shortcutName + "\", \"" +
                          kLauncherLocation + "\", \"" + kRegions[0].shortcutDescription + "\", \"" +
                          kRegions[0].launchSwitch + "\", -)"));
  EXPECT_THAT(ops.messages, ElementsAre(ShowedNotice(texts::kShortcutDone)));
}

TEST(OnCreateDesktopShortcut, NeverLooksAtRunningProcesses) {
  RecordingOperations ops = readyForCommand(2);
  ops.processes = {{"Battle.net.exe", 40}};
  onCreateDesktopShortcut(ops);
  EXPECT_THAT(ops.callsOf("isProcessRunning"), IsEmpty());
  EXPECT_THAT(ops.callsOf("findProcessIds"), IsEmpty());
  EXPECT_THAT(ops.callsOf("endProcesses"), IsEmpty());
  EXPECT_EQ(ops.processes.size(), 1u);
}

}  // namespace
}  // namespace pelmora
