// A shortcut as the launcher's location, as it comes when the user picks one on the desktop (the
// browse dialog starts there): it stands for the file it leads to, whichever command runs. The
// shortcut here is one that the program itself made, for 国服.

#include <gmock/gmock.h>

#include "tests/e2e/e2e_fixture.h"
#include "tests/support/files.h"
#include "tests/support/shortcut_file.h"

namespace pelmora::e2e {
namespace {

using ::testing::ElementsAre;
using testkit::namesIn;
using testkit::readFile;
using testkit::readShortcutFile;

class ShortcutLocationTest : public PelmoraTest {
 protected:
  // Has the program put its 国服 shortcut on the desktop, then makes that shortcut the location
  // the program finds at its next start. Yields the launcher's path.
  std::string useTheProgramsOwnShortcutAsTheLocation() {
    const std::string launcher = installLauncher();
    PelmoraProcess* program = startProgram();
    EXPECT_NE(program, nullptr) << "the window did not show";
    if (!program) return launcher;
    EXPECT_TRUE(program->pickRegion(0));
    EXPECT_TRUE(program->click(program->controls().shortcutButton));
    const HWND box = waitForMessageBox();
    EXPECT_NE(box, nullptr) << "no notice";
    if (!box) return launcher;
    EXPECT_TRUE(answer(box, IDOK));
    EXPECT_TRUE(windowIsBackInUse());
    EXPECT_EQ(closeWithEsc(), 0);
    EXPECT_TRUE(registryValue_.store(REG_SZ, "\"" + shortcutOf(0) + "\",0"));
    return launcher;
  }

  std::string shortcutOf(int region) const { return desktopPath() + "\\" + kRegions[region].shortcutName + ".lnk"; }

  // Clicks the shortcut button with that region picked, and answers the notice that must follow.
  void makeShortcutFor(int region) {
    ASSERT_TRUE(program_->pickRegion(region));
    ASSERT_TRUE(program_->click(program_->controls().shortcutButton));
    const HWND box = waitForMessageBox();
    ASSERT_NE(box, nullptr) << "no notice";
    EXPECT_THAT(readMessageBox(box), IsNoticeBox(texts::kShortcutDone));
    ASSERT_TRUE(answer(box, IDOK));
    ASSERT_TRUE(windowIsBackInUse());
  }
};

TEST_F(ShortcutLocationTest, RunStartsTheLauncherWithTheChosenSwitchAlone) {
  const std::string launcher = useTheProgramsOwnShortcutAsTheLocation();
  PelmoraProcess* program = startProgram();
  ASSERT_NE(program, nullptr) << "the window did not show";
  ASSERT_TRUE(program->pickRegion(3));

  ASSERT_TRUE(program->click(program->controls().runButton));
  EXPECT_EQ(program->waitForExit(), 0) << shownDialogs();
  const auto record = waitForLaunchRecord(launcher);
  ASSERT_TRUE(record) << "the launcher was not started";
  EXPECT_THAT(record->arguments, ElementsAre("--setregion=EU"));
  EXPECT_EQ(program->processesStarted(), 1u);
}

// Written over the very shortcut that is the location: it leads to the launcher, not to itself.
TEST_F(ShortcutLocationTest, ItsOwnRegionsShortcutLeadsToTheLauncher) {
  const std::string launcher = useTheProgramsOwnShortcutAsTheLocation();
  ASSERT_TRUE(startProgram());
  ASSERT_NO_FATAL_FAILURE(makeShortcutFor(0));
  EXPECT_EQ(closeWithEsc(), 0);

  const auto shortcut = readShortcutFile(shortcutOf(0));
  ASSERT_TRUE(shortcut) << "not a shortcut the shell can load";
  EXPECT_EQ(shortcut->target, launcher);
  EXPECT_EQ(shortcut->arguments, "--setregion=CN");
}

TEST_F(ShortcutLocationTest, AnotherRegionsShortcutLeadsToTheLauncherAndTheLocationStaysAsItWas) {
  const std::string launcher = useTheProgramsOwnShortcutAsTheLocation();
  const std::string before = readFile(shortcutOf(0));
  ASSERT_FALSE(before.empty());
  ASSERT_TRUE(startProgram());
  ASSERT_NO_FATAL_FAILURE(makeShortcutFor(2));
  EXPECT_EQ(closeWithEsc(), 0);

  const auto shortcut = readShortcutFile(shortcutOf(2));
  ASSERT_TRUE(shortcut) << "not a shortcut the shell can load";
  EXPECT_EQ(shortcut->target, launcher);
  EXPECT_EQ(shortcut->arguments, "--setregion=US");
  EXPECT_EQ(readFile(shortcutOf(0)), before);
}

// A shortcut whose file has gone is no launcher: both commands refuse it before anything is
// asked, ended, started or written.
TEST_F(ShortcutLocationTest, AShortcutToAMissingFileIsRefusedByBothCommands) {
  const std::string launcher = useTheProgramsOwnShortcutAsTheLocation();
  ASSERT_TRUE(DeleteFileA(launcher.c_str()));
  ASSERT_TRUE(runningLaunchers_.start(folder_.makeFolder("running"), kLauncherImageName));
  PelmoraProcess* program = startProgram();
  ASSERT_NE(program, nullptr) << "the window did not show";
  ASSERT_TRUE(program->pickRegion(1));

  for (const HWND button : {program->controls().runButton, program->controls().shortcutButton}) {
    ASSERT_TRUE(program->click(button));
    ASSERT_NO_FATAL_FAILURE(answerErrorBox(texts::kInvalidLocation));
  }
  EXPECT_EQ(closeWithEsc(), 0);
  EXPECT_TRUE(runningLaunchers_.allRunning());
  EXPECT_EQ(program->processesStarted(), 0u);
  EXPECT_THAT(namesIn(desktopPath()), ElementsAre(kRegions[0].shortcutName + ".lnk"));
}

}  // namespace
}  // namespace pelmora::e2e
