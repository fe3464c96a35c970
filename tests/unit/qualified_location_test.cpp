// Only a fully qualified path is a launcher: the elevated program's current folder is its own,
// which any program of the user can write, and a relative path (or a drive- or root-relative one)
// would be looked up from there. Here the stand-in says that every path names a file, so that the
// path alone decides.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/handlers.h"
#include "tests/support/cp936.h"
#include "tests/support/expected_texts.h"
#include "tests/support/recording_operations.h"
#include "tests/support/shown_messages.h"

namespace pelmora {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using testkit::cp936;
using testkit::kLauncherLocation;
using testkit::readyForCommand;
using testkit::RecordingOperations;
using testkit::ShowedError;
using testkit::ShowedNotice;
namespace texts = testkit::texts;

// A shortcut on the desktop whose target is relative, and a relative name of a shortcut that leads
// to the launcher.
const std::string kShortcutToARelativeFile = "C:\\Users\\li\\Desktop\\B.lnk";
const std::string kRelativeShortcut = "B.lnk";

// The launcher location as the label holds it, then the file it leads to where it is a shortcut.
const std::string kRefused[] = {
    texts::kRegistryFallback,  // no registry value: the label's message
    "launcher.exe",
    "sub\\x.exe",
    "C:x.exe",             // drive C's current folder
    "\\x.exe",             // the current drive's root
    "1:\\x.exe",           // no drive letter
    "\\\\server\\x.exe",   // a server without a share
    "\\\\\\share\\x.exe",  // a share without a server
    "\\\\server\\\\x.exe",
    kShortcutToARelativeFile,
    kRelativeShortcut,
};

RecordingOperations everythingIsAFile(std::int32_t selection, const std::string& location) {
  RecordingOperations ops = readyForCommand(selection);
  ops.location = location;
  ops.shortcuts = {{kShortcutToARelativeFile, "launcher.exe"}, {kRelativeShortcut, kLauncherLocation}};
  ops.existingFiles = {location, "launcher.exe", kLauncherLocation};
  return ops;
}

TEST(FullyQualifiedLocation, BothCommandsRefuseAnyOtherPathBeforeTouchingAnything) {
  for (const std::string& location : kRefused) {
    SCOPED_TRACE(location);
    RecordingOperations run = everythingIsAFile(1, location);
    run.processes = {{"Battle.net Launcher.exe", 40}};
    run.answers = {answerYes};
    onRunWithSelectedServer(run);
    EXPECT_THAT(run.messages, ElementsAre(ShowedError(texts::kInvalidLocation)));
    EXPECT_THAT(run.callsOf("isProcessRunning"), IsEmpty());
    EXPECT_THAT(run.callsOf("startProgram"), IsEmpty());
    EXPECT_EQ(run.processes.size(), 1u);
    EXPECT_FALSE(run.ended);

    RecordingOperations shortcut = everythingIsAFile(1, location);
    onCreateDesktopShortcut(shortcut);
    EXPECT_THAT(shortcut.messages, ElementsAre(ShowedError(texts::kInvalidLocation)));
    EXPECT_THAT(shortcut.callsOf("specialFolderPath"), IsEmpty());
    EXPECT_THAT(shortcut.callsOf("createShortcutFile"), IsEmpty());
    // A shortcut is read only where the location says, never from the current folder.
    for (const RecordingOperations* ops : {&run, &shortcut}) {
      EXPECT_THAT(ops->calls, Not(Contains("shortcutTarget(\"" + kRelativeShortcut + "\")")));
    }
  }
}

TEST(FullyQualifiedLocation, ADrivePathOrAUncPathIsTaken) {
  const std::string accepted[] = {
      kLauncherLocation,
      cp936("d:\\游戏\\Battle.net Launcher.exe"),
      "\\\\server\\share\\Battle.net Launcher.exe",
      cp936("\\\\服务器\\共享\\Battle.net Launcher.exe"),
  };
  for (const std::string& location : accepted) {
    SCOPED_TRACE(location);
    RecordingOperations run = everythingIsAFile(2, location);
    onRunWithSelectedServer(run);
    EXPECT_THAT(run.callsOf("startProgram"), ElementsAre("startProgram(\"" + location + "\", \"--setregion=US\")"));
    EXPECT_TRUE(run.ended);

    RecordingOperations shortcut = everythingIsAFile(2, location);
    onCreateDesktopShortcut(shortcut);
    EXPECT_EQ(shortcut.callsOf("createShortcutFile").size(), 1u);
    EXPECT_THAT(shortcut.messages, ElementsAre(ShowedNotice(texts::kShortcutDone)));
  }
}

// The browse dialog gives whole paths; a pick that is not one is refused by the same rule, and the
// location stays.
TEST(FullyQualifiedLocation, APickThatIsNoFullyQualifiedPathIsRefused) {
  for (const std::string& picked :
       {std::string("Battle.net Launcher.exe"), std::string("C:B\\Battle.net Launcher.exe")}) {
    SCOPED_TRACE(picked);
    RecordingOperations ops;
    ops.location = kLauncherLocation;
    ops.browseResult = picked;
    ops.existingFiles = {picked};
    onLocateLauncher(ops);
    EXPECT_THAT(ops.callsOf("setLocationText"), IsEmpty());
    EXPECT_EQ(ops.location, kLauncherLocation);
    EXPECT_THAT(ops.messages, ElementsAre(ShowedError(texts::kInvalidLocation)));
  }
}

}  // namespace
}  // namespace pelmora
