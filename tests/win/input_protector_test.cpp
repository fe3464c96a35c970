// Which input a protector drops, message by message: what the main window's loop and the boxes'
// modal loops hand it.
#include "win/input_protector.h"

#include <gtest/gtest.h>

#include "win/fresh_dialog_guard.h"

namespace pelmora::win {
namespace {

MSG input(UINT message, WPARAM wParam = 0) {
  MSG m{};
  m.message = message;
  m.wParam = wParam;
  return m;
}

// A window that was never marked fresh (the main window before any box) takes everything.
TEST(InputProtector, DropsNothingBeforeItIsFirstMarkedFresh) {
  InputProtector protector;
  for (const UINT message :
       {WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_NCLBUTTONDOWN, WM_MOUSEWHEEL, WM_RBUTTONDOWN}) {
    EXPECT_FALSE(protector.drops(input(message, VK_SPACE))) << message;
  }
}

TEST(InputProtector, DropsPressesWhileFreshAndTheirReleasesWhenever) {
  InputProtector protector;
  protector.restart();
  EXPECT_TRUE(protector.drops(input(WM_KEYDOWN, VK_SPACE)));
  EXPECT_TRUE(protector.drops(input(WM_CHAR, ' ')));
  EXPECT_TRUE(protector.drops(input(WM_LBUTTONDOWN)));
  EXPECT_TRUE(protector.drops(input(WM_MOUSEWHEEL)));
  // A move is no press.
  EXPECT_FALSE(protector.drops(input(WM_MOUSEMOVE)));

  Sleep(GetDoubleClickTime() + 100);
  // The presses dropped stay dropped until let go: a repeat and the release too.
  EXPECT_TRUE(protector.drops(input(WM_KEYDOWN, VK_SPACE)));
  EXPECT_TRUE(protector.drops(input(WM_KEYUP, VK_SPACE)));
  EXPECT_TRUE(protector.drops(input(WM_LBUTTONUP)));
  // After that, and for every other key and button, input goes through.
  EXPECT_FALSE(protector.drops(input(WM_KEYDOWN, VK_SPACE)));
  EXPECT_FALSE(protector.drops(input(WM_KEYUP, VK_SPACE)));
  EXPECT_FALSE(protector.drops(input(WM_KEYDOWN, VK_RETURN)));
  EXPECT_FALSE(protector.drops(input(WM_LBUTTONDOWN)));
  EXPECT_FALSE(protector.drops(input(WM_LBUTTONUP)));
  EXPECT_FALSE(protector.drops(input(WM_MOUSEWHEEL)));

  // Marked fresh again, as when another box has gone.
  protector.restart();
  EXPECT_TRUE(protector.drops(input(WM_NCLBUTTONDOWN)));
}

// A click that follows a dropped one within the double-click time is the rest of the same triple
// click, however long the window has been back; the keyboard has no such chains.
TEST(InputProtector, DropsTheRestOfAMultipleClickThatBeganWhileFresh) {
  InputProtector protector;
  protector.restart();
  const DWORD step = GetDoubleClickTime() * 3 / 5;
  Sleep(step);
  EXPECT_TRUE(protector.drops(input(WM_LBUTTONDOWN)));
  EXPECT_TRUE(protector.drops(input(WM_LBUTTONUP)));
  EXPECT_TRUE(protector.drops(input(WM_KEYDOWN, VK_SPACE)));
  EXPECT_TRUE(protector.drops(input(WM_KEYUP, VK_SPACE)));

  Sleep(step);  // no longer fresh, but within the double-click time of the dropped click
  EXPECT_TRUE(protector.drops(input(WM_LBUTTONDBLCLK)));
  EXPECT_TRUE(protector.drops(input(WM_LBUTTONUP)));
  EXPECT_FALSE(protector.drops(input(WM_KEYDOWN, VK_SPACE)));
  EXPECT_FALSE(protector.drops(input(WM_KEYUP, VK_SPACE)));

  Sleep(GetDoubleClickTime() + 100);
  EXPECT_FALSE(protector.drops(input(WM_LBUTTONDOWN)));
  EXPECT_FALSE(protector.drops(input(WM_LBUTTONUP)));
}

// Once a drop-down list of the window has closed, only clicks are dropped: the keyboard's focus
// did not move, and a key goes on in the list or to the next control as the person meant.
TEST(InputProtector, MarkedFreshToTheMouseOnlyLetsTheKeyboardThrough) {
  InputProtector protector;
  protector.restart(InputProtector::Input::mouse);
  EXPECT_TRUE(protector.drops(input(WM_LBUTTONDOWN)));
  EXPECT_TRUE(protector.drops(input(WM_NCLBUTTONDOWN)));
  EXPECT_TRUE(protector.drops(input(WM_MOUSEWHEEL)));
  EXPECT_FALSE(protector.drops(input(WM_KEYDOWN, VK_TAB)));
  EXPECT_FALSE(protector.drops(input(WM_CHAR, '\t')));
  EXPECT_FALSE(protector.drops(input(WM_KEYUP, VK_TAB)));

  // A box after it guards the keyboard again.
  protector.restart();
  EXPECT_TRUE(protector.drops(input(WM_KEYDOWN, VK_SPACE)));
}

// A guard made while another lives (a box shown while the browse dialog is up, say) takes over
// for its own life only: once it goes, the outer one drops the input of its own fresh time again.
TEST(FreshDialogGuard, AGuardThatEndsLeavesTheOuterOneInPlace) {
  MSG press = input(WM_KEYDOWN, VK_RETURN);
  const FreshDialogGuard outer;
  { const FreshDialogGuard inner; }
  // The thread's modal loops hand their messages to the guard as CallMsgFilter does.
  EXPECT_TRUE(CallMsgFilterA(&press, MSGF_DIALOGBOX));
}

}  // namespace
}  // namespace pelmora::win
