#include "tests/support/main_window_controls.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/expected_texts.h"
#include "tests/support/window_facts.h"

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
  controls.heading = onlyChildWithText(children, texts::kHeading);
  controls.runButton = onlyChildWithText(children, texts::kRunButton);
  controls.shortcutButton = onlyChildWithText(children, texts::kShortcutButton);
  controls.browseButton = onlyChildWithText(children, texts::kBrowseButton);
  controls.pledge = onlyChildWithText(children, texts::kPledge);
  const HWND known[] = {controls.heading,        controls.regionList,   controls.runButton,
                        controls.shortcutButton, controls.browseButton, controls.pledge};
  for (const HWND control : known) {
    if (!control) return std::nullopt;
  }
  for (const HWND child : children) {
    if (std::find(std::begin(known), std::end(known), child) == std::end(known)) controls.locationLabel = child;
  }
  return controls;
}

}  // namespace pelmora::testkit
