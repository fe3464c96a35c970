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
#include "tests/support/expected_texts.h"
#include "tests/support/test_folder.h"

namespace pelmora::e2e {

// The program's texts and regions, as every level of test expects them.
namespace texts = testkit::texts;
using testkit::kRegions;
using testkit::Region;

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
  // Waits until the dialog has been on the screen long enough to be read, as a person waits before
  // answering it: longer than a box ignores input for.
  void waitUntilRead(HWND dialog);
  // Clicks a button of the program's box or dialog (IDOK, IDYES, ...) as a person does, once it has
  // been read. False when the pointer did not get there.
  bool answer(HWND dialog, int buttonId);
  // The program's window is open and takes input again: nothing over it, nothing disabled, and it is
  // the active window with the keyboard focus in it. Returns once a person would have looked at it
  // again (readingTimeMilliseconds), when the window takes input after a box.
  bool windowIsBackInUse();
  // The next message box is an error with that text: answered with OK, the window is back in use.
  // Call through ASSERT_NO_FATAL_FAILURE.
  void answerErrorBox(const std::string& text);
  // What the program shows on top of its window, for the message of a failed wait: each dialog's
  // title and text; "no dialog" when none.
  std::string shownDialogs() const;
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
