#include "tests/e2e/driver/pelmora_process.h"

#include "tests/e2e/driver/combo_box.h"
#include "tests/e2e/driver/user_input.h"
#include "tests/support/built_programs.h"
#include "tests/support/polling.h"
#include "tests/support/window_facts.h"

namespace pelmora::e2e {

using testkit::sendBounded;
using testkit::waitUntil;

std::unique_ptr<PelmoraProcess> PelmoraProcess::start(const std::string& currentDirectory, std::string& whyNot) {
  std::unique_ptr<PelmoraProcess> program(new PelmoraProcess);
  if (!program->launch(testkit::pelmoraExePath(), currentDirectory, whyNot)) return nullptr;
  if (!waitUntil([&] { return IsChild(program->mainWindow(), program->focus()); })) {
    whyNot = program->notReady("the window showed, but the focus did not go into it");
    return nullptr;
  }
  return program;
}

bool PelmoraProcess::pressKey(WORD virtualKey, std::initializer_list<WORD> heldKeys) {
  if (!waitUntil([&] { return isForeground(); })) return false;
  e2e::pressKey(virtualKey, heldKeys);
  return true;
}

bool PelmoraProcess::pressKeyRepeatedly(WORD virtualKey, int times) {
  if (!waitUntil([&] { return isForeground(); })) return false;
  e2e::pressKeyRepeatedly(virtualKey, times);
  return true;
}

bool PelmoraProcess::click(HWND control) {
  return clickCentreOf(control);
}

bool PelmoraProcess::pickRegion(int index) {
  const HWND list = controls().regionList;
  if (!click(list) || !waitUntil([&] { return comboIsDroppedDown(list); })) return false;
  if (!clickAt(comboDroppedItemCentre(list, index)) ||
      !waitUntil([&] { return comboSelection(list) == index && !comboIsDroppedDown(list); })) {
    return false;
  }
  // The window takes no click for a moment once the list has closed; a person looks at the pick.
  Sleep(readingTimeMilliseconds());
  return true;
}

}  // namespace pelmora::e2e
