// Both commands refuse when the location names no file or no region is chosen. The user is told
// why, and nothing is touched: the checks come before any look at a running launcher, which keeps
// running.

#include <gmock/gmock.h>

#include "tests/e2e/e2e_fixture.h"
#include "tests/support/built_programs.h"
#include "tests/support/files.h"

namespace pelmora::e2e {
namespace {

using testkit::namesIn;
using testkit::pelmoraFolder;

// What the label holds when the user clicks.
enum class Location {
  launcher,  // the installed launcher
  empty,     // an icon index alone in the registry value leaves nothing
  notFound,  // no registry value: the label shows the message that the launcher was not found
  // The same, with a program planted in the program's own folder (its current folder) under the
  // name that the message makes: the stand-in launcher, which would write down being started.
  notFoundButPlanted,
  folder,       // the launcher's folder instead of its file
  missingFile,  // a launcher that has been removed since it was installed
};

struct RefusalCase {
  const char* name;
  bool runCommand;  // otherwise the shortcut command
  Location location;
  bool pickRegion;
  std::string message;
  friend void PrintTo(const RefusalCase& row, std::ostream* out) { *out << row.name; }
};

// A file put into the program's own folder, gone with what the stand-in writes beside it when the
// test ends.
class FileInProgramFolder {
 public:
  explicit FileInProgramFolder(std::string path) : path_(std::move(path)) {}
  ~FileInProgramFolder() {
    DeleteFileA(path_.c_str());
    DeleteFileA((path_ + ".record").c_str());
  }
  FileInProgramFolder(const FileInProgramFolder&) = delete;
  FileInProgramFolder& operator=(const FileInProgramFolder&) = delete;

 private:
  std::string path_;
};

class RefusalTest : public PelmoraTest, public ::testing::WithParamInterface<RefusalCase> {
 protected:
  // Sets the registry value up so that the label holds that location; yields the launcher's path.
  std::string prepareLocation(Location location) {
    if (location == Location::notFound) return {};
    if (location == Location::notFoundButPlanted) {
      const std::string planted = placeRecordingLauncher(pelmoraFolder(), texts::kRegistryFallback);
      plantedLauncher_.emplace(planted);
      EXPECT_TRUE(testkit::isFile(planted)) << "can't plant " << planted;
      return planted;
    }
    const std::string launcher = installLauncher();
    const std::string folder = launcher.substr(0, launcher.rfind('\\'));
    switch (location) {
      case Location::empty:
        EXPECT_TRUE(registryValue_.store(REG_SZ, ",0"));
        break;
      case Location::folder:
        EXPECT_TRUE(registryValue_.store(REG_SZ, "\"" + folder + "\",0"));
        break;
      case Location::missingFile:
        EXPECT_TRUE(DeleteFileA(launcher.c_str()));
        break;
      default:
        break;
    }
    return launcher;
  }

  std::optional<FileInProgramFolder> plantedLauncher_;
};

TEST_P(RefusalTest, ShowsWhyAndTouchesNothing) {
  const RefusalCase& row = GetParam();
  ASSERT_TRUE(runningLaunchers_.start(folder_.makeFolder("running"), kLauncherImageName));
  const std::string launcher = prepareLocation(row.location);
  PelmoraProcess* program = startProgram();
  ASSERT_NE(program, nullptr) << "the window did not show";
  if (row.pickRegion) {
    ASSERT_TRUE(program->pickRegion(0));
  }

  ASSERT_TRUE(program->click(row.runCommand ? program->controls().runButton : program->controls().shortcutButton));
  const HWND box = waitForMessageBox();
  ASSERT_NE(box, nullptr) << "no message";
  EXPECT_THAT(readMessageBox(box), IsErrorBox(row.message));
  EXPECT_FALSE(IsWindowEnabled(program->mainWindow())) << "the window takes input under a message";

  ASSERT_TRUE(answer(box, IDOK));
  ASSERT_TRUE(windowIsBackInUse());
  // Esc reaches the window only if no further box came up.
  EXPECT_EQ(closeWithEsc(), 0);
  EXPECT_TRUE(runningLaunchers_.allRunning());
  EXPECT_EQ(program->processesStarted(), 0u);
  if (!launcher.empty()) {
    EXPECT_FALSE(readLaunchRecord(launcher));
  }
  EXPECT_THAT(namesIn(desktopPath()), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusalTest,
    ::testing::Values(
        RefusalCase{"RunWithoutLocation", true, Location::empty, true, texts::kInvalidLocation},
        RefusalCase{"RunWithoutRegion", true, Location::launcher, false, texts::kInvalidSelection},
        RefusalCase{"ShortcutWithoutLocation", false, Location::empty, true, texts::kInvalidLocation},
        RefusalCase{"ShortcutWithoutRegion", false, Location::launcher, false, texts::kInvalidSelection},
        // A location that names no file is refused as an empty one is, before the region.
        RefusalCase{"RunWithLauncherNotFound", true, Location::notFound, true, texts::kInvalidLocation},
        RefusalCase{"RunWithAFolder", true, Location::folder, true, texts::kInvalidLocation},
        RefusalCase{"RunWithAMissingFile", true, Location::missingFile, false, texts::kInvalidLocation},
        RefusalCase{"ShortcutWithLauncherNotFound", false, Location::notFound, true, texts::kInvalidLocation},
        RefusalCase{"ShortcutWithAFolder", false, Location::folder, true, texts::kInvalidLocation},
        RefusalCase{"ShortcutWithAMissingFile", false, Location::missingFile, true, texts::kInvalidLocation},
        // The message is no path: the file that a program of the user put at that name beside the
        // program is neither started nor made a shortcut's target.
        RefusalCase{"RunWithLauncherNotFoundAndAFileOfThatName", true, Location::notFoundButPlanted, true,
                    texts::kInvalidLocation},
        RefusalCase{"ShortcutWithLauncherNotFoundAndAFileOfThatName", false, Location::notFoundButPlanted, true,
                    texts::kInvalidLocation}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pelmora::e2e
