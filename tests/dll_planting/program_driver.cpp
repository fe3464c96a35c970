#include "tests/dll_planting/program_driver.h"

#include "tests/support/polling.h"
#include "tests/support/window_facts.h"

namespace pelmora::planting {
namespace {

using testkit::sendBounded;
using testkit::waitUntil;

// Clicks a button the way a user's click ends: posted, so that a modal dialog the click opens runs
// in the program while the test goes on.
void click(HWND button) {
  PostMessageA(button, BM_CLICK, 0, 0);
}

}  // namespace

std::unique_ptr<ProgramDriver> ProgramDriver::start(const std::string& exe, const std::string& currentDirectory,
                                                    std::string& whyNot) {
  std::unique_ptr<ProgramDriver> program(new ProgramDriver);
  if (!program->launch(exe, currentDirectory, whyNot)) return nullptr;
  return program;
}

bool ProgramDriver::answerDialog(HWND dialog, int buttonId) const {
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, buttonId)));
  return waitUntil([&] { return !IsWindow(dialog); }) &&
         waitUntil([&] { return IsWindowEnabled(mainWindow()) != FALSE; });
}

bool ProgramDriver::browseAndCancel() {
  click(controls().browseButton);
  const HWND dialog = waitForDialog();
  return dialog && answerDialog(dialog, IDCANCEL);
}

bool ProgramDriver::makeShortcut() {
  const HWND list = controls().regionList;
  // A user's pick: the selection, then the notification the list sends its parent.
  if (!sendBounded(list, CB_SETCURSEL, 0)) return false;
  PostMessageA(mainWindow(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
  click(controls().shortcutButton);
  // The notice that the shortcut is made, or the error that it could not be: either has one OK.
  const HWND box = waitForDialog();
  return box && answerDialog(box, IDOK);
}

bool ProgramDriver::close() {
  PostMessageA(mainWindow(), WM_CLOSE, 0, 0);
  return waitForExit().has_value();
}

}  // namespace pelmora::planting
