// What the second press of a double click or a double tap reaches once the first has answered a box
// or the browse dialog, or picked a region in the list's dropped part. Many people press every
// button and item twice, and what the first press closes lies over the window's command buttons (a
// box's buttons, as both are centred on the screen; the list's items, over the run button). The
// window takes no click for the double-click time after either has gone, so the second press runs
// no command; a press after that time does.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include <gmock/gmock.h>

#include "tests/e2e/driver/browse_dialog.h"
#include "tests/e2e/driver/combo_box.h"
#include "tests/e2e/driver/user_input.h"
#include "tests/e2e/e2e_fixture.h"
#include "tests/support/files.h"
#include "tests/support/polling.h"
#include "tests/support/window_facts.h"

namespace pelmora::e2e {
namespace {

using testkit::MainWindowControls;
using testkit::namesIn;
using testkit::screenRect;
using testkit::waitUntil;

// Long enough for a second press to have run a command and shown its box.
constexpr unsigned kLongEnoughMilliseconds = 1500;

POINT centreOf(HWND window) {
  const testkit::Rect r = screenRect(window);
  return POINT{r.x + r.width / 2, r.y + r.height / 2};
}

// Each file of the folder by name, with the time it was last written.
std::map<std::string, std::uint64_t> filesWithTimes(const std::string& folder) {
  std::map<std::string, std::uint64_t> files;
  for (const std::string& name : namesIn(folder)) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    GetFileAttributesExA((folder + "\\" + name).c_str(), GetFileExInfoStandard, &data);
    files[name] = (std::uint64_t{data.ftLastWriteTime.dwHighDateTime} << 32) | data.ftLastWriteTime.dwLowDateTime;
  }
  return files;
}

class SecondPressFixture : public PelmoraTest {
 public:
  // The box or dialog that a click on the button brings; null when another kind shows, or none.
  HWND openBy(HWND button, bool browseDialog = false) {
    if (!program_->click(button)) return nullptr;
    const HWND dialog = program_->waitForDialog();
    return dialog && isBrowseDialog(dialog) == browseDialog ? dialog : nullptr;
  }

  // The launcher's folder picked in the browse dialog: the pick is refused with a box.
  HWND openRefusedPick(const MainWindowControls& controls) {
    const HWND dialog = openBy(controls.browseButton, true);
    if (!dialog || !selectInBrowseDialog(program_->process(), dialog, launcher_.substr(0, launcher_.rfind('\\'))) ||
        !answer(dialog, IDOK) || !waitUntil([&] { return !IsWindow(dialog); })) {
      return nullptr;
    }
    return waitForMessageBox();
  }

 protected:
  // With a launcher running and a region picked, as for a command that goes ahead.
  PelmoraProcess* startReady() {
    if (!runningLaunchers_.start(folder_.makeFolder("running"), kLauncherImageName)) return nullptr;
    launcher_ = installLauncher();
    PelmoraProcess* program = startProgram();
    if (program && !program->pickRegion(2)) return nullptr;
    return program;
  }

  // Moves the window so that the centre of its control lies at that point of the screen, under the
  // dialog's button; true when the dialog's button is what the pointer meets there.
  bool putUnder(HWND control, POINT point, HWND dialogButton) {
    const HWND window = program_->mainWindow();
    const POINT now = centreOf(control);
    RECT place{};
    GetWindowRect(window, &place);
    SetWindowPos(window, nullptr, place.left + point.x - now.x, place.top + point.y - now.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return waitUntil([&] {
      const POINT moved = centreOf(control);
      return moved.x == point.x && moved.y == point.y && WindowFromPoint(point) == dialogButton;
    });
  }

  std::string launcher_;
};

// A box or the browse dialog, the button the person presses twice and how: with the mouse over one
// of the window's command buttons, or with the space bar.
struct Press {
  const char* name;
  HWND (*open)(SecondPressFixture& test, const MainWindowControls& controls);
  int dialogButton;
  HWND MainWindowControls::*under;  // null: a double tap of the space bar on the focused button
  friend void PrintTo(const Press& row, std::ostream* out) { *out << row.name; }
};

class SecondPressTest : public SecondPressFixture, public ::testing::WithParamInterface<std::tuple<Press, unsigned>> {};

TEST_P(SecondPressTest, AnswersTheBoxAndRunsNothingBehindIt) {
  const auto& [press, gap] = GetParam();
  PelmoraProcess* program = startReady();
  ASSERT_NE(program, nullptr) << "the window did not show ready";
  const HWND dialog = press.open(*this, program->controls());
  ASSERT_NE(dialog, nullptr) << "no box";
  const HWND button = GetDlgItem(dialog, press.dialogButton);
  waitUntilRead(dialog);
  const auto desktopBefore = filesWithTimes(desktopPath());

  if (press.under) {
    const POINT point = centreOf(button);
    ASSERT_TRUE(putUnder(program->controls().*press.under, point, button)) << "the box's button is not on top there";
    ASSERT_TRUE(clickAt(point));
    Sleep(gap);
    ASSERT_TRUE(clickAt(point));
  } else {
    ASSERT_TRUE(program->pressKey(VK_TAB));
    ASSERT_TRUE(waitUntil([&] { return program->focus() == button; })) << "the focus did not go to the button";
    ASSERT_TRUE(program->pressKey(VK_SPACE));
    Sleep(gap);
    ASSERT_TRUE(program->pressKey(VK_SPACE));
  }

  EXPECT_TRUE(waitUntil([&] { return !IsWindow(dialog); })) << "the first press did not answer the box";
  EXPECT_FALSE(
      waitUntil([&] { return !program->openDialogs().empty() || program->hasEnded(); }, kLongEnoughMilliseconds))
      << "the second press ran a command";
  EXPECT_EQ(filesWithTimes(desktopPath()), desktopBefore) << "a shortcut was written";
  EXPECT_EQ(program->processesStarted(), 0u);
  EXPECT_TRUE(runningLaunchers_.allRunning());
  EXPECT_FALSE(readLaunchRecord(launcher_));
  ASSERT_TRUE(windowIsBackInUse());
  EXPECT_EQ(closeWithEsc(), 0);
}

HWND theQuestion(SecondPressFixture& test, const MainWindowControls& controls) {
  return test.openBy(controls.runButton);
}

HWND theNotice(SecondPressFixture& test, const MainWindowControls& controls) {
  return test.openBy(controls.shortcutButton);
}

HWND theBrowseDialog(SecondPressFixture& test, const MainWindowControls& controls) {
  return test.openBy(controls.browseButton, true);
}

HWND theRefusedPick(SecondPressFixture& test, const MainWindowControls& controls) {
  return test.openRefusedPick(controls);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, SecondPressTest,
    ::testing::Combine(
        ::testing::Values(
            Press{"QuestionNoOverTheShortcutButton", theQuestion, IDNO, &MainWindowControls::shortcutButton},
            Press{"QuestionNoOverTheRunButton", theQuestion, IDNO, &MainWindowControls::runButton},
            Press{"QuestionNoByTheSpaceBar", theQuestion, IDNO, nullptr},
            Press{"NoticeOkOverTheShortcutButton", theNotice, IDOK, &MainWindowControls::shortcutButton},
            Press{"RefusedPickOkOverTheShortcutButton", theRefusedPick, IDOK, &MainWindowControls::shortcutButton},
            Press{"BrowseCancelOverTheShortcutButton", theBrowseDialog, IDCANCEL, &MainWindowControls::shortcutButton}),
        ::testing::Values(150u, 250u)),
    [](const ::testing::TestParamInfo<std::tuple<Press, unsigned>>& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::to_string(std::get<1>(info.param)) + "ms";
    });

// The first click on an item picks the region and closes the list; the next lands on the run
// button that lay under the item and must not run it (with a launcher running, it would ask to end
// it), nor must the third of a slow triple click, which comes after the double-click time.
struct ItemClicks {
  int clicks;
  unsigned gap;  // milliseconds between two clicks
  friend void PrintTo(const ItemClicks& row, std::ostream* out) {
    *out << row.clicks << " clicks " << row.gap << " ms apart";
  }
};

class RegionListClicksTest : public SecondPressFixture, public ::testing::WithParamInterface<ItemClicks> {};

TEST_P(RegionListClicksTest, PickTheRegionAndRunNothingUnderTheList) {
  const auto [clicks, gap] = GetParam();
  PelmoraProcess* program = startReady();
  ASSERT_NE(program, nullptr) << "the window did not show ready";
  const MainWindowControls controls = program->controls();
  ASSERT_TRUE(program->click(controls.regionList));
  ASSERT_TRUE(waitUntil([&] { return comboIsDroppedDown(controls.regionList); })) << "the list did not drop down";

  // The item whose centre lies over the run button.
  const testkit::Rect run = screenRect(controls.runButton);
  std::optional<int> index;
  POINT point{};
  for (int i = 0; i < 4 && !index; ++i) {
    point = comboDroppedItemCentre(controls.regionList, i);
    if (point.x >= run.x && point.x < run.x + run.width && point.y >= run.y && point.y < run.y + run.height) index = i;
  }
  ASSERT_TRUE(index) << "no item of the list lies over the run button";
  ASSERT_EQ(WindowFromPoint(point), comboDroppedList(controls.regionList)) << "the list is not on top there";

  ASSERT_TRUE(clickAt(point));
  for (int i = 1; i < clicks; ++i) {
    Sleep(gap);
    ASSERT_TRUE(clickAt(point));
  }

  EXPECT_TRUE(waitUntil([&] { return comboSelection(controls.regionList) == *index; })) << "the item was not picked";
  EXPECT_FALSE(comboIsDroppedDown(controls.regionList));
  EXPECT_FALSE(
      waitUntil([&] { return !program->openDialogs().empty() || program->hasEnded(); }, kLongEnoughMilliseconds))
      << "a later click ran the command under the list";
  EXPECT_EQ(program->processesStarted(), 0u);
  EXPECT_TRUE(runningLaunchers_.allRunning());
  EXPECT_FALSE(readLaunchRecord(launcher_));
  ASSERT_TRUE(windowIsBackInUse());
  EXPECT_EQ(closeWithEsc(), 0);
}

INSTANTIATE_TEST_SUITE_P(Clicks, RegionListClicksTest,
                         ::testing::Values(ItemClicks{2, 150}, ItemClicks{2, 250}, ItemClicks{3, 300}),
                         [](const ::testing::TestParamInfo<ItemClicks>& info) {
                           return std::to_string(info.param.clicks) + "Clicks_" + std::to_string(info.param.gap) + "ms";
                         });

// The window must not go inert: once a person has looked at it again, a press there runs its
// command.
TEST_F(SecondPressFixture, APressOnceTheWindowIsBackRunsItsCommand) {
  PelmoraProcess* program = startReady();
  ASSERT_NE(program, nullptr) << "the window did not show ready";
  const HWND notice = openBy(program->controls().shortcutButton);
  ASSERT_NE(notice, nullptr) << "no notice";
  const HWND ok = GetDlgItem(notice, IDOK);
  waitUntilRead(notice);
  const POINT point = centreOf(ok);
  ASSERT_TRUE(putUnder(program->controls().shortcutButton, point, ok));

  ASSERT_TRUE(clickAt(point));
  ASSERT_TRUE(waitUntil([&] { return !IsWindow(notice); }));
  Sleep(readingTimeMilliseconds());
  ASSERT_TRUE(clickAt(point));
  const HWND again = waitForMessageBox();
  ASSERT_NE(again, nullptr) << "the press did not run the shortcut command";
  EXPECT_THAT(readMessageBox(again), IsNoticeBox(texts::kShortcutDone));
  ASSERT_TRUE(answer(again, IDOK));
  ASSERT_TRUE(windowIsBackInUse());
  EXPECT_EQ(closeWithEsc(), 0);
}

}  // namespace
}  // namespace pelmora::e2e
