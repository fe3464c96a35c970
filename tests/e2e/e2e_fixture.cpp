#include "tests/e2e/e2e_fixture.h"

#include <gmock/gmock.h>

#include "tests/e2e/driver/screen_pixels.h"
#include "tests/e2e/driver/user_input.h"
#include "tests/support/polling.h"
#include "tests/support/window_facts.h"

namespace pelmora::e2e {

using testkit::Rect;
using testkit::screenRect;
using testkit::waitUntil;

PelmoraTest::PelmoraTest() {
  // Never the prefix's real desktop: each test sees only what it made itself.
  useDesktopFolder("Desktop");
}

std::string PelmoraTest::installLauncher() {
  const std::string launcher = placeRecordingLauncher(folder_.makeFolder("Battle.net"));
  EXPECT_TRUE(registryValue_.store(REG_SZ, "\"" + launcher + "\",0")) << "can't write the launcher's registry value";
  return launcher;
}

std::string PelmoraTest::useDesktopFolder(std::string_view relative) {
  desktop_.reset();
  desktop_.emplace(folder_.makeFolder(relative));
  return desktop_->path();
}

std::string PelmoraTest::useMissingDesktopFolder(std::string_view relative) {
  desktop_.reset();
  desktop_.emplace(folder_ / relative);
  return desktop_->path();
}

PelmoraProcess* PelmoraTest::startProgram() {
  // Started from the test's folder: the program must make its own folder the current one.
  std::string whyNot;
  program_ = PelmoraProcess::start(folder_.path(), whyNot);
  if (!program_) ADD_FAILURE() << "the program did not start: " << whyNot;
  return program_.get();
}

HWND PelmoraTest::waitForMessageBox() {
  const HWND dialog = program_->waitForDialog();
  return dialog && isMessageBox(dialog) ? dialog : nullptr;
}

bool PelmoraTest::labelShows(HWND label, const std::string& text) {
  const Rect place = screenRect(label);
  const Image expected = renderLabelText(text, place.width, place.height);
  return waitUntil([&] { return sameInk(captureScreen(place), expected); });
}

void PelmoraTest::waitUntilRead(HWND dialog) {
  // A box of the program takes no input for the system's double-click time after it shows.
  program_->waitUntilShownFor(dialog, readingTimeMilliseconds());
}

bool PelmoraTest::answer(HWND dialog, int buttonId) {
  waitUntilRead(dialog);
  return clickCentreOf(GetDlgItem(dialog, buttonId));
}

bool PelmoraTest::windowIsBackInUse() {
  // Active again by itself, with the keyboard in it: no click of the user's is needed to go on.
  const bool back = waitUntil([&] {
    return program_->openDialogs().empty() && IsWindowEnabled(program_->mainWindow()) && !program_->hasEnded() &&
           program_->isForeground() && IsChild(program_->mainWindow(), program_->focus());
  });
  // Once a box has gone, the window takes no input for the double-click time, as a box when it
  // appears: a person looks at the window again before pressing anything in it.
  if (back) Sleep(readingTimeMilliseconds());
  return back;
}

void PelmoraTest::answerErrorBox(const std::string& text) {
  const HWND box = waitForMessageBox();
  ASSERT_NE(box, nullptr) << "no message";
  EXPECT_THAT(readMessageBox(box), IsErrorBox(text));
  ASSERT_TRUE(answer(box, IDOK));
  ASSERT_TRUE(windowIsBackInUse());
}

std::string PelmoraTest::shownDialogs() const {
  std::string shown;
  for (const HWND dialog : program_->openDialogs()) {
    const MessageBoxView box = isMessageBox(dialog) ? readMessageBox(dialog) : MessageBoxView{};
    shown += "[" + testkit::windowText(dialog) + "] " + box.text + "\n";
  }
  return shown.empty() ? "no dialog" : "dialogs shown:\n" + shown;
}

std::optional<int> PelmoraTest::closeWithEsc() {
  if (!program_->pressKey(VK_ESCAPE)) return std::nullopt;
  return program_->waitForExit();
}

namespace {

// A box with that text, title and icon, whose buttons and owner match.
::testing::Matcher<const MessageBoxView&> isBox(std::string_view text, const std::string& title, BoxIcon icon,
                                                ::testing::Matcher<const std::vector<int>&> buttons, HWND owner) {
  using ::testing::Field;
  return ::testing::AllOf(
      Field("text", &MessageBoxView::text, std::string(text)),
      Field("title", &MessageBoxView::title, std::string(title)), Field("icon", &MessageBoxView::icon, icon),
      Field("buttons", &MessageBoxView::buttons, buttons), Field("owner", &MessageBoxView::owner, owner));
}

}  // namespace

::testing::Matcher<const MessageBoxView&> IsErrorBox(std::string_view text) {
  return isBox(text, texts::kErrorTitle, BoxIcon::exclamation, ::testing::ElementsAre(IDOK), nullptr);
}

::testing::Matcher<const MessageBoxView&> IsNoticeBox(std::string_view text) {
  return isBox(text, texts::kNoticeTitle, BoxIcon::information, ::testing::ElementsAre(IDOK), nullptr);
}

::testing::Matcher<const MessageBoxView&> IsQuestionBox(std::string_view text, HWND owner) {
  return isBox(text, texts::kNoticeTitle, BoxIcon::question, ::testing::ElementsAre(IDYES, IDNO), owner);
}

}  // namespace pelmora::e2e
