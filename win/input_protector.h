#pragma once

#include <bitset>
#include <optional>

#include <windows.h>

namespace pelmora::win {

// Input that reaches a window within the system's double-click time after it appeared, or after it
// came back into use once a box or a drop-down list in front of it had closed, was meant for what
// lay there a moment before: the button under the pointer, the second click of a double click, the
// second tap of a double tap. Such input is dropped, and so is each click that follows a dropped
// one within the double-click time: the rest of a triple click. A key or mouse button whose press
// was dropped stays dropped until it is let go, so that neither its repeats nor its release act
// later. Before the window is first marked as fresh nothing is dropped.
class InputProtector {
 public:
  // What a window freshly shown takes no input from.
  enum class Input {
    keyboardAndMouse,
    // Once a drop-down list of the window's own has closed: the keyboard's focus is still where it
    // was, and only a click can land on what lay under the list.
    mouse,
  };

  // The window counts as freshly shown from now on.
  void restart(Input dropped = Input::keyboardAndMouse);
  // Whether the message is input to drop (see above); true also for the release of a press that was
  // dropped, however late.
  bool drops(const MSG& message);

 private:
  bool isFresh() const;
  bool followsDroppedClick() const;

  DWORD interval_ = 0;
  std::optional<DWORD> freshSince_;  // GetTickCount()
  bool keyboardToo_ = true;
  std::optional<DWORD> lastDroppedClick_;  // GetTickCount()
  std::bitset<256> droppedKeys_;           // by virtual key
  std::bitset<3> droppedButtons_;          // left, right, middle
};

}  // namespace pelmora::win
