#include "tests/support/main_window_controls.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/window_facts.h"
#include "tests/support/cp936.h"

namespace pelmora::testkit {
namespace {

// Every child whose text is exactly this, or null unless there is exactly one.
HWND onlyChildWithText(const std::vector<HWND>& children, const std::string& text) {
  HWND found = nullptr;
  for (const HWND child : children) {
    if (windowText(child) != text) continue;
    if (found) return nullptr;
    found = child;
  }
  return found;
}

}  // namespace

std::optional<MainWindowControls> identifyControls(HWND mainWindow) {
  const std::vector<HWND> children = childrenTopToBottom(mainWindow);
  if (children.size() != 7) return std::nullopt;

  MainWindowControls controls;
  for (const HWND child : children) {
    if (className(child) == "ComboBox") controls.regionList = child;
  }
  controls.heading = onlyChildWithText(children, cp936("选择你想要切换的服务器，然后继续下一步"));
  controls.runButton = onlyChildWithText(children, cp936("以当前选择的服务器运行"));
  controls.shortcutButton = onlyChildWithText(children, cp936("在桌面生成选择的快捷方式"));
  controls.browseButton = onlyChildWithText(children, cp936("我们错过了？告诉我们"));
  controls.pledge = onlyChildWithText(children, cp936("承诺：本程序无任何恶意代码和修改程序及内存动作，请放心使用"));
  const HWND known[] = {controls.heading, controls.regionList, controls.runButton, controls.shortcutButton,
                        controls.browseButton, controls.pledge};
  for (const HWND control : known) {
    if (!control) return std::nullopt;
  }
  for (const HWND child : children) {
    if (std::find(std::begin(known), std::end(known), child) == std::end(known)) controls.locationLabel = child;
  }
  return controls;
}

}  // namespace pelmora::testkit
