// startProgram starts a real program: a helper that writes down the show command, the current
// directory and the arguments it was started with.
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include "tests/support/built_programs.h"
#include "tests/support/files.h"
#include "tests/support/polling.h"
#include "tests/support/test_folder.h"
#include "win/program_start.h"
#include "tests/support/cp936.h"

namespace pelmora::win {
namespace {

using pelmora::testkit::cp936;

using ::testing::ElementsAre;
using testkit::TestFolder;
using testkit::waitUntil;

struct Record {
  int showCommand = -1;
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
  // In this process's own directory, shown normally.
  EXPECT_EQ(record->directory, currentDirectory());
  EXPECT_EQ(record->showCommand, SW_SHOWNORMAL);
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
