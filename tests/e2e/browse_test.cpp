// Pointing at the launcher by hand with the browse button: the shell's browse dialog, and what
// the choice does.

#include <gmock/gmock.h>

#include "tests/e2e/driver/browse_dialog.h"
#include "tests/e2e/e2e_fixture.h"
#include "tests/support/polling.h"
#include "tests/support/window_facts.h"

namespace pelmora::e2e {
namespace {

using BrowseTest = PelmoraTest;
using testkit::waitUntil;
using testkit::windowText;

TEST_F(BrowseTest, TheChosenFileBecomesTheLocationCancelKeepsItAndTheRunUsesIt) {
  // Not installed: the location starts as the fallback message.
  const std::string launcher = placeRecordingLauncher(folder_.makeFolder("Games\\Battle.net"));
  PelmoraProcess* program = startProgram();
  ASSERT_NE(program, nullptr) << "the window did not show";
  const HWND window = program->mainWindow();
  const HWND label = program->controls().locationLabel;
  ASSERT_EQ(windowText(label), texts::kRegistryFallback);

  ASSERT_TRUE(program->click(program->controls().browseButton));
  HWND dialog = program->waitForDialog();
  ASSERT_TRUE(dialog && isBrowseDialog(dialog)) << "no browse dialog";
  EXPECT_EQ(browsePrompt(dialog), texts::kBrowseTitle);
  EXPECT_FALSE(IsWindowEnabled(window)) << "the window takes input under the dialog";
  ASSERT_TRUE(selectInBrowseDialog(program->process(), dialog, launcher));
  ASSERT_TRUE(answer(dialog, IDOK));
  // The program makes its window the active one again itself, under Wine too.
  EXPECT_TRUE(waitUntil([&] { return program->isForeground(); })) << "the window is not active after the dialog";
  ASSERT_TRUE(windowIsBackInUse());
  EXPECT_TRUE(waitUntil([&] { return windowText(label) == launcher; })) << windowText(label);
  // Repainted at once, with nothing of the longer fallback text left around the path.
  EXPECT_TRUE(labelShows(label, launcher));

  // Cancelled: the location stays.
  ASSERT_TRUE(program->click(program->controls().browseButton));
  dialog = program->waitForDialog();
  ASSERT_TRUE(dialog && isBrowseDialog(dialog)) << "no browse dialog";
  EXPECT_FALSE(IsWindowEnabled(window)) << "the window takes input under the dialog";
  ASSERT_TRUE(answer(dialog, IDCANCEL));
  EXPECT_TRUE(waitUntil([&] { return program->isForeground(); })) << "the window is not active after the dialog";
  ASSERT_TRUE(windowIsBackInUse());
  // The pick is taken only once the dialog's handler has returned: the location is final by then.
  ASSERT_TRUE(program->pickRegion(3));
  EXPECT_EQ(windowText(label), launcher);
  EXPECT_TRUE(labelShows(label, launcher));

  ASSERT_TRUE(program->click(program->controls().runButton));
  EXPECT_EQ(program->waitForExit(), 0) << shownDialogs();
  const auto record = waitForLaunchRecord(launcher);
  ASSERT_TRUE(record) << "the chosen launcher was not started";
  EXPECT_THAT(record->arguments, ::testing::ElementsAre("--setregion=EU"));
}

// A pick that names no file (a folder: Enter on a row meant to open it picks it), or whose path is
// longer than the ANSI calls take, would replace a working location with one that both commands
// refuse, or cut to another path: it is refused at once, and the location stays.
struct RefusedPick {
  const char* name;
  // Selects the item in the dialog, given the installed launcher's path.
  bool (*select)(const testkit::TestFolder& folder, HANDLE program, HWND dialog, const std::string& launcher);
  friend void PrintTo(const RefusedPick& row, std::ostream* out) { *out << row.name; }
};

class RefusedPickTest : public PelmoraTest, public ::testing::WithParamInterface<RefusedPick> {};

TEST_P(RefusedPickTest, ShowsWhyAndKeepsTheLocation) {
  const std::string launcher = installLauncher();
  PelmoraProcess* program = startProgram();
  ASSERT_NE(program, nullptr) << "the window did not show";
  const HWND label = program->controls().locationLabel;
  ASSERT_EQ(windowText(label), launcher);

  ASSERT_TRUE(program->click(program->controls().browseButton));
  const HWND dialog = program->waitForDialog();
  ASSERT_TRUE(dialog && isBrowseDialog(dialog)) << "no browse dialog";
  ASSERT_TRUE(GetParam().select(folder_, program->process(), dialog, launcher));
  ASSERT_TRUE(answer(dialog, IDOK));
  ASSERT_TRUE(waitUntil([&] { return !IsWindow(dialog); }));
  ASSERT_NO_FATAL_FAILURE(answerErrorBox(texts::kInvalidLocation));
  EXPECT_EQ(windowText(label), launcher);
  EXPECT_TRUE(labelShows(label, launcher));
  EXPECT_EQ(closeWithEsc(), 0);
}

bool selectTheLaunchersFolder(const testkit::TestFolder&, HANDLE program, HWND dialog, const std::string& launcher) {
  return selectInBrowseDialog(program, dialog, launcher.substr(0, launcher.rfind('\\')));
}

// Wine's shell parses no path this long: the folder is selected, and the file below it in the tree.
bool selectAFileWithALongPath(const testkit::TestFolder& testFolder, HANDLE program, HWND dialog, const std::string&) {
  const std::string folder = testFolder.makeFolder(std::string(100, 'a') + "\\" + std::string(60, 'b'));
  const std::string name = std::string(120, 'c') + ".exe";
  const std::wstring file =
      L"\\\\?\\" + std::wstring(folder.begin(), folder.end()) + L"\\" + std::wstring(name.begin(), name.end());
  return folder.size() + 1 + name.size() > MAX_PATH &&
         CloseHandle(CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr)) &&
         selectInBrowseDialog(program, dialog, folder) && selectChildInBrowseDialog(program, dialog, name);
}

INSTANTIATE_TEST_SUITE_P(
    Picks, RefusedPickTest,
    ::testing::Values(RefusedPick{"AFolder", selectTheLaunchersFolder},
                      RefusedPick{"AFileWithAPathLongerThanTheAnsiCallsTake", selectAFileWithALongPath}),
    [](const ::testing::TestParamInfo<RefusedPick>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pelmora::e2e
