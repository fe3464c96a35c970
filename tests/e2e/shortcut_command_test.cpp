// The shortcut command (the shortcut button): a shortcut on the desktop for the chosen region,
// and what the user is told when it can't be written.

#include <gmock/gmock.h>

#include "tests/e2e/e2e_fixture.h"
#include "tests/support/built_programs.h"
#include "tests/support/files.h"
#include "tests/support/shortcut_file.h"
#include "tests/support/unix_links.h"

namespace pelmora::e2e {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using testkit::isFolder;
using testkit::namesIn;
using testkit::pelmoraFolder;
using testkit::PlantedLink;
using testkit::readFile;
using testkit::readShortcutFile;
using testkit::writeFile;

class ShortcutCommandTest : public PelmoraTest {
 protected:
  // Clicks the shortcut button and answers the completion notice that must follow.
  void makeShortcutAndExpectTheNotice() {
    ASSERT_TRUE(program_->click(program_->controls().shortcutButton));
    const HWND box = waitForMessageBox();
    ASSERT_NE(box, nullptr) << "no notice";
    EXPECT_THAT(readMessageBox(box), IsNoticeBox(texts::kShortcutDone));
    EXPECT_FALSE(IsWindowEnabled(program_->mainWindow())) << "the window takes input under the notice";
    ASSERT_TRUE(answer(box, IDOK));
    ASSERT_TRUE(windowIsBackInUse());
  }

  // Clicks the shortcut button and answers the error that must come instead of the notice.
  void makeShortcutAndExpectTheError() {
    ASSERT_TRUE(program_->click(program_->controls().shortcutButton));
    ASSERT_NO_FATAL_FAILURE(answerErrorBox(texts::kShortcutFailed));
  }
};

TEST_F(ShortcutCommandTest, PutsAShortcutForEachChosenRegionOnTheDesktop) {
  const std::string launcher = installLauncher();
  PelmoraProcess* program = startProgram();
  ASSERT_NE(program, nullptr) << "the window did not show";

  // One region after the other: the shortcuts made earlier stay.
  for (const Region& region : kRegions) {
    SCOPED_TRACE(region.listText);
    ASSERT_TRUE(program->pickRegion(region.index));
    ASSERT_NO_FATAL_FAILURE(makeShortcutAndExpectTheNotice());
  }
  EXPECT_THAT(namesIn(desktopPath()),
              UnorderedElementsAre(kRegions[0].shortcutName + ".lnk", kRegions[1].shortcutName + ".lnk",
                                   kRegions[2].shortcutName + ".lnk", kRegions[3].shortcutName + ".lnk"));
  for (const Region& region : kRegions) {
    SCOPED_TRACE(region.listText);
    const auto shortcut = readShortcutFile(desktopPath() + "\\" + region.shortcutName + ".lnk");
    ASSERT_TRUE(shortcut) << "not a shortcut the shell can load";
    EXPECT_EQ(shortcut->target, launcher);
    EXPECT_EQ(shortcut->arguments, region.launchSwitch);
    EXPECT_EQ(shortcut->description, region.shortcutDescription);
    EXPECT_EQ(shortcut->storedShowCommand, static_cast<unsigned long>(SW_SHOW));
  }
  // The launcher is not started. (Processes are: Wine's shell link starts its menu builder for
  // every saved link.)
  EXPECT_FALSE(readLaunchRecord(launcher));
  EXPECT_EQ(closeWithEsc(), 0);
}

TEST_F(ShortcutCommandTest, ADesktopPathWithAFullStopStillGetsTheLnkExtension) {
  const std::string launcher = installLauncher();
  const std::string desktop = useDesktopFolder("li.wei\\Desktop");
  PelmoraProcess* program = startProgram();
  ASSERT_NE(program, nullptr) << "the window did not show";
  ASSERT_TRUE(program->pickRegion(0));

  ASSERT_NO_FATAL_FAILURE(makeShortcutAndExpectTheNotice());
  EXPECT_THAT(namesIn(desktop), ElementsAre(kRegions[0].shortcutName + ".lnk"));
  const auto shortcut = readShortcutFile(desktop + "\\" + kRegions[0].shortcutName + ".lnk");
  ASSERT_TRUE(shortcut) << "not a shortcut the shell can load";
  EXPECT_EQ(shortcut->target, launcher);
  EXPECT_EQ(closeWithEsc(), 0);
}

TEST_F(ShortcutCommandTest, ADesktopThatCannotTakeTheFileShowsTheErrorInsteadOfTheNotice) {
  installLauncher();
  // Processes run as root under Wine, so no permission stops a write: a folder of the shortcut's
  // name does.
  const std::string inTheWay = folder_.makeFolder("Desktop\\" + kRegions[3].shortcutName + ".lnk");
  PelmoraProcess* program = startProgram();
  ASSERT_NE(program, nullptr) << "the window did not show";
  ASSERT_TRUE(program->pickRegion(3));

  ASSERT_NO_FATAL_FAILURE(makeShortcutAndExpectTheError());
  // Esc reaches the window only if no notice came up after the error.
  EXPECT_EQ(closeWithEsc(), 0);
  EXPECT_TRUE(isFolder(inTheWay));
  EXPECT_THAT(namesIn(desktopPath()), ElementsAre(kRegions[3].shortcutName + ".lnk"));
}

// The desktop's location is the user's to change: pointed at a folder that the user may only read
// (a system folder, the all-users start-up folder), it gets nothing from the elevated program.
// Processes run as root under Wine, so only the program's own check can stop the write.
TEST_F(ShortcutCommandTest, ADesktopThatTheUserMayOnlyReadGetsNoShortcut) {
  installLauncher();
  ASSERT_TRUE(testkit::letEveryoneOnlyRead(desktopPath()));
  PelmoraProcess* program = startProgram();
  ASSERT_NE(program, nullptr) << "the window did not show";
  ASSERT_TRUE(program->pickRegion(2));

  ASSERT_NO_FATAL_FAILURE(makeShortcutAndExpectTheError());
  EXPECT_EQ(closeWithEsc(), 0);
  EXPECT_THAT(namesIn(desktopPath()), IsEmpty());
}

// Any program of the user's can put links on the desktop under the shortcuts' names. Each shortcut
// takes its name's place; nothing is written, or made, where a link leads.
TEST_F(ShortcutCommandTest, LinksUnderTheShortcutsNamesAreReplacedAndWhatTheyLeadToIsLeftAlone) {
  const std::string launcher = installLauncher();
  const std::string elsewhere = folder_.makeFolder("elsewhere");
  ASSERT_TRUE(writeFile(elsewhere + "\\file.txt", "the user's file"));
  ASSERT_TRUE(writeFile(elsewhere + "\\second name.txt", "another file of the user's"));
  const PlantedLink toAFile(desktopPath(), kRegions[3].shortcutName + ".lnk", "../elsewhere/file.txt");
  const PlantedLink toNothing(desktopPath(), kRegions[2].shortcutName + ".lnk", "../elsewhere/made.txt");
  ASSERT_TRUE(toAFile.planted() && toNothing.planted());
  ASSERT_TRUE(CreateHardLinkA((desktopPath() + "\\" + kRegions[0].shortcutName + ".lnk").c_str(),
                              (elsewhere + "\\second name.txt").c_str(), nullptr));
  PelmoraProcess* program = startProgram();
  ASSERT_NE(program, nullptr) << "the window did not show";

  for (const Region& region : {kRegions[3], kRegions[2], kRegions[0]}) {
    SCOPED_TRACE(region.listText);
    ASSERT_TRUE(program->pickRegion(region.index));
    ASSERT_NO_FATAL_FAILURE(makeShortcutAndExpectTheNotice());
    const auto shortcut = readShortcutFile(desktopPath() + "\\" + region.shortcutName + ".lnk");
    ASSERT_TRUE(shortcut) << "not a shortcut the shell can load";
    EXPECT_EQ(shortcut->target, launcher);
    EXPECT_EQ(shortcut->arguments, region.launchSwitch);
  }
  EXPECT_EQ(closeWithEsc(), 0);
  EXPECT_EQ(readFile(elsewhere + "\\file.txt"), "the user's file");
  EXPECT_EQ(readFile(elsewhere + "\\second name.txt"), "another file of the user's");
  EXPECT_THAT(namesIn(elsewhere), UnorderedElementsAre("file.txt", "second name.txt"));
}

// A desktop folder that is a link to another folder is the user's own choice, and takes the
// shortcut as any desktop does.
TEST_F(ShortcutCommandTest, ADesktopThatLeadsToAnotherFolderTakesTheShortcut) {
  const std::string launcher = installLauncher();
  const std::string real = folder_.makeFolder("real desktop");
  const PlantedLink linked(folder_.path(), "linked desktop", "real desktop");
  ASSERT_TRUE(linked.planted());
  useDesktopFolder("linked desktop");
  PelmoraProcess* program = startProgram();
  ASSERT_NE(program, nullptr) << "the window did not show";
  ASSERT_TRUE(program->pickRegion(1));

  ASSERT_NO_FATAL_FAILURE(makeShortcutAndExpectTheNotice());
  EXPECT_EQ(closeWithEsc(), 0);
  EXPECT_THAT(namesIn(real), ElementsAre(kRegions[1].shortcutName + ".lnk"));
  const auto shortcut = readShortcutFile(real + "\\" + kRegions[1].shortcutName + ".lnk");
  ASSERT_TRUE(shortcut) << "not a shortcut the shell can load";
  EXPECT_EQ(shortcut->target, launcher);
}

// Without a desktop folder there is nowhere to put the shortcut: it must not land in the current
// directory (the program's own folder) under its bare name, with a notice that all went well.
TEST_F(ShortcutCommandTest, NoDesktopFolderShowsTheErrorAndWritesNothing) {
  installLauncher();
  const std::string desktop = useMissingDesktopFolder("Gone\\Desktop");
  PelmoraProcess* program = startProgram();
  ASSERT_NE(program, nullptr) << "the window did not show";
  ASSERT_TRUE(program->pickRegion(3));

  ASSERT_NO_FATAL_FAILURE(makeShortcutAndExpectTheError());
  EXPECT_EQ(closeWithEsc(), 0);
  EXPECT_FALSE(isFolder(desktop));
  for (const std::string& folder : {pelmoraFolder(), folder_.path()}) {
    for (const std::string& name : namesIn(folder)) {
      EXPECT_EQ(name.find(kRegions[3].shortcutName), std::string::npos) << folder;
    }
  }
}

}  // namespace
}  // namespace pelmora::e2e
