// What a person's hands do at the program's boxes and its browse dialog: a double tap or a slow
// double click on a button reaches the box that the first press opened. A box takes no input in its
// first moments (the system's double-click time), so the second press answers nothing the user
// has not seen; afterwards a box answers at once, and once it closes the keyboard works in the
// window without a click.

#include <atomic>
#include <thread>

#include <gmock/gmock.h>

#include "tests/e2e/driver/browse_dialog.h"
#include "tests/e2e/driver/user_input.h"
#include "tests/e2e/e2e_fixture.h"
#include "tests/support/files.h"
#include "tests/support/polling.h"
#include "tests/support/window_facts.h"

namespace pelmora::e2e {
namespace {

using ::testing::ElementsAre;
using testkit::namesIn;
using testkit::waitUntil;
using testkit::windowText;

// Long enough for a stray press to have answered a box.
constexpr unsigned kLongEnoughMilliseconds = 1000;

// The gap between the two presses of a double tap, as people make it.
class DoubleTapTest : public PelmoraTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  // Tab from the region list to the button, as the focus order goes.
  void focus(HWND button, int tabs) {
    for (int i = 0; i < tabs; ++i) ASSERT_TRUE(program_->pressKey(VK_TAB));
    ASSERT_TRUE(waitUntil([&] { return program_->focus() == button; }));
  }

  // Two taps of the space bar, each its own press and release, GetParam() milliseconds apart.
  void doubleTapSpace() {
    ASSERT_TRUE(program_->pressKey(VK_SPACE));
    Sleep(GetParam());
    ASSERT_TRUE(program_->pressKey(VK_SPACE));
  }

  // The dialog is still open, and the program runs, once a stray press would have answered it.
  bool staysOpen(HWND dialog) {
    return !waitUntil([&] { return !IsWindow(dialog) || program_->hasEnded(); }, kLongEnoughMilliseconds);
  }
};

TEST_P(DoubleTapTest, OnTheRunButtonTheQuestionStaysAndTheLauncherRuns) {
  ASSERT_TRUE(runningLaunchers_.start(folder_.makeFolder("running"), kLauncherImageName));
  const std::string launcher = installLauncher();
  PelmoraProcess* program = startProgram();
  ASSERT_NE(program, nullptr) << "the window did not show";
  ASSERT_TRUE(program->pickRegion(2));
  ASSERT_NO_FATAL_FAILURE(focus(program->controls().runButton, 1));

  ASSERT_NO_FATAL_FAILURE(doubleTapSpace());
  const HWND box = waitForMessageBox();
  ASSERT_NE(box, nullptr) << "no question";
  EXPECT_THAT(readMessageBox(box), IsQuestionBox(texts::kRestartQuestion, program->mainWindow()));
  EXPECT_TRUE(staysOpen(box)) << "the question was answered";
  EXPECT_TRUE(runningLaunchers_.allRunning());
  EXPECT_EQ(program->processesStarted(), 0u);

  ASSERT_TRUE(answer(box, IDNO));
  ASSERT_TRUE(windowIsBackInUse());
  EXPECT_EQ(closeWithEsc(), 0);
  EXPECT_TRUE(runningLaunchers_.allRunning());
  EXPECT_FALSE(readLaunchRecord(launcher));
}

TEST_P(DoubleTapTest, OnTheShortcutButtonTheNoticeStaysAndOneShortcutIsWritten) {
  installLauncher();
  PelmoraProcess* program = startProgram();
  ASSERT_NE(program, nullptr) << "the window did not show";
  ASSERT_TRUE(program->pickRegion(0));
  ASSERT_NO_FATAL_FAILURE(focus(program->controls().shortcutButton, 2));

  ASSERT_NO_FATAL_FAILURE(doubleTapSpace());
  const HWND box = waitForMessageBox();
  ASSERT_NE(box, nullptr) << "no notice";
  EXPECT_THAT(readMessageBox(box), IsNoticeBox(texts::kShortcutDone));
  EXPECT_TRUE(staysOpen(box)) << "the notice was closed before it could be read";

  ASSERT_TRUE(answer(box, IDOK));
  ASSERT_TRUE(windowIsBackInUse());
  EXPECT_EQ(closeWithEsc(), 0);
  EXPECT_THAT(namesIn(desktopPath()), ElementsAre(kRegions[0].shortcutName + ".lnk"));
}

TEST_P(DoubleTapTest, OnTheShortcutButtonWithoutADesktopTheErrorStays) {
  installLauncher();
  useMissingDesktopFolder("Gone\\Desktop");
  PelmoraProcess* program = startProgram();
  ASSERT_NE(program, nullptr) << "the window did not show";
  ASSERT_TRUE(program->pickRegion(3));
  ASSERT_NO_FATAL_FAILURE(focus(program->controls().shortcutButton, 2));

  ASSERT_NO_FATAL_FAILURE(doubleTapSpace());
  const HWND box = waitForMessageBox();
  ASSERT_NE(box, nullptr) << "no error";
  EXPECT_THAT(readMessageBox(box), IsErrorBox(texts::kShortcutFailed));
  EXPECT_TRUE(staysOpen(box)) << "the error was closed before it could be read";

  ASSERT_TRUE(answer(box, IDOK));
  ASSERT_TRUE(windowIsBackInUse());
  EXPECT_EQ(closeWithEsc(), 0);
}

// The browse dialog's OK has the focus: a second tap would pick the desktop as the launcher.
TEST_P(DoubleTapTest, OnTheBrowseButtonTheDialogStaysAndTheLocationWithIt) {
  const std::string launcher = installLauncher();
  PelmoraProcess* program = startProgram();
  ASSERT_NE(program, nullptr) << "the window did not show";
  const HWND label = program->controls().locationLabel;
  ASSERT_EQ(windowText(label), launcher);
  ASSERT_NO_FATAL_FAILURE(focus(program->controls().browseButton, 3));

  ASSERT_NO_FATAL_FAILURE(doubleTapSpace());
  const HWND dialog = program->waitForDialog();
  ASSERT_TRUE(dialog && isBrowseDialog(dialog)) << "no browse dialog";
  EXPECT_TRUE(staysOpen(dialog)) << "the dialog was answered";

  ASSERT_TRUE(answer(dialog, IDCANCEL));
  ASSERT_TRUE(windowIsBackInUse());
  EXPECT_EQ(windowText(label), launcher);
  EXPECT_EQ(closeWithEsc(), 0);
}

INSTANTIATE_TEST_SUITE_P(Gaps, DoubleTapTest, ::testing::Values(80u, 250u, 400u),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                           return std::to_string(info.param) + "ms";
                         });

class BoxInputTest : public PelmoraTest {
 protected:
  // The program started and its shortcut command run: the notice that it is done.
  void showTheNotice(HWND& box) {
    installLauncher();
    ASSERT_NE(startProgram(), nullptr) << "the window did not show";
    ASSERT_TRUE(program_->pickRegion(1));
    ASSERT_TRUE(program_->click(program_->controls().shortcutButton));
    box = waitForMessageBox();
    ASSERT_NE(box, nullptr) << "no notice";
  }
};

// The notice's OK lies over the lower part of the shortcut button: a slow double click on the
// button would close it.
TEST_F(BoxInputTest, ASlowDoubleClickOnTheShortcutButtonLeavesTheNoticeOpen) {
  installLauncher();
  PelmoraProcess* program = startProgram();
  ASSERT_NE(program, nullptr) << "the window did not show";
  ASSERT_TRUE(program->pickRegion(1));
  const testkit::Rect button = testkit::screenRect(program->controls().shortcutButton);
  const POINT lowerPart{button.x + button.width / 2, button.y + button.height - 4};

  ASSERT_TRUE(clickAt(lowerPart));
  Sleep(250);
  ASSERT_TRUE(clickAt(lowerPart));
  const HWND box = waitForMessageBox();
  ASSERT_NE(box, nullptr) << "no notice";
  EXPECT_FALSE(waitUntil([&] { return !IsWindow(box); }, kLongEnoughMilliseconds)) << "the notice was closed";
  ASSERT_TRUE(answer(box, IDOK));
  ASSERT_TRUE(windowIsBackInUse());
  EXPECT_EQ(closeWithEsc(), 0);
}

// The guard must not make boxes deaf: a press once the box has shown for a while answers it.
TEST_F(BoxInputTest, APressWellAfterTheBoxShowedAnswersIt) {
  HWND box = nullptr;
  ASSERT_NO_FATAL_FAILURE(showTheNotice(box));

  program_->waitUntilShownFor(box, readingTimeMilliseconds());
  ASSERT_TRUE(program_->pressKey(VK_RETURN));
  EXPECT_TRUE(waitUntil([&] { return !IsWindow(box); }, kLongEnoughMilliseconds)) << "the notice did not close";
  ASSERT_TRUE(windowIsBackInUse());
  EXPECT_EQ(closeWithEsc(), 0);
}

// A window of another program that the user goes to for a moment: a plain window of this process,
// in the screen's corner, with a thread of its own that keeps it answering.
class AnotherProgramsWindow {
 public:
  AnotherProgramsWindow()
      : thread_([this] {
          window_ = CreateWindowExA(0, "STATIC", "another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 240, 160,
                                    nullptr, nullptr, nullptr, nullptr);
          threadId_ = GetCurrentThreadId();
          created_ = true;
          MSG message;
          while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
          DestroyWindow(window_);
        }) {
    waitUntil([&] { return created_.load(); });
  }
  ~AnotherProgramsWindow() {
    PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
    thread_.join();
  }
  AnotherProgramsWindow(const AnotherProgramsWindow&) = delete;
  AnotherProgramsWindow& operator=(const AnotherProgramsWindow&) = delete;

  HWND handle() const { return window_; }

 private:
  HWND window_ = nullptr;
  DWORD threadId_ = 0;
  std::atomic<bool> created_ = false;
  std::thread thread_;
};

// A person reads a box, clicks another program's window, comes back a second later and clicks the
// box's button once: that click answers it. The box's deaf moments are its first ones only, not
// each time it comes back to the front.
TEST_F(BoxInputTest, ABoxComeBackToAfterAnotherWindowTakesTheFirstClick) {
  HWND box = nullptr;
  ASSERT_NO_FATAL_FAILURE(showTheNotice(box));
  waitUntilRead(box);

  const AnotherProgramsWindow other;
  ASSERT_NE(other.handle(), nullptr);
  ASSERT_TRUE(clickCentreOf(other.handle()));
  ASSERT_TRUE(waitUntil([&] { return GetForegroundWindow() == other.handle(); })) << "the other window is not in front";
  Sleep(1000);
  ASSERT_TRUE(clickCentreOf(GetDlgItem(box, IDOK)));
  EXPECT_TRUE(waitUntil([&] { return !IsWindow(box); }, kLongEnoughMilliseconds)) << "the click was dropped";
  ASSERT_TRUE(windowIsBackInUse());
  EXPECT_EQ(closeWithEsc(), 0);
}

// A box without an owner: once it closes, the window is active again with the focus on the button
// that ran the command, so the keyboard goes on without a click.
struct ClosedBox {
  const char* name;
  bool pickRegion;  // without a region, the error that none is selected
  HWND testkit::MainWindowControls::*button;
  friend void PrintTo(const ClosedBox& row, std::ostream* out) { *out << row.name; }
};

class KeyboardAfterABoxTest : public PelmoraTest, public ::testing::WithParamInterface<ClosedBox> {};

TEST_P(KeyboardAfterABoxTest, EnterClosesItAndEscThenEndsTheProgram) {
  installLauncher();
  PelmoraProcess* program = startProgram();
  ASSERT_NE(program, nullptr) << "the window did not show";
  if (GetParam().pickRegion) {
    ASSERT_TRUE(program->pickRegion(2));
  }
  const HWND button = program->controls().*GetParam().button;
  ASSERT_TRUE(program->click(button));
  const HWND box = waitForMessageBox();
  ASSERT_NE(box, nullptr) << "no box";
  EXPECT_EQ(readMessageBox(box).owner, nullptr);

  waitUntilRead(box);
  ASSERT_TRUE(program->pressKey(VK_RETURN));
  ASSERT_TRUE(waitUntil([&] { return !IsWindow(box); })) << "Enter did not close the box";
  EXPECT_TRUE(waitUntil([&] { return program->isForeground(); })) << "no window of the program is active";
  EXPECT_TRUE(waitUntil([&] { return program->focus() == button; })) << "the focus is not back on the button";
  // Esc without a click first, once the user has looked at the window again.
  Sleep(readingTimeMilliseconds());
  pressKey(VK_ESCAPE);
  EXPECT_EQ(program->waitForExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, KeyboardAfterABoxTest,
    ::testing::Values(ClosedBox{"NoRegionSelected", false, &testkit::MainWindowControls::runButton},
                      ClosedBox{"ShortcutDone", true, &testkit::MainWindowControls::shortcutButton}),
    [](const ::testing::TestParamInfo<ClosedBox>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pelmora::e2e
