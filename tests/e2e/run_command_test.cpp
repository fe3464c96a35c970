// The run command (the run button): the launcher started in the chosen region, a running one
// ended first when the user agrees, and the refusals and failures that leave the window open.

#include <gmock/gmock.h>

#include "tests/e2e/e2e_fixture.h"
#include "tests/support/built_programs.h"
#include "tests/support/files.h"
#include "tests/support/polling.h"
#include "tests/support/shell_window.h"

namespace pelmora::e2e {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using testkit::pelmoraFolder;
using testkit::waitUntil;
using testkit::writeFile;

class RunEachRegionTest : public PelmoraTest, public ::testing::WithParamInterface<Region> {};

TEST_P(RunEachRegionTest, StartsTheLauncherWithTheRegionSwitchAloneAndEnds) {
  const Region& region = GetParam();
  const std::string launcher = installLauncher();
  PelmoraProcess* program = startProgram();
  ASSERT_NE(program, nullptr) << "the window did not show";
  ASSERT_TRUE(program->pickRegion(region.index));

  ASSERT_TRUE(program->click(program->controls().runButton));
  EXPECT_EQ(program->waitForExit(), 0) << shownDialogs();
  const auto record = waitForLaunchRecord(launcher);
  ASSERT_TRUE(record) << "the launcher was not started";
  EXPECT_THAT(record->arguments, ElementsAre(region.launchSwitch));
  // In the program's current folder, its own.
  EXPECT_EQ(record->currentDirectory, pelmoraFolder());
  // With no shell window on the desktop (Wine's test session has none), it runs under the program,
  // as a child of its own.
  EXPECT_EQ(record->parentProcessId, GetProcessId(program->process()));
  EXPECT_EQ(program->processesStarted(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Regions, RunEachRegionTest, ::testing::ValuesIn(kRegions),
                         [](const ::testing::TestParamInfo<Region>& info) {
                           return std::string(info.param.launchSwitch + 12);  // the region code
                         });

// Started under the shell's process, as a desktop shortcut starts it, the launcher takes that
// process's rights, the user's own, rather than the program's administrator rights: here the test
// is the shell, with a window of its own made the desktop's shell window.
using RunUnderTheShellTest = PelmoraTest;

TEST_F(RunUnderTheShellTest, StartsTheLauncherUnderTheShellsProcessWhereThereIsOne) {
  const testkit::TestShellWindow shell;
  ASSERT_TRUE(shell.isShellWindow()) << "can't make the test's window the shell window";
  const std::string launcher = installLauncher();
  PelmoraProcess* program = startProgram();
  ASSERT_NE(program, nullptr) << "the window did not show";
  ASSERT_TRUE(program->pickRegion(1));

  ASSERT_TRUE(program->click(program->controls().runButton));
  EXPECT_EQ(program->waitForExit(), 0) << shownDialogs();
  const auto record = waitForLaunchRecord(launcher);
  ASSERT_TRUE(record) << "the launcher was not started";
  waitForLauncherToEnd(*record);
  EXPECT_EQ(record->parentProcessId, GetCurrentProcessId());
  EXPECT_THAT(record->arguments, ElementsAre(kRegions[1].launchSwitch));
  EXPECT_EQ(record->currentDirectory, pelmoraFolder());
  // It shares the shell's job, not the program's.
  EXPECT_EQ(program->processesStarted(), 0u);
}

using RunWithARunningLauncherTest = PelmoraTest;

TEST_F(RunWithARunningLauncherTest, AsksFirstAndNoLeavesEverythingAsItWas) {
  ASSERT_TRUE(runningLaunchers_.start(folder_.makeFolder("running"), kLauncherImageName));
  const std::string launcher = installLauncher();
  PelmoraProcess* program = startProgram();
  ASSERT_NE(program, nullptr) << "the window did not show";
  ASSERT_TRUE(program->pickRegion(2));

  ASSERT_TRUE(program->click(program->controls().runButton));
  const HWND box = waitForMessageBox();
  ASSERT_NE(box, nullptr) << "no question";
  EXPECT_THAT(readMessageBox(box), IsQuestionBox(texts::kRestartQuestion, program->mainWindow()));
  EXPECT_FALSE(IsWindowEnabled(program->mainWindow())) << "the window takes input under its question";

  ASSERT_TRUE(answer(box, IDNO));
  // Its owner becomes the active window again when the question closes.
  EXPECT_TRUE(waitUntil([&] { return program->isForeground(); })) << "the window is not active after the question";
  ASSERT_TRUE(windowIsBackInUse());
  EXPECT_EQ(closeWithEsc(), 0);
  EXPECT_TRUE(runningLaunchers_.allRunning());
  EXPECT_EQ(program->processesStarted(), 0u);
  EXPECT_FALSE(readLaunchRecord(launcher));
}

struct RunningSet {
  const char* name;
  std::vector<const char*> imageNames;
  friend void PrintTo(const RunningSet& row, std::ostream* out) { *out << row.name; }
};

class RunAfterYesTest : public PelmoraTest, public ::testing::WithParamInterface<RunningSet> {};

TEST_P(RunAfterYesTest, EndsEveryLauncherProcessThenStartsTheNewOne) {
  const std::string running = folder_.makeFolder("running");
  for (const char* imageName : GetParam().imageNames) {
    ASSERT_TRUE(runningLaunchers_.start(running, imageName));
  }
  const std::string launcher = installLauncher();
  PelmoraProcess* program = startProgram();
  ASSERT_NE(program, nullptr) << "the window did not show";
  ASSERT_TRUE(program->pickRegion(3));

  ASSERT_TRUE(program->click(program->controls().runButton));
  const HWND box = waitForMessageBox();
  ASSERT_NE(box, nullptr) << "no question";
  EXPECT_EQ(readMessageBox(box).text, texts::kRestartQuestion);
  ASSERT_TRUE(answer(box, IDYES));

  EXPECT_EQ(program->waitForExit(), 0) << shownDialogs();
  ASSERT_TRUE(runningLaunchers_.waitUntilAllEnded()) << "a launcher process was left running";
  // Ended by the program, which ends them with exit code 0.
  EXPECT_THAT(runningLaunchers_.exitCodes(), Each(0u));
  const auto record = waitForLaunchRecord(launcher);
  ASSERT_TRUE(record) << "the new launcher was not started";
  EXPECT_THAT(record->arguments, ElementsAre("--setregion=EU"));
  EXPECT_EQ(program->processesStarted(), 1u);
}

INSTANTIATE_TEST_SUITE_P(RunningSets, RunAfterYesTest,
                         ::testing::Values(
                             // A launcher that runs several processes of one name, found under the second name alone.
                             RunningSet{"TwoProcessesOfOneName", {kClientImageName, kClientImageName}},
                             // Both names, one of them written in other letter case.
                             RunningSet{"BothNamesInAnyCase", {kLauncherImageName, "battle.NET.exe"}}),
                         [](const ::testing::TestParamInfo<RunningSet>& info) { return std::string(info.param.name); });

using RunFailureTest = PelmoraTest;

TEST_F(RunFailureTest, AFileWindowsCannotStartAsAProgramShowsTheLaunchErrorAndTheWindowStays) {
  // A file that exists and is no program.
  const std::string file = folder_ / "Battle.net\\Battle.net Launcher.pelmora-test";
  folder_.makeFolder("Battle.net");
  ASSERT_TRUE(writeFile(file, "not a program"));
  ASSERT_TRUE(registryValue_.store(REG_SZ, "\"" + file + "\",0"));
  PelmoraProcess* program = startProgram();
  ASSERT_NE(program, nullptr) << "the window did not show";
  ASSERT_TRUE(program->pickRegion(0));

  ASSERT_TRUE(program->click(program->controls().runButton));
  ASSERT_NO_FATAL_FAILURE(answerErrorBox(texts::kLaunchFailed));
  // Active again, the window hands the focus back to the control that had it.
  EXPECT_TRUE(waitUntil([&] { return program->focus() == program->controls().runButton; }));
  EXPECT_EQ(closeWithEsc(), 0);
  EXPECT_EQ(program->processesStarted(), 0u);
}

// A second press of the space bar, typed before the question shows, lands in the question box,
// whose default button is Yes: it must not answer it.
TEST_F(RunWithARunningLauncherTest, KeysTypedBeforeTheQuestionDoNotAnswerIt) {
  ASSERT_TRUE(runningLaunchers_.start(folder_.makeFolder("running"), kLauncherImageName));
  const std::string launcher = installLauncher();
  PelmoraProcess* program = startProgram();
  ASSERT_NE(program, nullptr) << "the window did not show";
  ASSERT_TRUE(program->pickRegion(1));
  ASSERT_TRUE(program->pressKey(VK_TAB));
  ASSERT_TRUE(waitUntil([&] { return program->focus() == program->controls().runButton; }));

  ASSERT_TRUE(program->pressKeyRepeatedly(VK_SPACE, 2));
  const HWND box = waitForMessageBox();
  ASSERT_NE(box, nullptr) << "no question";
  EXPECT_EQ(readMessageBox(box).text, texts::kRestartQuestion);
  // Long enough for a stray key to have closed it.
  EXPECT_FALSE(waitUntil([&] { return !IsWindow(box) || program->hasEnded(); }, 1000)) << "the question was answered";
  EXPECT_TRUE(runningLaunchers_.allRunning());

  ASSERT_TRUE(answer(box, IDNO));
  ASSERT_TRUE(windowIsBackInUse());
  EXPECT_EQ(closeWithEsc(), 0);
  EXPECT_TRUE(runningLaunchers_.allRunning());
  EXPECT_FALSE(readLaunchRecord(launcher));
}

// The question may wait long: a launcher whose file goes meanwhile (an update, an uninstall) is
// found after Yes, before the running one is ended for nothing.
TEST_F(RunWithARunningLauncherTest, ALauncherFileGoneWhileTheQuestionWaitedIsRefusedAndTheRunningOneStays) {
  ASSERT_TRUE(runningLaunchers_.start(folder_.makeFolder("running"), kLauncherImageName));
  const std::string launcher = installLauncher();
  PelmoraProcess* program = startProgram();
  ASSERT_NE(program, nullptr) << "the window did not show";
  ASSERT_TRUE(program->pickRegion(0));

  ASSERT_TRUE(program->click(program->controls().runButton));
  const HWND question = waitForMessageBox();
  ASSERT_NE(question, nullptr) << "no question";
  EXPECT_EQ(readMessageBox(question).text, texts::kRestartQuestion);
  ASSERT_TRUE(DeleteFileA(launcher.c_str()));
  ASSERT_TRUE(answer(question, IDYES));
  ASSERT_TRUE(waitUntil([&] { return !IsWindow(question); }));
  ASSERT_NO_FATAL_FAILURE(answerErrorBox(texts::kInvalidLocation));
  EXPECT_EQ(closeWithEsc(), 0);
  EXPECT_TRUE(runningLaunchers_.allRunning());
  EXPECT_EQ(program->processesStarted(), 0u);
}

// A launcher that can't be ended, or that comes back at once, would take the new start over in
// its old region: the user is told, nothing is started, and the window stays.
struct SurvivingLauncher {
  const char* name;
  bool (RunningLaunchers::*start)(const std::string& folder, const std::string& imageName);
  friend void PrintTo(const SurvivingLauncher& row, std::ostream* out) { *out << row.name; }
};

class LauncherStillRunningTest : public PelmoraTest, public ::testing::WithParamInterface<SurvivingLauncher> {};

TEST_P(LauncherStillRunningTest, IsReportedAndNothingIsStarted) {
  ASSERT_TRUE((runningLaunchers_.*GetParam().start)(folder_.makeFolder("running"), kClientImageName));
  const std::string launcher = installLauncher();
  PelmoraProcess* program = startProgram();
  ASSERT_NE(program, nullptr) << "the window did not show";
  ASSERT_TRUE(program->pickRegion(2));

  ASSERT_TRUE(program->click(program->controls().runButton));
  const HWND question = waitForMessageBox();
  ASSERT_NE(question, nullptr) << "no question";
  ASSERT_TRUE(answer(question, IDYES));
  ASSERT_TRUE(waitUntil([&] { return !IsWindow(question); }));
  ASSERT_NO_FATAL_FAILURE(answerErrorBox(texts::kLauncherStillRunning));
  EXPECT_EQ(closeWithEsc(), 0);
  EXPECT_TRUE(isListed(kClientImageName));
  EXPECT_EQ(program->processesStarted(), 0u);
  EXPECT_FALSE(readLaunchRecord(launcher));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LauncherStillRunningTest,
    ::testing::Values(SurvivingLauncher{"RefusesToEnd", &RunningLaunchers::startRefusingTermination},
                      SurvivingLauncher{"RestartedByAWatchdog", &RunningLaunchers::startUnderWatchdog}),
    [](const ::testing::TestParamInfo<SurvivingLauncher>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pelmora::e2e
