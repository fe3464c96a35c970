// The window as a user first meets it: its form, where the keyboard focus starts and how Tab and
// Enter behave.

#include <gmock/gmock.h>

#include "tests/e2e/driver/combo_box.h"
#include "tests/e2e/driver/screen_pixels.h"
#include "tests/e2e/e2e_fixture.h"
#include "tests/support/built_programs.h"
#include "tests/support/files.h"
#include "tests/support/polling.h"
#include "tests/support/window_facts.h"

namespace pelmora::e2e {
namespace {

using ::testing::ElementsAre;
using testkit::childrenTopToBottom;
using testkit::className;
using testkit::classStyle;
using testkit::MainWindowControls;
using testkit::namesIn;
using testkit::ownerOf;
using testkit::pelmoraExePath;
using testkit::Rect;
using testkit::rectInClientOf;
using testkit::screenRect;
using testkit::sendBounded;
using testkit::waitUntil;
using testkit::windowExStyle;
using testkit::windowStyle;
using testkit::windowText;

using WindowTest = PelmoraTest;

constexpr DWORD kButtonStyle =
    WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | BS_PUSHBUTTON | BS_CENTER | BS_VCENTER | BS_MULTILINE;
constexpr DWORD kLabelStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
constexpr DWORD kListStyle = WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_AUTOHSCROLL;
constexpr DWORD kRedrawAndDoubleClicks = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;

TEST_F(WindowTest, ShowsTheWindowAndItsSevenControlsAsDesigned) {
  const std::string launcher = installLauncher();
  PelmoraProcess* program = startProgram();
  ASSERT_NE(program, nullptr) << "the window did not show";
  const HWND window = program->mainWindow();
  const MainWindowControls& c = program->controls();

  // The window: 507 x 340 in all, centred on the screen, with a fixed frame and no maximise box.
  // Windows itself adds WS_CLIPSIBLINGS to every top-level window and WS_EX_WINDOWEDGE to every
  // window with a caption.
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  EXPECT_EQ(screenRect(window), (Rect{(screenWidth - 507) / 2, (screenHeight - 340) / 2, 507, 340}));
  EXPECT_EQ(windowStyle(window), static_cast<DWORD>(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX |
                                                    WS_CLIPCHILDREN | WS_VISIBLE | WS_CLIPSIBLINGS));
  EXPECT_EQ(windowExStyle(window) & ~static_cast<DWORD>(WS_EX_WINDOWEDGE), 0u);
  EXPECT_EQ(classStyle(window), kRedrawAndDoubleClicks);
  EXPECT_EQ(ownerOf(window), nullptr);
  EXPECT_EQ(GetMenu(window), nullptr);
  // The program's own icon shows at the left of the caption bar. (That is the small one; the big
  // one shows where the system lists windows, which nothing draws under Wine without a window
  // manager, and Wine hands no icon handle across processes.)
  const auto smallIcon = loadIconOfExe(pelmoraExePath(), "DEFAULT_ICON", GetSystemMetrics(SM_CXSMICON));
  ASSERT_TRUE(smallIcon) << "the exe holds no icon DEFAULT_ICON";
  const Rect outer = screenRect(window);
  const Rect captionStart{outer.x, outer.y, 4 * GetSystemMetrics(SM_CXSIZE),
                          GetSystemMetrics(SM_CYFIXEDFRAME) + GetSystemMetrics(SM_CYCAPTION)};
  EXPECT_TRUE(waitUntil([&] { return showsIcon(captureScreen(captionStart), *smallIcon); }));

  // The controls: kind, styles, place and size in the window's client area, text.
  struct Expected {
    const char* name;
    HWND control;
    DWORD style;
    DWORD exStyle;
    Rect place;
    std::string text;
  };
  const Expected controls[] = {
      {"heading", c.heading, kLabelStyle, WS_EX_TRANSPARENT, {138, 16, 224, 24}, texts::kHeading},
      {"runButton", c.runButton, kButtonStyle, 0, {174, 96, 152, 32}, texts::kRunButton},
      {"shortcutButton", c.shortcutButton, kButtonStyle, 0, {174, 144, 152, 32}, texts::kShortcutButton},
      {"locationLabel", c.locationLabel, kLabelStyle, WS_EX_TRANSPARENT, {78, 196, 344, 24}, launcher},
      {"browseButton", c.browseButton, kButtonStyle, 0, {174, 232, 152, 32}, texts::kBrowseButton},
      {"pledge", c.pledge, kLabelStyle, WS_EX_TRANSPARENT, {22, 272, 456, 32}, texts::kPledge},
  };
  for (const Expected& expected : controls) {
    SCOPED_TRACE(expected.name);
    EXPECT_EQ(windowStyle(expected.control), expected.style);
    EXPECT_EQ(windowExStyle(expected.control), expected.exStyle);
    EXPECT_EQ(rectInClientOf(expected.control, window), expected.place);
    EXPECT_EQ(windowText(expected.control), expected.text);
  }
  for (const HWND button : {c.runButton, c.shortcutButton, c.browseButton}) EXPECT_EQ(className(button), "Button");

  // The three labels are of one private kind, drawn by the program.
  const std::string labelClass = className(c.locationLabel);
  EXPECT_EQ(className(c.heading), labelClass);
  EXPECT_EQ(className(c.pledge), labelClass);
  EXPECT_NE(labelClass, className(window));
  EXPECT_STRCASENE(labelClass.c_str(), "Static");
  EXPECT_EQ(classStyle(c.locationLabel), kRedrawAndDoubleClicks);
  EXPECT_TRUE(labelShows(c.heading, texts::kHeading));
  EXPECT_TRUE(labelShows(c.pledge, texts::kPledge));

  // The list: its four entries in the region order, nothing selected. The list control hands
  // WS_VSCROLL on to its dropped-down part, which shows a scroll bar only when the items need one
  // (four never do), so that style can't be seen from outside.
  EXPECT_EQ(className(c.regionList), "ComboBox");
  EXPECT_EQ(windowStyle(c.regionList), (kListStyle | WS_VISIBLE) & ~static_cast<DWORD>(WS_VSCROLL));
  EXPECT_EQ(windowExStyle(c.regionList), 0u);
  EXPECT_THAT(comboItems(c.regionList),
              ElementsAre(kRegions[0].listText, kRegions[1].listText, kRegions[2].listText, kRegions[3].listText));
  for (WPARAM item = 0; item < 4; ++item) EXPECT_EQ(sendBounded(c.regionList, CB_GETITEMDATA, item), 0) << item;
  EXPECT_EQ(comboSelection(c.regionList), -1);

  // Closed, the list shows its selection field at its place. It is made 112 x 160, its dropped part
  // included. What CB_GETDROPPEDCONTROLRECT makes of that differs (Windows reports the whole 160;
  // Wine the dropped part alone, as it was before the font changed the field), so the list is held
  // against one made here with the designed numbers.
  const Rect field = rectInClientOf(c.regionList, window);
  EXPECT_EQ(field.x, 194);
  EXPECT_EQ(field.y, 56);
  EXPECT_EQ(field.width, 112);
  const int designedHeight = droppedHeightOfAFreshCombo(kListStyle, 112, 160);
  ASSERT_NE(droppedHeightOfAFreshCombo(kListStyle, 112, 20), designedHeight)
      << "the yardstick can't tell the raised height from the laid-out one";
  const Rect dropped = comboDroppedRect(c.regionList);
  EXPECT_EQ(dropped.width, 112);
  EXPECT_EQ(dropped.height, designedHeight);

  // Stacked from top to bottom in the designed order.
  EXPECT_THAT(childrenTopToBottom(window), ElementsAre(c.pledge, c.browseButton, c.shortcutButton, c.runButton,
                                                       c.locationLabel, c.heading, c.regionList));
}

TEST_F(WindowTest, TheFocusStartsOnTheListAndTabVisitsTheFourTabStopsBothWays) {
  PelmoraProcess* program = startProgram();
  ASSERT_NE(program, nullptr) << "the window did not show";
  const MainWindowControls& c = program->controls();
  ASSERT_TRUE(waitUntil([&] { return program->focus() == c.regionList; })) << "the first focus is not on the list";

  for (const HWND next : {c.runButton, c.shortcutButton, c.browseButton, c.regionList}) {
    ASSERT_TRUE(program->pressKey(VK_TAB));
    EXPECT_TRUE(waitUntil([&] { return program->focus() == next; })) << "Tab to " << windowText(next);
  }
  for (const HWND previous : {c.browseButton, c.shortcutButton, c.runButton, c.regionList}) {
    ASSERT_TRUE(program->pressKey(VK_TAB, {VK_SHIFT}));
    EXPECT_TRUE(waitUntil([&] { return program->focus() == previous; })) << "Shift+Tab to " << windowText(previous);
  }
  EXPECT_EQ(closeWithEsc(), 0);
}

TEST_F(WindowTest, EnterRunsNothingWhicheverControlHasTheFocus) {
  // Everything a handler could do would show: a run would start the launcher and end the program,
  // a shortcut would land on the desktop with a box, the browse dialog would open.
  const std::string launcher = installLauncher();
  PelmoraProcess* program = startProgram();
  ASSERT_NE(program, nullptr) << "the window did not show";
  const MainWindowControls& c = program->controls();
  ASSERT_TRUE(program->pickRegion(1));

  for (const auto& [focused, next] :
       {std::pair{c.regionList, c.runButton}, std::pair{c.runButton, c.shortcutButton},
        std::pair{c.shortcutButton, c.browseButton}, std::pair{c.browseButton, c.regionList}}) {
    ASSERT_TRUE(waitUntil([&] { return program->focus() == focused; }));
    ASSERT_TRUE(program->pressKey(VK_RETURN));
    // The Tab is taken only after Enter has been dealt with: once the focus has moved on, whatever
    // Enter started would show.
    ASSERT_TRUE(program->pressKey(VK_TAB));
    ASSERT_TRUE(waitUntil([&] { return program->focus() == next; })) << "after Enter on " << windowText(focused);
  }
  EXPECT_THAT(program->openDialogs(), ::testing::IsEmpty());
  EXPECT_EQ(program->processesStarted(), 0u);
  EXPECT_FALSE(readLaunchRecord(launcher));
  EXPECT_THAT(namesIn(desktopPath()), ::testing::IsEmpty());
  EXPECT_EQ(comboSelection(c.regionList), 1);
  EXPECT_EQ(closeWithEsc(), 0);
}

}  // namespace
}  // namespace pelmora::e2e
