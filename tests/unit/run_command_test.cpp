#include <algorithm>
#include <cctype>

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
using ::testing::StartsWith;
using testkit::AskedQuestion;
using testkit::cp936;
using testkit::kLauncherLocation;
using testkit::kRegions;
using testkit::readyForCommand;
using testkit::RecordingOperations;
using testkit::ShowedError;
namespace texts = testkit::texts;

constexpr std::int32_t kNo = 6;

// The position of the first call that starts with this text; fails the test when there is none.
std::size_t positionOf(const RecordingOperations& ops, const std::string& start) {
  const auto it = std::ranges::find_if(ops.calls, [&](const std::string& c) { return c.starts_with(start); });
  EXPECT_NE(it, ops.calls.end()) << "no call " << start;
  return static_cast<std::size_t>(it - ops.calls.begin());
}

// The calls from position first up to, not including, position last.
std::vector<std::string> callsBetween(const RecordingOperations& ops, std::size_t first, std::size_t last) {
  return {ops.calls.begin() + static_cast<std::ptrdiff_t>(first),
          ops.calls.begin() + static_cast<std::ptrdiff_t>(last)};
}

TEST(OnRunWithSelectedServer, StartsTheLauncherWithTheRegionsSwitchAndEnds) {
  for (const testkit::Region& region : kRegions) {
    SCOPED_TRACE(region.index);
    RecordingOperations ops = readyForCommand(region.index);
    onRunWithSelectedServer(ops);
    EXPECT_THAT(ops.calls,
                ElementsAre("getLocationText()", "isExistingFile(\"" + kLauncherLocation + "\")",
                            "getSelectedRegionIndex()", "isProcessRunning(\"Battle.net Launcher.exe\", false)",
                            "isProcessRunning(\"Battle.net.exe\", false)",
                            "startProgram(\"" + kLauncherLocation + "\", \"" + region.launchSwitch + "\")",
                            "delayMilliseconds(100)", "endProgram(0)"));
    EXPECT_THAT(ops.messages, IsEmpty());
  }
}

TEST(OnRunWithSelectedServer, RefusesAnEmptyLocationBeforeLookingForTheLauncher) {
  RecordingOperations ops = readyForCommand(2);
  ops.location = "";
  ops.processes = {{"Battle.net.exe", 40}};
  onRunWithSelectedServer(ops);
  EXPECT_THAT(ops.calls, ElementsAre("getLocationText()", StartsWith("showMessage(")));
  EXPECT_THAT(ops.messages, ElementsAre(ShowedError(texts::kInvalidLocation)));
  EXPECT_EQ(ops.processes.size(), 1u);
  EXPECT_FALSE(ops.ended);
}

TEST(OnRunWithSelectedServer, RefusesNoSelectionBeforeLookingForTheLauncher) {
  RecordingOperations ops = readyForCommand(-1);
  ops.processes = {{"Battle.net Launcher.exe", 40}};
  onRunWithSelectedServer(ops);
  EXPECT_THAT(ops.calls, ElementsAre("getLocationText()", "isExistingFile(\"" + kLauncherLocation + "\")",
                                     "getSelectedRegionIndex()", StartsWith("showMessage(")));
  EXPECT_THAT(ops.messages, ElementsAre(ShowedError(texts::kInvalidSelection)));
  EXPECT_FALSE(ops.ended);
}

struct RunningLauncher {
  std::string imageName;
  bool foundByFirstLookup;  // "Battle.net Launcher.exe" is asked about first
  friend void PrintTo(const RunningLauncher& r, std::ostream* os) { *os << r.imageName; }
};

class WithRunningLauncher : public ::testing::TestWithParam<RunningLauncher> {};

TEST_P(WithRunningLauncher, YesEndsItAndStartsTheNewOne) {
  RecordingOperations ops = readyForCommand(2);
  ops.processes = {{"explorer.exe", 7}, {GetParam().imageName, 40}};
  ops.answers = {answerYes};
  onRunWithSelectedServer(ops);

  ASSERT_THAT(ops.messages, ElementsAre(AskedQuestion(texts::kRestartQuestion, ops.mainWindow)));
  EXPECT_THAT(ops.callsOf("endProcesses"), ElementsAre("endProcesses([40], 3000)"));
  EXPECT_THAT(ops.processes, ::testing::SizeIs(1));  // explorer.exe is left alone

  // detect, ask, check the location again, find, end and wait, pause, look again, launch, pause,
  // end
  const std::size_t ask = positionOf(ops, "showMessage(");
  const std::size_t end = positionOf(ops, "endProcesses(");
  const std::size_t launch = positionOf(ops, "startProgram(");
  EXPECT_THAT(callsBetween(ops, 0, ask),
              Contains(::testing::StartsWith("isProcessRunning(")).Times(GetParam().foundByFirstLookup ? 1 : 2));
  EXPECT_THAT(callsBetween(ops, ask + 1, positionOf(ops, "findProcessIds(")),
              ElementsAre("getLocationText()", "isExistingFile(\"" + kLauncherLocation + "\")"));
  EXPECT_LT(ask, end);
  EXPECT_EQ(ops.calls[end + 1], "delayMilliseconds(100)");
  EXPECT_THAT(callsBetween(ops, end + 2, launch), ElementsAre("isProcessRunning(\"Battle.net Launcher.exe\", false)",
                                                              "isProcessRunning(\"Battle.net.exe\", false)"));
  EXPECT_THAT(callsBetween(ops, launch, ops.calls.size()),
              ElementsAre("startProgram(\"" + kLauncherLocation + "\", \"--setregion=US\")", "delayMilliseconds(100)",
                          "endProgram(0)"));
}

TEST_P(WithRunningLauncher, NoTouchesNothing) {
  for (const std::int32_t answer : {kNo, 0}) {  // 0: the box could not be shown
    RecordingOperations ops = readyForCommand(2);
    ops.processes = {{GetParam().imageName, 40}};
    ops.answers = {answer};
    onRunWithSelectedServer(ops);
    EXPECT_EQ(ops.calls.back(), "showMessage(\"" + texts::kRestartQuestion + "\")");
    EXPECT_THAT(ops.callsOf("findProcessIds"), IsEmpty());
    EXPECT_THAT(ops.callsOf("endProcesses"), IsEmpty());
    EXPECT_THAT(ops.callsOf("startProgram"), IsEmpty());
    EXPECT_FALSE(ops.ended);
  }
}

INSTANTIATE_TEST_SUITE_P(EachNameAndLetterCase, WithRunningLauncher,
                         ::testing::Values(RunningLauncher{"Battle.net Launcher.exe", true},
                                           RunningLauncher{"battle.net launcher.exe", true},
                                           RunningLauncher{"BATTLE.NET LAUNCHER.EXE", true},
                                           RunningLauncher{"Battle.net.exe", false},
                                           RunningLauncher{"battle.NET.exe", false}),
                         [](const ::testing::TestParamInfo<RunningLauncher>& info) {
                           std::string name;
                           for (const char c : info.param.imageName)
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

TEST(OnRunWithSelectedServer, YesEndsEveryProcessOfBothNames) {
  RecordingOperations ops = readyForCommand(0);
  ops.processes = {
      {"Battle.net.exe", 11}, {"Battle.net Launcher.exe", 22}, {"battle.net.exe", 33}, {"Battle.net Launcher.exe", 44}};
  ops.answers = {answerYes};
  onRunWithSelectedServer(ops);
  EXPECT_THAT(ops.callsOf("findProcessIds"), ElementsAre("findProcessIds(\"Battle.net Launcher.exe\", false)",
                                                         "findProcessIds(\"Battle.net.exe\", false)"));
  EXPECT_THAT(ops.callsOf("endProcesses"), ElementsAre("endProcesses([22 44 11 33], 3000)"));
  EXPECT_THAT(ops.processes, IsEmpty());
  EXPECT_EQ(ops.calls.back(), "endProgram(0)");
}

// Another Windows user's launcher, in their own session, is not this user's: nothing is asked or
// ended, and this user's launcher starts in the region chosen.
TEST(OnRunWithSelectedServer, ALauncherOfAnotherSessionAloneStartsTheNewOneWithoutAsking) {
  RecordingOperations ops = readyForCommand(3);
  ops.processes = {{"Battle.net Launcher.exe", 22, true}, {"Battle.net.exe", 33, true}};
  onRunWithSelectedServer(ops);
  EXPECT_THAT(ops.calls, ElementsAre("getLocationText()", "isExistingFile(\"" + kLauncherLocation + "\")",
                                     "getSelectedRegionIndex()", "isProcessRunning(\"Battle.net Launcher.exe\", false)",
                                     "isProcessRunning(\"Battle.net.exe\", false)",
                                     "startProgram(\"" + kLauncherLocation + "\", \"--setregion=EU\")",
                                     "delayMilliseconds(100)", "endProgram(0)"));
  EXPECT_THAT(ops.messages, IsEmpty());
  EXPECT_EQ(ops.processes.size(), 2u);
}

// The processes are ended where they are found; which of them could be ended, and which had gone
// already, is for the look that follows, not for the command to sort out.
TEST(OnRunWithSelectedServer, EveryProcessFoundIsHandedOnToBeEndedAndTheLookAfterwardsDecides) {
  RecordingOperations ops = readyForCommand(1);
  ops.processes = {{"Battle.net Launcher.exe", 22}, {"Battle.net.exe", 33}};
  ops.answers = {answerYes};
  onRunWithSelectedServer(ops);
  EXPECT_THAT(ops.callsOf("endProcesses"), ElementsAre("endProcesses([22 33], 3000)"));
  EXPECT_THAT(ops.callsOf("startProgram"),
              ElementsAre("startProgram(\"" + kLauncherLocation + "\", \"--setregion=KR\")"));
  EXPECT_EQ(ops.calls.back(), "endProgram(0)");
}

// A launcher that ended by itself while the question waited leaves nothing to end: the command
// goes on to the pause and the look.
TEST(OnRunWithSelectedServer, ALauncherGoneWhileTheQuestionWaitedLeavesNothingToEnd) {
  RecordingOperations ops = readyForCommand(1);
  ops.processes = {{"Battle.net.exe", 33}};
  ops.answers = {answerYes};
  ops.processesGoneAfterAQuestion = true;
  onRunWithSelectedServer(ops);
  EXPECT_THAT(ops.callsOf("endProcesses"), IsEmpty());
  EXPECT_EQ(ops.calls.back(), "endProgram(0)");
}

// A launcher that survives its termination, or that something starts again at once, would take
// the new start over in its old region: the user is told, and nothing is started.
TEST(OnRunWithSelectedServer, ALauncherStillRunningAfterItWasEndedIsReportedAndNothingStarts) {
  struct Case {
    const char* name;
    std::vector<ProcessId> unkillable;
    std::vector<testkit::FakeProcess> restarted;
  };
  const Case cases[] = {
      {"refuses to end", {22}, {}},
      {"restarted by a watchdog", {}, {{"Battle.net.exe", 99}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingOperations ops = readyForCommand(1);
    ops.processes = {{"Battle.net Launcher.exe", 22}};
    ops.unkillable = c.unkillable;
    ops.restarted = c.restarted;
    ops.answers = {answerYes};
    onRunWithSelectedServer(ops);
    // The second look comes after the pause that follows the end.
    const std::size_t pause = positionOf(ops, "delayMilliseconds(");
    EXPECT_EQ(ops.calls[pause + 1], "isProcessRunning(\"Battle.net Launcher.exe\", false)");
    EXPECT_THAT(ops.calls.back(), StartsWith("showMessage("));
    EXPECT_THAT(ops.messages, ElementsAre(AskedQuestion(texts::kRestartQuestion, ops.mainWindow),
                                          ShowedError(texts::kLauncherStillRunning)));
    EXPECT_THAT(ops.callsOf("startProgram"), IsEmpty());
    EXPECT_FALSE(ops.ended);
  }
}

TEST(OnRunWithSelectedServer, AFailedLaunchIsReportedAndTheProgramStays) {
  // A file that exists but that the shell can't start.
  RecordingOperations ops = readyForCommand(3);
  ops.location = "C:\\B\\Battle.net Launcher.txt";
  ops.existingFiles = {ops.location};
  ops.launchSucceeds = false;
  onRunWithSelectedServer(ops);
  EXPECT_THAT(ops.messages, ElementsAre(ShowedError(texts::kLaunchFailed)));
  EXPECT_THAT(ops.callsOf("delayMilliseconds"), IsEmpty());
  EXPECT_FALSE(ops.ended);
}

// The question may wait long: a launcher's file taken away meanwhile (an update, an uninstall) is
// found before the running launcher is ended for nothing.
TEST(OnRunWithSelectedServer, ALauncherFileGoneWhileTheQuestionWaitedIsRefusedAndNothingIsEnded) {
  RecordingOperations ops = readyForCommand(2);
  ops.processes = {{"Battle.net Launcher.exe", 40}};
  ops.answers = {answerYes};
  ops.filesGoneAfterAQuestion = {kLauncherLocation};
  onRunWithSelectedServer(ops);
  EXPECT_THAT(ops.messages, ElementsAre(AskedQuestion(texts::kRestartQuestion, ops.mainWindow),
                                        ShowedError(texts::kInvalidLocation)));
  EXPECT_THAT(ops.callsOf("findProcessIds"), IsEmpty());
  EXPECT_THAT(ops.callsOf("endProcesses"), IsEmpty());
  EXPECT_THAT(ops.callsOf("startProgram"), IsEmpty());
  EXPECT_FALSE(ops.ended);
}

// A shortcut picked as the launcher stands for the file it leads to, read before anything else is
// looked at; its own arguments play no part.
TEST(OnRunWithSelectedServer, AShortcutAsTheLocationStartsTheFileItLeadsTo) {
  for (const std::string& shortcut :
       {cp936("C:\\Users\\li\\Desktop\\暴雪战网 国服.lnk"), std::string("C:\\D\\B.LNK")}) {
    SCOPED_TRACE(shortcut);
    RecordingOperations ops = readyForCommand(3);
    ops.location = shortcut;
    ops.shortcuts = {{shortcut, kLauncherLocation}};
    ops.existingFiles = {shortcut, kLauncherLocation};
    onRunWithSelectedServer(ops);
    EXPECT_THAT(ops.calls, ElementsAre("getLocationText()", "shortcutTarget(\"" + shortcut + "\")",
                                       "isExistingFile(\"" + kLauncherLocation + "\")", "getSelectedRegionIndex()",
                                       "isProcessRunning(\"Battle.net Launcher.exe\", false)",
                                       "isProcessRunning(\"Battle.net.exe\", false)",
                                       "startProgram(\"" + kLauncherLocation + "\", \"--setregion=EU\")",
                                       "delayMilliseconds(100)", "endProgram(0)"));
  }
}

// A shortcut that can't be read, leads to a file that is not there, or to another shortcut: refused
// as a location that names no file is, with the launcher left running.
TEST(OnRunWithSelectedServer, AShortcutThatLeadsToNoLauncherIsRefusedBeforeAnythingIsTouched) {
  const std::string shortcut = cp936("C:\\Users\\li\\Desktop\\暴雪战网 国服.lnk");
  const std::string targets[] = {"", "C:\\gone\\Battle.net Launcher.exe", "C:\\Users\\li\\Desktop\\Other.lnk"};
  for (const std::string& target : targets) {
    SCOPED_TRACE(target);
    RecordingOperations ops = readyForCommand(0);
    ops.location = shortcut;
    ops.shortcuts = {{shortcut, target}, {"C:\\Users\\li\\Desktop\\Other.lnk", kLauncherLocation}};
    ops.existingFiles = {shortcut, kLauncherLocation, "C:\\Users\\li\\Desktop\\Other.lnk"};
    ops.processes = {{"Battle.net Launcher.exe", 40}};
    ops.answers = {answerYes};
    onRunWithSelectedServer(ops);
    EXPECT_EQ(ops.calls[1], "shortcutTarget(\"" + shortcut + "\")");
    EXPECT_THAT(ops.messages, ElementsAre(ShowedError(texts::kInvalidLocation)));
    EXPECT_THAT(ops.callsOf("isProcessRunning"), IsEmpty());
    EXPECT_EQ(ops.processes.size(), 1u);
    EXPECT_FALSE(ops.ended);
  }
}

// The fallback message, a folder, a path that has gone, a text that is no path: refused as the
// empty location is, before a running launcher is even looked for, so that it keeps running.
TEST(OnRunWithSelectedServer, ALocationThatNamesNoFileIsRefusedBeforeAnythingIsTouched) {
  // A text that is no fully qualified path is refused without being looked up.
  struct Case {
    std::string location;
    std::vector<std::string> lookups;
  };
  const Case cases[] = {
      {texts::kRegistryFallback, {}},
      {"C:\\B", {"isExistingFile(\"C:\\B\")"}},
      {"C:\\gone\\Battle.net Launcher.exe", {"isExistingFile(\"C:\\gone\\Battle.net Launcher.exe\")"}},
      {" ", {}},
  };
  for (const auto& [location, lookups] : cases) {
    SCOPED_TRACE(location);
    RecordingOperations ops = readyForCommand(0);
    ops.location = location;
    ops.processes = {{"Battle.net Launcher.exe", 40}};
    ops.answers = {answerYes};
    onRunWithSelectedServer(ops);
    std::vector<std::string> expected = {"getLocationText()"};
    expected.insert(expected.end(), lookups.begin(), lookups.end());
    EXPECT_THAT(callsBetween(ops, 0, ops.calls.size() - 1), expected);
    EXPECT_THAT(ops.calls.back(), StartsWith("showMessage("));
    EXPECT_THAT(ops.messages, ElementsAre(ShowedError(texts::kInvalidLocation)));
    EXPECT_EQ(ops.processes.size(), 1u);
    EXPECT_FALSE(ops.ended);
  }
}

}  // namespace
}  // namespace pelmora
