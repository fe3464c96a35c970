// replaceFileAt in a folder that a program of the user re-points while the file is put in place,
// and in a folder that the user could not write: the file lands in the folder that was opened, or
// nowhere, and a folder elsewhere is never touched.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include "tests/support/cp936.h"
#include "tests/support/files.h"
#include "tests/support/test_folder.h"
#include "tests/support/unix_links.h"
#include "win/file_replace.h"
#include "win/unique_resource.h"

namespace pelmora::win {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using testkit::cp936;
using testkit::namesIn;
using testkit::PlantedLink;
using testkit::readFile;
using testkit::TestFolder;
using testkit::writeFile;
using Moment = ReplaceSteps::Moment;

// Every file of a folder with its content.
std::map<std::string, std::string> contentOf(const std::string& folder) {
  std::map<std::string, std::string> content;
  for (const std::string& name : namesIn(folder)) content[name] = readFile(folder + "\\" + name);
  return content;
}

// Steps that answer the access question as the test says, and run the test's action at one moment.
class TestSteps final : public ReplaceSteps {
 public:
  UserAccess access = UserAccess::allowed;
  std::optional<Moment> actAt;
  std::function<void()> action;

  UserAccess userAccessToAddFile(HANDLE /*folder*/) const override { return access; }
  void reached(Moment moment) const override {
    if (moment == actAt) action();
  }
};

class FileReplace : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(desktop_.planted());
    ASSERT_TRUE(writeFile(other_ + "\\" + kName, "the other folder's file"));
  }

  const std::string kName = cp936("暴雪战网 国服.lnk");
  const std::string kBytes = std::string("L\0\0\0 a shortcut's bytes", 24);
  TestFolder folder_;
  const std::string opened_ = folder_.makeFolder("opened");
  const std::string other_ = folder_.makeFolder("other");
  // The desktop as the user's shell folders name it: a link that a program of the user can re-point.
  PlantedLink desktop_{folder_.path(), "Desktop", "opened"};
  const std::string desktopPath_ = folder_ / "Desktop";
};

// Re-pointed once the folder is open, before the new file is made, before its rename, or before a
// failed save is cleaned up: every step goes through the folder opened. The program of the user
// also puts files in the other folder under the names that the opened one holds then (the new
// file's among them), so that any step taken by name would meet them there.
TEST_F(FileReplace, AFolderRepointedMeanwhileGetsNothingAndTheOpenedOneGetsTheFileOrNothing) {
  struct Case {
    Moment moment;
    bool nameTaken;  // by a folder, so that the rename fails
    bool placed;
  };
  const Case cases[] = {
      {Moment::folderOpened, false, true},
      {Moment::beforeRename, false, true},
      {Moment::beforeCleanUp, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.moment));
    ASSERT_TRUE(desktop_.repoint("opened"));
    for (const std::string& name : namesIn(opened_)) ASSERT_TRUE(DeleteFileA((opened_ + "\\" + name).c_str()));
    const std::string taken = opened_ + "\\" + kName;
    if (c.nameTaken) {
      ASSERT_TRUE(CreateDirectoryA(taken.c_str(), nullptr));
    }
    std::map<std::string, std::string> otherAfterwards;
    TestSteps steps;
    steps.actAt = c.moment;
    steps.action = [&] {
      for (const std::string& name : namesIn(opened_)) {
        if (name != kName) {
          ASSERT_TRUE(writeFile(other_ + "\\" + name, "the other folder's file"));
        }
      }
      ASSERT_TRUE(desktop_.repoint("other"));
      otherAfterwards = contentOf(other_);
    };

    EXPECT_EQ(replaceFileAt(desktopPath_ + "\\" + kName, kBytes, steps), c.placed);
    EXPECT_FALSE(otherAfterwards.empty()) << "the folder was not re-pointed";
    EXPECT_EQ(contentOf(other_), otherAfterwards);
    EXPECT_THAT(namesIn(opened_), ElementsAre(kName));
    if (c.placed) {
      EXPECT_EQ(readFile(taken), kBytes);
    } else {
      EXPECT_TRUE(RemoveDirectoryA(taken.c_str()));
    }
  }
}

// A file is written only into a folder that the user could have written it to with their own
// rights; when that can't be told, nothing is written either.
TEST_F(FileReplace, OnlyAFolderTheUserCouldWriteGetsTheFile) {
  struct Case {
    UserAccess access;
    bool placed;
  };
  for (const Case& c :
       {Case{UserAccess::allowed, true}, Case{UserAccess::refused, false}, Case{UserAccess::unknown, false}}) {
    SCOPED_TRACE(static_cast<int>(c.access));
    const std::string path = opened_ + "\\" + kName;
    ASSERT_TRUE(writeFile(path, "the shortcut of before"));
    TestSteps steps;
    steps.access = c.access;
    EXPECT_EQ(replaceFileAt(path, kBytes, steps), c.placed);
    EXPECT_EQ(readFile(path), c.placed ? kBytes : "the shortcut of before");
    EXPECT_THAT(namesIn(opened_), ElementsAre(kName));
  }
}

// Earlier saves named their new files after this process's ID: a program of the user that planted
// every one of those names stopped every shortcut.
TEST_F(FileReplace, FilesPlantedUnderTheNamesOfEarlierSavesDoNotStopIt) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    const std::string name =
        "~pelmora-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(attempt) + ".tmp";
    ASSERT_TRUE(writeFile(opened_ + "\\" + name, "planted"));
  }
  const std::map<std::string, std::string> planted = contentOf(opened_);
  ASSERT_TRUE(replaceFileAt(opened_ + "\\" + kName, kBytes));
  std::map<std::string, std::string> expected = planted;
  expected[kName] = kBytes;
  EXPECT_EQ(contentOf(opened_), expected);
}

// The new file is hidden until it takes its name; the shortcut is then shown as any new file is.
TEST_F(FileReplace, TheFileAtItsNameIsNeitherHiddenNorTemporary) {
  ASSERT_TRUE(replaceFileAt(opened_ + "\\" + kName, kBytes));
  const DWORD attributes = GetFileAttributesA((opened_ + "\\" + kName).c_str());
  ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY), 0u);
}

// The access check itself, against the folder's own security descriptor.
TEST_F(FileReplace, AFolderThatTheUserMayOnlyReadIsRefusedByTheUsersOwnRights) {
  ASSERT_TRUE(testkit::letEveryoneOnlyRead(opened_));
  const UniqueFileHandle folder(CreateFileA(opened_.c_str(), READ_CONTROL, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  ASSERT_TRUE(folder);
  EXPECT_EQ(userAccessToAddFile(folder.get()), UserAccess::refused);
  EXPECT_FALSE(replaceFileAt(opened_ + "\\" + kName, kBytes));
  EXPECT_THAT(namesIn(opened_), IsEmpty());

  const UniqueFileHandle writable(CreateFileA(other_.c_str(), READ_CONTROL, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  ASSERT_TRUE(writable);
  EXPECT_EQ(userAccessToAddFile(writable.get()), UserAccess::allowed);
}

}  // namespace
}  // namespace pelmora::win
