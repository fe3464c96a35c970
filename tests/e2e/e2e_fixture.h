#pragma once
// What every end-to-end test stands on: a world of its own (a folder, the launcher's registry
// value, a desktop, launchers that run already) and the program, started and worked from outside.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/e2e/driver/desktop_folder.h"
#include "tests/e2e/driver/fake_launchers.h"
#include "tests/e2e/driver/launcher_registry_value.h"
#include "tests/e2e/driver/message_box.h"
#include "tests/e2e/driver/pelmora_process.h"
#include "tests/support/test_folder.h"
#include "tests/support/cp936.h"

namespace pelmora::e2e {

using pelmora::testkit::cp936;

// The program's texts, byte for byte (code page 936, as the program holds them).
namespace texts {
inline const std::string kErrorTitle = cp936("错误");
inline const std::string kNoticeTitle = cp936("提示");
inline const std::string kInvalidLocation = cp936("战网客户端主程序无效，请重新选择文件位置");
inline const std::string kInvalidSelection = cp936("选择值无效，请重新选择");
inline const std::string kLaunchFailed = cp936("启动战网客户端失败，请重新选择文件位置");
inline const std::string kRestartQuestion = cp936("检测到战网客户端正在运行，更换服务器需要重启软件，是否继续？");
inline const std::string kLauncherStillRunning = cp936("无法关闭正在运行的战网客户端，请手动关闭后重试");
inline const std::string kShortcutDone = cp936("创建快捷方式完成");
inline const std::string kShortcutFailed = cp936("创建快捷方式失败，请检查桌面文件夹是否可以写入");
inline const std::string kRegistryFallback =
    cp936("查找战网主程序文件Battle.net Launcher.exe失败，请确认战网客户端是否完整安装");
inline const std::string kBrowsePrompt = cp936("选择你的战网战网主程序文件Battle.net Launcher.exe");
}  // namespace texts

// One row of the region table as the user meets it: the list entry and what follows from it.
struct Region {
  int index;
  std::string listText;
  std::string shortcutName;
  std::string shortcutDescription;
  const char* launchSwitch;
  friend void PrintTo(const Region& region, std::ostream* out) { *out << region.launchSwitch; }
};
inline const Region kRegions[] = {
    {0, cp936("国服"), cp936("暴雪战网 国服"), cp936("国服版暴雪战网"), "--setregion=CN"},
    {1, cp936("亚服"), cp936("暴雪战网 亚服"), cp936("亚服版暴雪战网"), "--setregion=KR"},
    {2, cp936("美服"), cp936("暴雪战网 美服"), cp936("美服版暴雪战网"), "--setregion=US"},
    {3, cp936("欧服"), cp936("暴雪战网 欧服"), cp936("欧服版暴雪战网"), "--setregion=EU"},
};

class PelmoraTest : public ::testing::Test {
 protected:
  PelmoraTest();

  // The recording stand-in installed as the launcher's installer leaves it: the file in a folder
  // of its own and its registry value, quoted and with an icon index. Yields its path.
  std::string installLauncher();
  // Points the desktop at another folder of the test (made if need be); yields its path.
  std::string useDesktopFolder(std::string_view relative);
  // Points the desktop at a folder of the test that does not exist, so the shell can't give it.
  std::string useMissingDesktopFolder(std::string_view relative);
  const std::string& desktopPath() const { return desktop_->path(); }

  // Starts the program; null when its window does not show.
  PelmoraProcess* startProgram();
  // The message box that the program shows next; null when none (or another kind of dialog) shows
  // in time.
  HWND waitForMessageBox();
  // Whether the label shows that text on the screen as the program's labels draw theirs, with
  // nothing else (nothing of an earlier text) on it; waits for a pending repaint. Ink is compared,
  // not its shade: after a change the label draws its text twice over itself (its own invalidation
  // follows the redraw of everything under it), which darkens the edges of the glyphs.
  bool labelShows(HWND label, const std::string& text);
  // Clicks a button of the program's box or dialog (IDOK, IDYES, ...) as a person does: once the
  // dialog has been on the screen long enough to be read, which is longer than a box ignores input
  // for. False when the pointer did not get there.
  bool answer(HWND dialog, int buttonId);
  // The program's window is open and takes input again: nothing over it, nothing disabled, and it is
  // the active window with the keyboard focus in it.
  bool windowIsBackInUse();
  // The next message box is an error with that text: answered with OK, the window is back in use.
  // Call through ASSERT_NO_FATAL_FAILURE.
  void answerErrorBox(const std::string& text);
  // Esc, as the user ends the program; its exit code.
  std::optional<int> closeWithEsc();

  testkit::TestFolder folder_;
  LauncherRegistryValue registryValue_;
  std::optional<DesktopFolder> desktop_;
  RunningLaunchers runningLaunchers_;
  std::unique_ptr<PelmoraProcess> program_;
};

// The program's boxes as the user meets them, each with its text:
// an error: title "错误", the exclamation icon, one OK button, no owner;
::testing::Matcher<const MessageBoxView&> IsErrorBox(std::string_view text);
// a notice: title "提示", the information icon, one OK button, no owner;
::testing::Matcher<const MessageBoxView&> IsNoticeBox(std::string_view text);
// a question: title "提示", the question icon, Yes and No, owned by the window that asks.
::testing::Matcher<const MessageBoxView&> IsQuestionBox(std::string_view text, HWND owner);

}  // namespace pelmora::e2e
