// The browse dialog and message boxes, shown for real on this thread and driven from a second
// one, as a user would: the driver waits for the dialog, looks at it and at the program's window,
// then presses a button.
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>
#include <shlobj.h>

#include "tests/support/cp936.h"
#include "tests/support/expected_texts.h"
#include "tests/support/polling.h"
#include "tests/support/test_folder.h"
#include "tests/support/window_facts.h"
#include "win/browse_dialog.h"
#include "win/message_box.h"

namespace pelmora::win {
namespace {

using ::testing::Contains;
using testkit::className;
using testkit::cp936;
using testkit::TestFolder;
using testkit::topLevelWindowsOfThread;
using testkit::waitUntil;
using testkit::windowText;
namespace texts = testkit::texts;

// A plain top-level window standing in for the program's main window.
class ProgramWindow {
 public:
  ProgramWindow() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kClassName;
    RegisterClassA(&windowClass);  // fails harmlessly when an earlier test registered it
    window_ = CreateWindowExA(0, kClassName, "Pelmora", WS_OVERLAPPEDWINDOW, 100, 100, 300, 200, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    EXPECT_NE(window_, nullptr);
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    SetActiveWindow(window_);
  }
  ~ProgramWindow() { DestroyWindow(window_); }
  ProgramWindow(const ProgramWindow&) = delete;
  ProgramWindow& operator=(const ProgramWindow&) = delete;

  HWND handle() const { return window_; }

 private:
  static constexpr const char* kClassName = "PelmoraTestProgramWindow";
  HWND window_ = nullptr;
};

// What the driver saw while the dialog was open.
struct Seen {
  bool dialogFound = false;
  HWND owner = nullptr;
  bool programWindowEnabled = true;
  std::string caption;
  std::vector<std::string> texts;  // of the dialog's controls
};

// Waits, from a thread of its own, for the dialog that the constructing thread opens, notes what
// it sees, and closes it through the given action. Every wait is bounded.
class DialogDriver {
 public:
  DialogDriver(HWND programWindow, std::function<void(HWND dialog)> close)
      : thread_([this, programWindow, close, dialogThread = GetCurrentThreadId()] {
          HWND dialog = nullptr;
          if (!waitUntil([&] { return (dialog = openDialog(dialogThread)) != nullptr; })) return;
          seen_.dialogFound = true;
          seen_.owner = GetWindow(dialog, GW_OWNER);
          seen_.programWindowEnabled = IsWindowEnabled(programWindow) != FALSE;
          seen_.caption = windowText(dialog);
          EnumChildWindows(
              dialog,
              [](HWND control, LPARAM texts) {
                reinterpret_cast<std::vector<std::string>*>(texts)->push_back(windowText(control));
                return TRUE;
              },
              reinterpret_cast<LPARAM>(&seen_.texts));
          close(dialog);
        }) {}

  // The driver's view, once the dialog has closed.
  const Seen& seen() {
    if (thread_.joinable()) thread_.join();
    return seen_;
  }
  ~DialogDriver() {
    if (thread_.joinable()) thread_.join();
  }

  static void press(HWND dialog, int button) { SendMessageA(GetDlgItem(dialog, button), BM_CLICK, 0, 0); }

 private:
  static HWND openDialog(DWORD threadId) {
    for (const HWND window : topLevelWindowsOfThread(threadId)) {
      if (className(window) == "#32770" && IsWindowVisible(window)) return window;
    }
    return nullptr;
  }

  Seen seen_;
  std::thread thread_;
};

class Dialogs : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr))); }
  void TearDown() override { OleUninitialize(); }
};

std::string selectedItemText(HWND dialog) {
  const HWND tree = FindWindowExA(dialog, nullptr, WC_TREEVIEWA, nullptr);
  char text[MAX_PATH] = {};
  TVITEMA item{};
  item.mask = TVIF_TEXT;
  item.hItem = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
  item.pszText = text;
  item.cchTextMax = sizeof text;
  if (!item.hItem || !SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item))) return {};
  return text;
}

// The browse dialog of Wine has no edit box (BIF_EDITBOX is not implemented there) and its OK
// ignores typed text, so the driver selects the item as the dialog's own callback could, with
// BFFM_SETSELECTION, and then presses OK. Right after the dialog appears Wine now and then selects
// nothing, so the selection is repeated until the tree shows the item selected.
void chooseItem(HWND dialog, BOOL byPath, LPARAM item, const std::string& shownAs, bool pressOk = true) {
  waitUntil(
      [&] {
        SendMessageA(dialog, BFFM_SETSELECTIONA, byPath, item);
        return selectedItemText(dialog) == shownAs;
      },
      5000);
  if (pressOk) DialogDriver::press(dialog, IDOK);
}

void choosePath(HWND dialog, const std::string& path, bool pressOk = true) {
  chooseItem(dialog, TRUE, reinterpret_cast<LPARAM>(path.c_str()), path.substr(path.find_last_of('\\') + 1), pressOk);
}

std::string itemText(HWND tree, HTREEITEM item) {
  char text[MAX_PATH] = {};
  TVITEMA request{};
  request.mask = TVIF_TEXT;
  request.hItem = item;
  request.pszText = text;
  request.cchTextMax = sizeof text;
  return SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&request)) ? text : "";
}

// The child of that name, once the item is opened as a user opens it.
HTREEITEM childNamed(HWND tree, HTREEITEM parent, const std::string& name) {
  TreeView_Expand(tree, parent, TVE_EXPAND);
  for (HTREEITEM child = TreeView_GetChild(tree, parent); child; child = TreeView_GetNextSibling(tree, child)) {
    if (itemText(tree, child) == name) return child;
  }
  return nullptr;
}

TEST_F(Dialogs, BrowseForFileGivesTheChosenPathWhileTheProgramWindowWaits) {
  TestFolder folder;
  const std::string& title = texts::kBrowseTitle;
  const std::string file = folder / "Battle.net Launcher.exe";
  ASSERT_TRUE(CloseHandle(CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr)));
  for (const std::string& chosen : {file, folder.path()}) {
    SCOPED_TRACE(chosen);
    const ProgramWindow program;
    const HWND programWindows[] = {program.handle()};
    DialogDriver driver(program.handle(), [&](HWND dialog) { choosePath(dialog, chosen); });
    EXPECT_EQ(browseForFile(title, true, programWindows), chosen);
    const Seen& seen = driver.seen();
    ASSERT_TRUE(seen.dialogFound);
    EXPECT_THAT(seen.texts, Contains(title));
    EXPECT_EQ(seen.owner, program.handle());
    EXPECT_FALSE(seen.programWindowEnabled);
    EXPECT_TRUE(IsWindowEnabled(program.handle()));
    EXPECT_EQ(GetActiveWindow(), program.handle());
  }
}

TEST_F(Dialogs, BrowseForFileGivesNothingWhenCancelledOrWithoutAFileSystemPath) {
  const ProgramWindow program;
  const HWND programWindows[] = {program.handle()};
  {
    DialogDriver driver(program.handle(), [](HWND dialog) { DialogDriver::press(dialog, IDCANCEL); });
    EXPECT_EQ(browseForFile(cp936("选择"), true, programWindows), std::nullopt);
    EXPECT_TRUE(driver.seen().dialogFound);
    EXPECT_FALSE(driver.seen().programWindowEnabled);
  }
  EXPECT_TRUE(IsWindowEnabled(program.handle()));
  EXPECT_EQ(GetActiveWindow(), program.handle());
  {
    // "My Computer" is a folder of the shell with no path in the file system.
    DialogDriver driver(program.handle(), [](HWND dialog) {
      PIDLIST_ABSOLUTE computer = nullptr;
      SHFILEINFOA shown{};
      if (FAILED(SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, &computer))) return;
      SHGetFileInfoA(reinterpret_cast<const char*>(computer), 0, &shown, sizeof shown, SHGFI_PIDL | SHGFI_DISPLAYNAME);
      chooseItem(dialog, FALSE, reinterpret_cast<LPARAM>(computer), shown.szDisplayName);
      CoTaskMemFree(computer);
    });
    EXPECT_EQ(browseForFile(cp936("选择"), false, programWindows), std::nullopt);
    EXPECT_TRUE(driver.seen().dialogFound);
  }
  EXPECT_TRUE(IsWindowEnabled(program.handle()));
}

TEST_F(Dialogs, BrowseForFileRestoresEachProgramWindowAsItWas) {
  TestFolder folder;
  // The active window owns the dialog, so Windows disables it anyway; the program's other
  // top-level windows are disabled only by browseForFile itself.
  const ProgramWindow other;
  const ProgramWindow alreadyDisabled;
  const ProgramWindow program;
  EnableWindow(alreadyDisabled.handle(), FALSE);
  // A child window is no top-level window of the program, and a destroyed one is no window at all.
  const HWND child = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, program.handle(), nullptr,
                                     nullptr, nullptr);
  HWND destroyed = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  DestroyWindow(destroyed);
  const HWND programWindows[] = {other.handle(), program.handle(), child, destroyed, alreadyDisabled.handle()};

  struct {
    bool other = true, alreadyDisabled = true, child = false;
  } enabledWhileOpen;
  DialogDriver driver(program.handle(), [&](HWND dialog) {
    enabledWhileOpen.other = IsWindowEnabled(other.handle()) != FALSE;
    enabledWhileOpen.alreadyDisabled = IsWindowEnabled(alreadyDisabled.handle()) != FALSE;
    enabledWhileOpen.child = IsWindowEnabled(child) != FALSE;
    choosePath(dialog, folder.path());
  });
  EXPECT_EQ(browseForFile(cp936("选择"), true, programWindows), folder.path());
  EXPECT_EQ(driver.seen().owner, program.handle());
  EXPECT_FALSE(driver.seen().programWindowEnabled);
  EXPECT_FALSE(enabledWhileOpen.other);
  EXPECT_FALSE(enabledWhileOpen.alreadyDisabled);
  EXPECT_TRUE(enabledWhileOpen.child);
  EXPECT_TRUE(IsWindowEnabled(program.handle()));
  EXPECT_TRUE(IsWindowEnabled(other.handle()));
  EXPECT_TRUE(IsWindowEnabled(child));
  EXPECT_FALSE(IsWindowEnabled(alreadyDisabled.handle()));
  EXPECT_EQ(GetActiveWindow(), program.handle());
}

TEST_F(Dialogs, ShowMessageGivesTheAnswerOfTheButtonPressed) {
  struct Case {
    std::uint32_t style;
    int button;
    std::int32_t answer;
  };
  const Case cases[] = {
      {0x30, IDOK, 0},
      {0x40, IDOK, 0},
      {0x24, IDYES, 5},
      {0x24, IDNO, 6},
      {MB_OKCANCEL, IDCANCEL, 1},
      {MB_ABORTRETRYIGNORE, IDABORT, 2},
      {MB_ABORTRETRYIGNORE, IDRETRY, 3},
      {MB_ABORTRETRYIGNORE, IDIGNORE, 4},
      {MB_YESNOCANCEL, IDCANCEL, 1},
  };
  const ProgramWindow program;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "style " << c.style << ", button " << c.button);
    DialogDriver driver(program.handle(), [&](HWND box) { DialogDriver::press(box, c.button); });
    EXPECT_EQ(showMessage(cp936("检测到战网客户端正在运行，是否继续？"), c.style, texts::kNoticeTitle, nullptr),
              c.answer);
    const Seen& seen = driver.seen();
    ASSERT_TRUE(seen.dialogFound);
    EXPECT_EQ(seen.caption, texts::kNoticeTitle);
    EXPECT_THAT(seen.texts, Contains(cp936("检测到战网客户端正在运行，是否继续？")));
  }
}

// A file whose path is longer than the ANSI calls reach: the dialog's choice comes back whole,
// never cut to a path that names something else (Wine's ANSI call cuts it at MAX_PATH).
TEST_F(Dialogs, BrowseForFileGivesALongPathWhole) {
  TestFolder folder;
  const std::string deep = folder.makeFolder(std::string(100, 'a') + "\\" + std::string(100, 'b'));
  const std::string name = std::string(100, 'c') + ".exe";
  const std::string path = deep + "\\" + name;
  ASSERT_LT(deep.size(), static_cast<std::size_t>(MAX_PATH));
  ASSERT_GT(path.size(), static_cast<std::size_t>(MAX_PATH));
  const std::wstring widePath = L"\\\\?\\" + std::wstring(path.begin(), path.end());
  ASSERT_TRUE(CloseHandle(CreateFileW(widePath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr)));
  const ProgramWindow program;
  const HWND programWindows[] = {program.handle()};
  // Wine's shell parses no path this long: the dialog is taken to the folder, and the file is
  // picked in the tree below it, as a user opens the folder.
  DialogDriver driver(program.handle(), [&](HWND dialog) {
    choosePath(dialog, deep, false);
    const HWND tree = FindWindowExA(dialog, nullptr, WC_TREEVIEWA, nullptr);
    if (const HTREEITEM file = childNamed(tree, TreeView_GetSelection(tree), name)) TreeView_SelectItem(tree, file);
    DialogDriver::press(dialog, IDOK);
  });
  const std::optional<std::string> chosen = browseForFile(cp936("选择"), true, programWindows);
  EXPECT_EQ(chosen, path);
  DeleteFileW(widePath.c_str());
}

// Input for a box or the browse dialog in its first moments (the double-click time) is dropped:
// a press meant for what was under the pointer, or a second tap of the space bar, must not answer
// a question the user has not seen. Afterwards it answers as ever. Posted as the input would
// come, through the dialog's own message loop.
TEST_F(Dialogs, ABoxIgnoresInputInItsFirstMomentsAndTakesItAfterwards) {
  const DWORD interval = GetDoubleClickTime();
  const auto post = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam = 0) {
    PostMessageA(window, message, wParam, lParam);
  };
  const auto tap = [&](HWND control, WPARAM key) {
    post(control, WM_KEYDOWN, key);
    post(control, WM_KEYUP, key, 0xC0000001);
  };
  const auto nothing = [](HWND) {};
  struct Case {
    const char* name;
    std::function<void(HWND yes)> fresh;      // what comes while the box is fresh
    std::function<void(HWND yes)> afterward;  // what comes of it once that time is over
  };
  const Case cases[] = {
      {"Enter", [&](HWND yes) { tap(yes, VK_RETURN); }, nothing},
      {"Space", [&](HWND yes) { tap(yes, VK_SPACE); }, nothing},
      {"a click",
       [&](HWND yes) {
         post(yes, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
         post(yes, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
       },
       nothing},
      // Held down from before: its repeats and its release, after the time, must not click either.
      {"Space held", [&](HWND yes) { post(yes, WM_KEYDOWN, VK_SPACE); },
       [&](HWND yes) {
         post(yes, WM_KEYDOWN, VK_SPACE, 0x40000001);  // a repeat: the key was down already
         post(yes, WM_KEYUP, VK_SPACE, 0xC0000001);
         Sleep(200);
       }},
  };
  const ProgramWindow program;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool openAfterTheTime = false;
    DialogDriver driver(program.handle(), [&](HWND box) {
      const HWND yes = GetDlgItem(box, IDYES);
      c.fresh(yes);
      Sleep(interval + 200);
      c.afterward(yes);
      openAfterTheTime = IsWindow(box) != FALSE;
      tap(yes, VK_SPACE);
    });
    const ULONGLONG start = GetTickCount64();
    EXPECT_EQ(showMessage(cp936("检测到战网客户端正在运行，是否继续？"), 0x24, texts::kNoticeTitle, program.handle()),
              5);
    EXPECT_TRUE(driver.seen().dialogFound);
    EXPECT_TRUE(openAfterTheTime);
    EXPECT_GE(GetTickCount64() - start, interval);
  }
}

TEST_F(Dialogs, TheBrowseDialogIgnoresInputInItsFirstMoments) {
  const ProgramWindow program;
  const HWND programWindows[] = {program.handle()};
  bool openAfterTheTime = false;
  DialogDriver driver(program.handle(), [&](HWND dialog) {
    // OK has the focus: Enter would choose the desktop.
    PostMessageA(GetDlgItem(dialog, IDOK), WM_KEYDOWN, VK_RETURN, 0);
    PostMessageA(GetDlgItem(dialog, IDOK), WM_KEYUP, VK_RETURN, 0xC0000001);
    Sleep(GetDoubleClickTime() + 200);
    openAfterTheTime = IsWindow(dialog) != FALSE;
    DialogDriver::press(dialog, IDCANCEL);
  });
  EXPECT_EQ(browseForFile(cp936("选择"), true, programWindows), std::nullopt);
  EXPECT_TRUE(driver.seen().dialogFound);
  EXPECT_TRUE(openAfterTheTime);
}

// A box without an owner leaves no window active when it closes (under Wine; Windows promises
// nothing): the window that was active, and the control that had the focus, are so again.
TEST_F(Dialogs, AfterABoxTheActiveWindowAndItsFocusAreBack) {
  const ProgramWindow program;
  const HWND button = CreateWindowExA(0, "BUTTON", "run", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 10, 80, 24,
                                      program.handle(), nullptr, nullptr, nullptr);
  ASSERT_NE(button, nullptr);
  SetFocus(button);
  ASSERT_EQ(GetFocus(), button);
  for (const HWND owner : {static_cast<HWND>(nullptr), program.handle()}) {
    SCOPED_TRACE(owner ? "owned" : "without owner");
    DialogDriver driver(program.handle(), [](HWND box) { DialogDriver::press(box, IDOK); });
    showMessage(texts::kShortcutDone, 0x40, texts::kNoticeTitle, owner);
    EXPECT_TRUE(driver.seen().dialogFound);
    EXPECT_EQ(GetActiveWindow(), program.handle());
    EXPECT_EQ(GetFocus(), button);
  }
}

// The window behind a box or the browse dialog lies under its buttons: once the dialog has gone,
// the second press of a double click lands there, and is dropped.
TEST_F(Dialogs, OnceADialogHasGoneTheWindowBehindItIsFreshAgain) {
  const ProgramWindow program;
  const HWND programWindows[] = {program.handle()};
  const MSG press{program.handle(), WM_LBUTTONDOWN, MK_LBUTTON, 0, 0, {}};
  InputProtector behindTheBox;
  {
    DialogDriver driver(program.handle(), [](HWND box) { DialogDriver::press(box, IDOK); });
    showMessage(texts::kShortcutDone, 0x40, texts::kNoticeTitle, nullptr, &behindTheBox);
    EXPECT_TRUE(driver.seen().dialogFound);
  }
  EXPECT_TRUE(behindTheBox.drops(press));
  InputProtector behindTheDialog;
  {
    DialogDriver driver(program.handle(), [](HWND dialog) { DialogDriver::press(dialog, IDCANCEL); });
    browseForFile(cp936("选择"), true, programWindows, &behindTheDialog);
    EXPECT_TRUE(driver.seen().dialogFound);
  }
  EXPECT_TRUE(behindTheDialog.drops(press));
}

TEST_F(Dialogs, ABoxThatCantBeShownCountsAsOk) {
  // An owner that is no window any more: MessageBoxA fails (Wine gives -1 rather than 0).
  const HWND gone = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(gone, nullptr);
  DestroyWindow(gone);
  EXPECT_EQ(showMessage(cp936("消息"), 0x24, texts::kNoticeTitle, gone), 0);
}

TEST_F(Dialogs, ShowMessageIsTaskModalUnlessSystemModalIsAsked) {
  struct Case {
    std::uint32_t style;
    bool owned;
    int button;
    bool programWindowEnabledWhileOpen;
  };
  const Case cases[] = {
      // Without an owner, task-modal is what keeps the program's window from taking clicks.
      {0x30, false, IDOK, false},
      {0x24, true, IDNO, false},
      // A system-modal box is left as asked, so nothing of the thread is disabled.
      {0x1030, false, IDOK, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "style " << c.style << (c.owned ? ", owned" : ""));
    const ProgramWindow program;
    DialogDriver driver(program.handle(), [&](HWND box) { DialogDriver::press(box, c.button); });
    showMessage(cp936("消息"), c.style, texts::kErrorTitle, c.owned ? program.handle() : nullptr);
    const Seen& seen = driver.seen();
    ASSERT_TRUE(seen.dialogFound);
    EXPECT_EQ(seen.owner, c.owned ? program.handle() : nullptr);
    EXPECT_EQ(seen.programWindowEnabled, c.programWindowEnabledWhileOpen);
    EXPECT_TRUE(IsWindowEnabled(program.handle()));
  }
}

}  // namespace
}  // namespace pelmora::win
