#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/handlers.h"
#include "tests/support/recording_operations.h"
#include "tests/support/shown_messages.h"
#include "tests/support/cp936.h"

namespace pelmora {
namespace {

using pelmora::testkit::cp936;

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testkit::kLauncherLocation;
using testkit::readyForCommand;
using testkit::RecordingOperations;
using testkit::ShowedError;
using testkit::ShowedNotice;

TEST(OnCreateDesktopShortcut, WritesTheRegionsShortcutThenConfirms) {
  struct Row {
    std::string name, description, launchSwitch;
  };
  const Row rows[] = {
      {cp936("暴雪战网 国服"), cp936("国服版暴雪战网"), "--setregion=CN"},
      {cp936("暴雪战网 亚服"), cp936("亚服版暴雪战网"), "--setregion=KR"},
      {cp936("暴雪战网 美服"), cp936("美服版暴雪战网"), "--setregion=US"},
      {cp936("暴雪战网 欧服"), cp936("欧服版暴雪战网"), "--setregion=EU"},
  };
  for (std::int32_t region = 0; region < 4; ++region) {
    SCOPED_TRACE(region);
    RecordingOperations ops = readyForCommand(region);
    onCreateDesktopShortcut(ops);
    const Row& row = rows[region];
    EXPECT_THAT(ops.calls,
                ElementsAre("getLocationText()", "isExistingFile(\"" + kLauncherLocation + "\")",
                            "getSelectedRegionIndex()",
                            "specialFolderPath(3)",
                            "createShortcutFile(\"C:\\users\\li\\Desktop\\" + row.name + "\", \"" + kLauncherLocation +
                                "\", \"" + row.description + "\", \"" + row.launchSwitch + "\", -)",
                            "delayMilliseconds(100)", cp936("showMessage(\"创建快捷方式完成\")")));
    EXPECT_THAT(ops.messages, ElementsAre(ShowedNotice(cp936("创建快捷方式完成"))));
    EXPECT_FALSE(ops.ended);
  }
}

TEST(OnCreateDesktopShortcut, JoinsTheShortcutNameOntoTheDesktopPathAsItIs) {
  struct Case {
    std::string desktop;
    std::string fileName;
  };
  const Case cases[] = {
      {"C:\\Users\\li.wei\\Desktop\\", cp936("C:\\Users\\li.wei\\Desktop\\暴雪战网 欧服")},
      // The folder operation promises the backslash; the command inserts none of its own.
      {"C:\\Users\\li\\Desktop", cp936("C:\\Users\\li\\Desktop暴雪战网 欧服")},
  };
  for (const Case& c : cases) {
    RecordingOperations ops = readyForCommand(3);
    ops.desktopPath = c.desktop;
    onCreateDesktopShortcut(ops);
    EXPECT_THAT(ops.callsOf("createShortcutFile"),
                ElementsAre("createShortcutFile(\"" + c.fileName + "\", \"" + kLauncherLocation +
                            cp936("\", \"欧服版暴雪战网\", \"--setregion=EU\", -)")));
  }
}

TEST(OnCreateDesktopShortcut, AFailedSaveIsReportedInsteadOfTheConfirmation) {
  RecordingOperations ops = readyForCommand(0);
  ops.shortcutSaves = false;
  onCreateDesktopShortcut(ops);
  EXPECT_THAT(std::vector<std::string>(ops.calls.end() - 2, ops.calls.end()),
              ElementsAre("delayMilliseconds(100)", cp936("showMessage(\"创建快捷方式失败，请检查桌面文件夹是否可以写入\")")));
  EXPECT_THAT(ops.messages, ElementsAre(ShowedError(cp936("创建快捷方式失败，请检查桌面文件夹是否可以写入"))));
}

// Without a desktop folder the bare name would land in the current directory, out of sight.
TEST(OnCreateDesktopShortcut, NoDesktopFolderWritesNothingAndIsReportedAsAFailedSave) {
  RecordingOperations ops = readyForCommand(3);
  ops.desktopPath = "";
  onCreateDesktopShortcut(ops);
  EXPECT_THAT(ops.callsOf("createShortcutFile"), IsEmpty());
  EXPECT_THAT(std::vector<std::string>(ops.calls.end() - 2, ops.calls.end()),
              ElementsAre("delayMilliseconds(100)", cp936("showMessage(\"创建快捷方式失败，请检查桌面文件夹是否可以写入\")")));
  EXPECT_THAT(ops.messages, ElementsAre(ShowedError(cp936("创建快捷方式失败，请检查桌面文件夹是否可以写入"))));
}

TEST(OnCreateDesktopShortcut, RefusesALocationThatNamesNoFileOrNoSelection) {
  struct Case {
    std::string location;
    std::int32_t selection;
    std::string message;
  };
  const std::string invalidLocation = cp936("战网客户端主程序无效，请重新选择文件位置");
  const Case cases[] = {
      {"", 1, invalidLocation},
      {"", -1, invalidLocation},
      // The fallback message, a folder, a path that has gone: no shortcut to nothing.
      {cp936("查找战网主程序文件Battle.net Launcher.exe失败，请确认战网客户端是否完整安装"), 1, invalidLocation},
      {"C:\\B", -1, invalidLocation},
      {"C:\\gone\\Battle.net Launcher.exe", 2, invalidLocation},
      {kLauncherLocation, -1, cp936("选择值无效，请重新选择")},
      // An index that names no region of the catalogue writes nothing either.
      {kLauncherLocation, 4, cp936("选择值无效，请重新选择")},
      {kLauncherLocation, -2, cp936("选择值无效，请重新选择")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.location);
    RecordingOperations ops;
    ops.location = c.location;
    ops.existingFiles = {kLauncherLocation};
    ops.selection = c.selection;
    onCreateDesktopShortcut(ops);
    EXPECT_EQ(ops.calls.back(), "showMessage(\"" + c.message + "\")");
    EXPECT_THAT(ops.messages, ElementsAre(ShowedError(c.message)));
    EXPECT_THAT(ops.callsOf("specialFolderPath"), IsEmpty());
    EXPECT_THAT(ops.callsOf("createShortcutFile"), IsEmpty());
    EXPECT_THAT(ops.callsOf("delayMilliseconds"), IsEmpty());
  }
}

// A shortcut as the location stands for the file it leads to: the new shortcut leads there too,
// also when it takes the place of the very shortcut that is the location.
TEST(OnCreateDesktopShortcut, AShortcutAsTheLocationGetsAShortcutToTheFileItLeadsTo) {
  const std::string shortcut = cp936("C:\\users\\li\\Desktop\\暴雪战网 国服.lnk");
  RecordingOperations ops = readyForCommand(0);
  ops.location = shortcut;
  ops.shortcuts = {{shortcut, kLauncherLocation}};
  ops.existingFiles = {shortcut, kLauncherLocation};
  onCreateDesktopShortcut(ops);
  EXPECT_THAT(ops.callsOf("createShortcutFile"),
              ElementsAre(cp936("createShortcutFile(\"C:\\users\\li\\Desktop\\暴雪战网 国服\", \"") + kLauncherLocation +
                          cp936("\", \"国服版暴雪战网\", \"--setregion=CN\", -)")));
  EXPECT_THAT(ops.messages, ElementsAre(ShowedNotice(cp936("创建快捷方式完成"))));
}

TEST(OnCreateDesktopShortcut, NeverLooksAtRunningProcesses) {
  RecordingOperations ops = readyForCommand(2);
  ops.processes = {{"Battle.net.exe", 40}};
  onCreateDesktopShortcut(ops);
  EXPECT_THAT(ops.callsOf("isProcessRunning"), IsEmpty());
  EXPECT_THAT(ops.callsOf("findProcessIds"), IsEmpty());
  EXPECT_THAT(ops.callsOf("terminateProcessById"), IsEmpty());
  EXPECT_EQ(ops.processes.size(), 1u);
}

}  // namespace
}  // namespace pelmora
