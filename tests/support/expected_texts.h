#pragma once
// The program's texts and regions as its users meet them, byte for byte (code page 936, as the
// program holds them): what every level of test compares against. Written out here by hand, never
// read from the program's own list, so that a wrong text there fails a test instead of being
// copied into its expectation.

#include <ostream>
#include <string>

#include "tests/support/cp936.h"

namespace pelmora::testkit {

namespace texts {

// The main window.
inline const std::string kCaption = cp936("Pelmora 作者：Dusketh");
inline const std::string kHeading = cp936("选择你想要切换的服务器，然后继续下一步");
inline const std::string kRunButton = cp936("以当前选择的服务器运行");
inline const std::string kShortcutButton = cp936("在桌面生成选择的快捷方式");
inline const std::string kBrowseButton = cp936("我们错过了？告诉我们");
inline const std::string kPledge = cp936("承诺：本程序无任何恶意代码和修改程序及内存动作，请放心使用");
// The location label's text until the location is filled in.
inline const std::string kLocationPlaceholder = cp936("透明标签");

// The box of a failed start begins with this and names the control that could not be made by its
// name in the form designer.
inline const std::string kStartFailure = cp936("运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n");
inline const std::string kHeadingName = cp936("透明标签1");
inline const std::string kRegionListName = cp936("组合框1");
inline const std::string kRunButtonName = cp936("按钮1");

// Message boxes.
inline const std::string kErrorTitle = cp936("错误");
inline const std::string kNoticeTitle = cp936("提示");
inline const std::string kInvalidLocation = cp936("战网客户端主程序无效，请重新选择文件位置");
inline const std::string kInvalidSelection = cp936("选择值无效，请重新选择");
inline const std::string kRestartQuestion = cp936("检测到战网客户端正在运行，更换服务器需要重启软件，是否继续？");
inline const std::string kLaunchFailed = cp936("启动战网客户端失败，请重新选择文件位置");
inline const std::string kLauncherStillRunning = cp936("无法关闭正在运行的战网客户端，请手动关闭后重试");
inline const std::string kShortcutDone = cp936("创建快捷方式完成");
inline const std::string kShortcutFailed = cp936("创建快捷方式失败，请检查桌面文件夹是否可以写入");

// The location: the label's text when the registry names no launcher, and the browse dialog's.
inline const std::string kRegistryFallback =
    cp936("查找战网主程序文件Battle.net Launcher.exe失败，请确认战网客户端是否完整安装");
inline const std::string kBrowseTitle = cp936("选择你的战网战网主程序文件Battle.net Launcher.exe");

}  // namespace texts

// One region as the user meets it: its entry in the list and what follows from choosing it.
struct Region {
  int index;
  std::string listText;
  std::string shortcutName;
  std::string shortcutDescription;
  const char* launchSwitch;
  friend void PrintTo(const Region& region, std::ostream* out) { *out << region.launchSwitch; }
};

// In the list's order.
inline const Region kRegions[] = {
    {0, cp936("国服"), cp936("暴雪战网 国服"), cp936("国服版暴雪战网"), "--setregion=CN"},
    {1, cp936("亚服"), cp936("暴雪战网 亚服"), cp936("亚服版暴雪战网"), "--setregion=KR"},
    {2, cp936("美服"), cp936("暴雪战网 美服"), cp936("美服版暴雪战网"), "--setregion=US"},
    {3, cp936("欧服"), cp936("暴雪战网 欧服"), cp936("欧服版暴雪战网"), "--setregion=EU"},
};

}  // namespace pelmora::testkit
