// startProgram starts a real program: a helper that writes down the show command, the process it
// was started under, the current directory and the arguments it was started with.
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>
#include <sddl.h>

#include "tests/support/built_programs.h"
#include "tests/support/cp936.h"
#include "tests/support/files.h"
#include "tests/support/polling.h"
#include "tests/support/shell_window.h"
#include "tests/support/test_folder.h"
#include "win/program_start.h"
#include "win/unique_resource.h"

namespace pelmora::win {
namespace {

using ::testing::ElementsAre;
using testkit::cp936;
using testkit::TestFolder;
using testkit::waitUntil;

struct Record {
  int showCommand = -1;
  DWORD parentProcessId = 0;
  std::string directory;
  std::vector<std::string> arguments;
};

class ProgramStart : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder with a space and two-byte characters, so that the command line must quote the file.
    ASSERT_TRUE(CreateDirectoryA((folder_ / cp936("战网 客户端")).c_str(), nullptr));
    launcher_ = folder_ / cp936("战网 客户端\\Battle.net Launcher.exe");
    ASSERT_TRUE(CopyFileA(testkit::builtProgram("record_helper.exe").c_str(), launcher_.c_str(), FALSE));
  }

  // What the started helper wrote down; nothing when it did not write within the time.
  std::optional<Record> startedWith() {
    const std::string file = launcher_ + ".record";
    // The record appears whole, by a rename; but Wine renames through an open handle, so for a
    // moment the file is there and can't be read yet.
    std::string content;
    if (!waitUntil([&] { return !(content = testkit::readFile(file)).empty(); })) return std::nullopt;
    // Gone before the next start, or the next case would read this record.
    EXPECT_TRUE(waitUntil([&] { return DeleteFileA(file.c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND; }));
    std::istringstream lines(content);
    Record record;
    std::string line;
    std::getline(lines, line);
    record.showCommand = std::stoi(line);
    std::getline(lines, line);
    record.parentProcessId = static_cast<DWORD>(std::stoul(line));
    std::getline(lines, record.directory);
    while (std::getline(lines, line)) record.arguments.push_back(line);
    return record;
  }

  std::string currentDirectory() {
    char directory[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, directory);
    return directory;
  }

  TestFolder folder_;
  std::string launcher_;
};

TEST_F(ProgramStart, StartsTheLauncherWithExactlyTheSwitch) {
  ASSERT_TRUE(startProgram(launcher_, "--setregion=CN"));
  const std::optional<Record> record = startedWith();
  ASSERT_TRUE(record);
  EXPECT_THAT(record->arguments, ElementsAre("--setregion=CN"));
  // In this process's own directory, shown normally; under this process, as there is no shell.
  EXPECT_EQ(record->directory, currentDirectory());
  EXPECT_EQ(record->showCommand, SW_SHOWNORMAL);
  EXPECT_EQ(record->parentProcessId, GetCurrentProcessId());
}

// A shell lookup that gives the ID the test says.
class GivenShell final : public ShellLookup {
 public:
  explicit GivenShell(DWORD processId) : processId_(processId) {}
  DWORD shellProcessId() const override { return processId_; }

 private:
  DWORD processId_;
};

// A helper process that idles until the test ends it. One that refuses children lets nobody open it
// to start a program under it. On Windows the debug privilege opens it all the same (the user's
// programs can set the DACL of the user's Explorer so); Wine does not grant that privilege its way
// past a DACL, so here it stands for a shell process that can't be opened at all.
class IdleProcess {
 public:
  explicit IdleProcess(bool refusesChildren) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const char* rights = refusesChildren ? "D:(D;;0x80;;;WD)(A;;0x1fffff;;;WD)" : "D:(A;;0x1fffff;;;WD)";
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorA(rights, SDDL_REVISION_1, &descriptor, nullptr)) return;
    SECURITY_ATTRIBUTES security{sizeof security, descriptor, FALSE};
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    std::string commandLine = "\"" + testkit::builtProgram("idle_helper.exe") + "\"";
    if (CreateProcessA(nullptr, commandLine.data(), &security, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                       &started)) {
      process_.reset(started.hProcess);
      CloseHandle(started.hThread);
      id_ = started.dwProcessId;
    }
    LocalFree(descriptor);
  }
  ~IdleProcess() {
    TerminateProcess(process_.get(), 0);
    WaitForSingleObject(process_.get(), testkit::kPatienceMilliseconds);
  }
  IdleProcess(const IdleProcess&) = delete;
  IdleProcess& operator=(const IdleProcess&) = delete;

  bool started() const { return process_.valid(); }
  DWORD id() const { return id_; }

 private:
  UniqueHandle process_;
  DWORD id_ = 0;
};

// The launcher takes the shell process's rights by being started under it; where there is no shell
// process that can be used so, it starts under this process, as before. Started either way, it
// sees the same arguments and the same current directory.
TEST_F(ProgramStart, TheLauncherStartsUnderTheShellsProcessWhereThereIsOne) {
  const IdleProcess shell(false);
  const IdleProcess refusing(true);
  ASSERT_TRUE(shell.started() && refusing.started());
  struct Case {
    const char* name;
    DWORD shellProcessId;
    DWORD parent;
  };
  const Case cases[] = {
      {"a shell process", shell.id(), shell.id()},
      {"no shell window", 0, GetCurrentProcessId()},
      {"a shell process that can't be opened", refusing.id(), GetCurrentProcessId()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(startProgram(launcher_, "--setregion=KR", GivenShell(c.shellProcessId)));
    const std::optional<Record> record = startedWith();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->parentProcessId, c.parent);
    EXPECT_THAT(record->arguments, ElementsAre("--setregion=KR"));
    EXPECT_EQ(record->directory, currentDirectory());
    EXPECT_EQ(record->showCommand, SW_SHOWNORMAL);
  }
}

// Whether the debug privilege is on in this process's token.
bool debugPrivilegeIsOn() {
  UniqueHandle token;
  LUID debug{};
  DWORD size = 0;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.put()) ||
      !LookupPrivilegeValueA(nullptr, SE_DEBUG_NAME, &debug)) {
    return false;
  }
  GetTokenInformation(token.get(), TokenPrivileges, nullptr, 0, &size);
  std::vector<unsigned char> buffer(size);
  if (size == 0 || !GetTokenInformation(token.get(), TokenPrivileges, buffer.data(), size, &size)) return false;
  const auto* privileges = reinterpret_cast<const TOKEN_PRIVILEGES*>(buffer.data());
  for (DWORD i = 0; i < privileges->PrivilegeCount; ++i) {
    const LUID_AND_ATTRIBUTES& p = privileges->Privileges[i];
    if (p.Luid.LowPart == debug.LowPart && p.Luid.HighPart == debug.HighPart) {
      return (p.Attributes & SE_PRIVILEGE_ENABLED) != 0;
    }
  }
  return false;
}

// The debug privilege opens the shell's process for the start, and is off again afterwards: this
// elevated program holds no more power than it needs for longer than it needs it.
TEST_F(ProgramStart, TheDebugPrivilegeIsOffAgainOnceTheShellsProcessIsOpened) {
  const IdleProcess shell(false);
  ASSERT_TRUE(shell.started());
  ASSERT_FALSE(debugPrivilegeIsOn()) << "the test starts with the privilege on";
  ASSERT_TRUE(startProgram(launcher_, "--setregion=CN", GivenShell(shell.id())));
  const std::optional<Record> record = startedWith();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->parentProcessId, shell.id());
  EXPECT_FALSE(debugPrivilegeIsOn());
}

TEST(ShellLookup, GivesTheProcessOfTheDesktopsShellWindowAndNoneWithoutOne) {
  if (GetShellWindow()) GTEST_SKIP() << "the desktop has a shell window of its own";
  EXPECT_EQ(ShellLookup().shellProcessId(), 0u);
  {
    const testkit::TestShellWindow shell;
    ASSERT_TRUE(shell.isShellWindow());
    EXPECT_EQ(ShellLookup().shellProcessId(), GetCurrentProcessId());
  }
  EXPECT_EQ(ShellLookup().shellProcessId(), 0u);
}

TEST_F(ProgramStart, ArgumentsReachTheProgramAsItsCommandLineSplitsThem) {
  struct Case {
    std::string arguments;
    std::vector<std::string> seen;
  };
  const Case cases[] = {
      {"", {}},
      {cp936("--a \"b c\" 国服"), {"--a", "b c", cp936("国服")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    ASSERT_TRUE(startProgram(launcher_, c.arguments));
    const std::optional<Record> record = startedWith();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->arguments, c.seen);
  }
}

TEST_F(ProgramStart, WhatIsNoProgramIsReportedAsNotStarted) {
  const std::string text = folder_ / cp936("战网 客户端\\Battle.net Launcher.pelmora-test");
  ASSERT_TRUE(testkit::writeFile(text, "not a program"));
  for (const std::string& file : {folder_ / "missing\\Battle.net Launcher.exe",
                                  folder_ / cp936("战网 客户端\\Battle.net.exe"), folder_.path(), text}) {
    SCOPED_TRACE(file);
    EXPECT_FALSE(startProgram(file, "--setregion=CN"));
  }
}

}  // namespace
}  // namespace pelmora::win
