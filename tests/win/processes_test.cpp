// Process lookup, termination and the wait for the end, against real processes: copies of a
// helper program that idles, started under the launcher's image names.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>
#include <tlhelp32.h>

#include "tests/support/ansi_text.h"
#include "tests/support/built_programs.h"
#include "tests/support/cp936.h"
#include "tests/support/polling.h"
#include "tests/support/test_folder.h"
#include "win/ansi_code_page.h"
#include "win/processes.h"
#include "win/unique_resource.h"

namespace pelmora::win {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using testkit::cp936;
using testkit::TestFolder;
using testkit::waitUntil;
using testkit::wideFromAnsi;

// Every process ID of that exact image name, in snapshot order, read through the wide entry points
// (which our code doesn't use), so that the tests have a second opinion.
std::vector<ProcessId> listedIds(const std::wstring& imageName) {
  std::vector<ProcessId> ids;
  const UniqueFileHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof(entry);
  for (BOOL more = Process32FirstW(snapshot.get(), &entry); more; more = Process32NextW(snapshot.get(), &entry)) {
    if (imageName == entry.szExeFile) ids.push_back(entry.th32ProcessID);
  }
  return ids;
}

// A copy of the idle helper running under an image name of the test's choice. The test holds its
// process handle; whatever still runs at the end is ended.
class RunningHelper {
 public:
  RunningHelper(const std::string& folder, const std::string& imageName) {
    const std::string path = folder + "\\" + imageName;
    EXPECT_TRUE(CopyFileA(testkit::builtProgram("idle_helper.exe").c_str(), path.c_str(), FALSE)) << path;
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started{};
    std::string commandLine = "\"" + path + "\"";
    EXPECT_TRUE(CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                               &started))
        << path;
    process_.reset(started.hProcess);
    UniqueHandle thread(started.hThread);
    id_ = started.dwProcessId;
    // A new process is listed under its image name once it has loaded.
    EXPECT_TRUE(waitUntil([&] { return std::ranges::count(listedIds(wideFromAnsi(imageName)), id_) == 1; }))
        << imageName;
  }

  ~RunningHelper() {
    if (WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT) {
      TerminateProcess(process_.get(), 9);
      WaitForSingleObject(process_.get(), 5000);
    }
  }

  ProcessId id() const { return id_; }
  bool hasEnded(DWORD timeoutMilliseconds = 5000) const {
    return WaitForSingleObject(process_.get(), timeoutMilliseconds) == WAIT_OBJECT_0;
  }
  DWORD exitCode() const {
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_.get(), &code);
    return code;
  }

 private:
  UniqueHandle process_;
  ProcessId id_ = 0;
};

class Processes : public ::testing::Test {
 protected:
  TestFolder folder_;
};

TEST_F(Processes, LookupsCompareTheWholeImageNameFoldingOnlyLetterCase) {
  struct Case {
    std::string running, wanted;
    bool caseSensitive, found;
  };
  const std::string fullWidth = "\xA3\xC1";       // cp936("Ａ"), FULLWIDTH LATIN CAPITAL LETTER A
  const std::string fullWidthSmall = "\xA3\xE1";  // cp936("ａ")
  const Case cases[] = {
      {"Battle.net.exe", "Battle.net.exe", false, true},
      {"Battle.net.exe", "battle.net.exe", false, true},
      {"Battle.net.exe", "Battle.net.exe", true, true},
      {"Battle.net.exe", "battle.net.exe", true, false},
      {"Battle.net.exe", "Battle.net", false, false},
      {"Battle.net.exe", "Battle.net.ex", false, false},
      {"Battle.net.exe", " Battle.net.exe", false, false},
      {"Battle.net.exe", folder_ / "Battle.net.exe", false, false},
      {"Battle.net.exe", "", false, false},
      {"Battle.net Launcher.exe", "Battle.net Launcher.exe", false, true},
      {"Battle.net Launcher.exe", "Battle.net Launcher.exe", true, true},
      {"bATTLE.NET lAUNCHER.EXE", "Battle.net Launcher.exe", false, true},
      {"bATTLE.NET lAUNCHER.EXE", "Battle.net Launcher.exe", true, false},
      {cp936("战网.exe"), cp936("战网.exe"), false, true},
      {cp936("战网.exe"), cp936("战网.EXE"), false, true},
      // Two-byte characters compare after Windows has upper-cased both sides.
      {fullWidth + cp936("战网.exe"), fullWidthSmall + cp936("战网.exe"), false, true},
      {fullWidth + cp936("战网.exe"), fullWidthSmall + cp936("战网.exe"), true, false},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.running + " / " + c.wanted + (c.caseSensitive ? " (case-sensitive)" : ""));
    // A folder per case: Wine's file names ignore case, so a copy under another case of an existing
    // name would keep the old name.
    const std::string caseFolder = folder_ / std::to_string(index++);
    ASSERT_TRUE(CreateDirectoryA(caseFolder.c_str(), nullptr));
    const RunningHelper helper(caseFolder, c.running);
    EXPECT_EQ(isProcessRunning(c.wanted, c.caseSensitive), c.found);
    const std::vector<ProcessId> ids = findProcessIds(c.wanted, c.caseSensitive);
    if (c.found) {
      EXPECT_THAT(ids, ElementsAre(helper.id()));
    } else {
      EXPECT_THAT(ids, ::testing::Not(::testing::Contains(helper.id())));
    }
  }
}

TEST_F(Processes, NamesNotRunningAreNotFound) {
  EXPECT_FALSE(isProcessRunning("Battle.net.exe", false));
  EXPECT_THAT(findProcessIds("Battle.net.exe", false), IsEmpty());
  EXPECT_FALSE(isProcessRunning("", false));
  EXPECT_THAT(findProcessIds("", true), IsEmpty());
}

TEST_F(Processes, EveryProcessOfOneNameIsFoundInSnapshotOrder) {
  ASSERT_TRUE(CreateDirectoryA((folder_ / "first").c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryA((folder_ / "second").c_str(), nullptr));
  const RunningHelper first(folder_ / "first", "Battle.net.exe");
  const RunningHelper second(folder_ / "second", "Battle.net.exe");
  const std::vector<ProcessId> ids = findProcessIds("battle.net.exe", false);
  EXPECT_THAT(ids, UnorderedElementsAre(first.id(), second.id()));
  EXPECT_EQ(ids, listedIds(L"Battle.net.exe"));
  EXPECT_TRUE(isProcessRunning("Battle.net.exe", false));
}

TEST_F(Processes, EndingEndsEachProcessWithExitCodeZeroAndWaitsUntilItIsGone) {
  ASSERT_TRUE(CreateDirectoryA((folder_ / "second").c_str(), nullptr));
  const RunningHelper launcher(folder_.path(), "Battle.net Launcher.exe");
  const RunningHelper client(folder_.path(), "Battle.net.exe");
  const RunningHelper secondClient(folder_ / "second", "Battle.net.exe");
  const RunningHelper bystander(folder_.path(), "Battle.net Helper.exe");

  std::vector<ProcessId> found;
  for (const char* name : {"Battle.net Launcher.exe", "Battle.net.exe"}) {
    const std::vector<ProcessId> ids = findProcessIds(name, false);
    found.insert(found.end(), ids.begin(), ids.end());
  }
  EXPECT_THAT(found, UnorderedElementsAre(launcher.id(), client.id(), secondClient.id()));
  EXPECT_TRUE(endProcesses(found, 3000));
  // Gone from the process list by the time the call returns: the look that follows finds none.
  EXPECT_THAT(listedIds(L"Battle.net Launcher.exe"), IsEmpty());
  EXPECT_THAT(listedIds(L"Battle.net.exe"), IsEmpty());
  EXPECT_FALSE(isProcessRunning("Battle.net.exe", false));
  for (const RunningHelper* helper : {&launcher, &client, &secondClient}) {
    EXPECT_TRUE(helper->hasEnded(0));
    EXPECT_EQ(helper->exitCode(), 0u);
  }
  EXPECT_FALSE(bystander.hasEnded(0));
}

// What can't be ended is passed over, without a wait: ID 0, and a process that has ended already,
// whether or not a handle keeps it listed.
TEST_F(Processes, OnlyARunningProcessIsEnded) {
  EXPECT_FALSE(terminateProcessById(0));
  ProcessId endedId = 0;
  {
    const RunningHelper helper(folder_.path(), "Battle.net.exe");
    endedId = helper.id();
    ASSERT_TRUE(terminateProcessById(endedId));
    ASSERT_TRUE(helper.hasEnded());
    EXPECT_FALSE(terminateProcessById(endedId));
  }
  EXPECT_FALSE(terminateProcessById(endedId));

  const RunningHelper running(folder_.path(), "Battle.net Launcher.exe");
  const ULONGLONG start = GetTickCount64();
  EXPECT_TRUE(endProcesses({0, endedId, running.id()}, 3000));
  EXPECT_LT(GetTickCount64() - start, 2000u);
  EXPECT_TRUE(running.hasEnded(0));
}

// A handle to wait on, as the test has it for its own helpers.
UniqueHandle waitableHandleOf(const RunningHelper& helper) {
  return UniqueHandle(OpenProcess(SYNCHRONIZE, FALSE, helper.id()));
}

TEST_F(Processes, TheWaitForTheEndIsBoundedByOneDeadlineForAll) {
  // How long a wait took, in milliseconds, and what it gave.
  const auto timed = [](auto&& wait) {
    const ULONGLONG start = GetTickCount64();
    const bool result = wait();
    return std::pair{result, GetTickCount64() - start};
  };
  const RunningHelper a(folder_.path(), "a.exe");
  const RunningHelper b(folder_.path(), "b.exe");
  const RunningHelper c(folder_.path(), "c.exe");
  std::vector<UniqueHandle> all;
  for (const RunningHelper* helper : {&a, &b, &c}) all.push_back(waitableHandleOf(*helper));

  // Nothing to wait for counts as ended.
  EXPECT_TRUE(waitForProcessesToEnd({}, 5000));

  // Three processes that don't end: the time is shared, not given to each.
  const auto [allEnded, took] = timed([&] { return waitForProcessesToEnd(all, 500); });
  EXPECT_FALSE(allEnded);
  EXPECT_GE(took, 450u);
  EXPECT_LT(took, 1200u);

  // A negative time is no time at all, not an endless wait.
  const auto [endedAtOnce, tookNone] = timed([&] { return waitForProcessesToEnd(std::span(all).first(1), -1); });
  EXPECT_FALSE(endedAtOnce);
  EXPECT_LT(tookNone, 400u);

  // Termination only starts the end; the wait on the handles that ended them sees it through.
  std::vector<UniqueHandle> ending;
  ending.push_back(terminateProcessById(a.id()));
  ending.push_back(terminateProcessById(b.id()));
  ASSERT_TRUE(ending[0] && ending[1]);
  EXPECT_TRUE(waitForProcessesToEnd(ending, 5000));
  EXPECT_TRUE(a.hasEnded(0));
  EXPECT_TRUE(b.hasEnded(0));
  EXPECT_FALSE(waitForProcessesToEnd(all, 100));
}

// Wine runs every process in one session, so the real lookup sees only this one; another user's
// session is told to the services through a lookup of the test's: the sessions it is told, the
// real one for every other process.
class SessionsTold final : public SessionLookup {
 public:
  explicit SessionsTold(std::map<ProcessId, std::optional<std::uint32_t>> told) : told_(std::move(told)) {}
  std::optional<std::uint32_t> sessionOf(ProcessId processId) const override {
    const auto found = told_.find(processId);
    return found != told_.end() ? found->second : SessionLookup::sessionOf(processId);
  }

 private:
  std::map<ProcessId, std::optional<std::uint32_t>> told_;
};

TEST_F(Processes, OurOwnProcessesAreInOurOwnSession) {
  const RunningHelper helper(folder_.path(), "Battle.net.exe");
  const SessionLookup sessions;
  const std::optional<std::uint32_t> own = sessions.sessionOf(GetCurrentProcessId());
  ASSERT_TRUE(own) << "Windows (or Wine) does not tell this process's session";
  EXPECT_EQ(sessions.sessionOf(helper.id()), own);
  EXPECT_THAT(findProcessIds("Battle.net.exe", false), ElementsAre(helper.id()));
}

TEST_F(Processes, AProcessOfAnotherSessionIsNeitherCountedFoundNorEnded) {
  ASSERT_TRUE(CreateDirectoryA((folder_ / "theirs").c_str(), nullptr));
  const RunningHelper theirs(folder_ / "theirs", "Battle.net.exe");
  const RunningHelper unknown(folder_.path(), "Battle.net Launcher.exe");
  // Another user's session for one, a session that can't be read for the other.
  const SessionsTold sessions({{theirs.id(), 7}, {unknown.id(), std::nullopt}});
  for (const char* name : {"Battle.net.exe", "Battle.net Launcher.exe"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(isProcessRunning(name, false, sessions));
    EXPECT_THAT(findProcessIds(name, false, sessions), IsEmpty());
  }
  EXPECT_FALSE(terminateProcessById(theirs.id(), sessions));
  EXPECT_FALSE(terminateProcessById(unknown.id(), sessions));
  endProcesses({theirs.id(), unknown.id()}, 200, sessions);
  EXPECT_FALSE(theirs.hasEnded(200));
  EXPECT_FALSE(unknown.hasEnded(0));

  // Ours beside theirs is counted, found and ended as ever.
  const RunningHelper ours(folder_.path(), "Battle.net.exe");
  EXPECT_TRUE(isProcessRunning("Battle.net.exe", false, sessions));
  EXPECT_THAT(findProcessIds("Battle.net.exe", false, sessions), ElementsAre(ours.id()));
  EXPECT_TRUE(terminateProcessById(ours.id(), sessions));
  EXPECT_TRUE(ours.hasEnded());
}

// Where this process's own session can't be read, no process has a session to compare: every
// process counts, as on a system without sessions.
TEST_F(Processes, WithoutASessionOfOurOwnEveryProcessCounts) {
  const RunningHelper helper(folder_.path(), "Battle.net.exe");
  const SessionsTold noSessions({{GetCurrentProcessId(), std::nullopt}, {helper.id(), std::nullopt}});
  EXPECT_TRUE(isProcessRunning("Battle.net.exe", false, noSessions));
  EXPECT_THAT(findProcessIds("Battle.net.exe", false, noSessions), ElementsAre(helper.id()));
  EXPECT_TRUE(terminateProcessById(helper.id(), noSessions));
}

TEST(AnsiCodePage, UpperCasesTwoByteCharactersAsWindowsDoes) {
  const AnsiCodePage codePage;
  ASSERT_EQ(GetACP(), 936u) << "the tests run in code page 936";
  EXPECT_TRUE(codePage.isLeadByte(0xA3));
  EXPECT_FALSE(codePage.isLeadByte('A'));
  EXPECT_FALSE(codePage.isLeadByte(0x80));
  struct Case {
    std::string first, second;
    bool equal;
  };
  const Case cases[] = {
      {"\xA3\xE1", "\xA3\xC1", true},   // cp936("ａ") cp936("Ａ")
      {"\xA6\xC1", "\xA6\xA1", true},   // Greek cp936("α") cp936("Α")
      {"\xA7\xD1", "\xA7\xA1", true},   // Cyrillic cp936("а") cp936("А")
      {"\xA3\xE1", "\xA3\xC2", false},  // cp936("ａ") cp936("Ｂ")
      {cp936("战"), cp936("战"), true}, {cp936("战"), cp936("网"), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(codePage.equalIgnoringCase(c.first, c.second), c.equal) << c.first << " / " << c.second;
  }
}

}  // namespace
}  // namespace pelmora::win
