#pragma once

#include <string>

#include <windows.h>

#include "app/base_window.h"

namespace pelmora::app {

// A label with no background of its own: what lies under it in the parent shows through. It draws
// its text centred on one line in DEFAULT_GUI_FONT, black, and draws nothing when the text is empty.
// The text is kept as the bytes it was given (it is also the window text), so reading it back
// yields exactly what was set, even bytes that are no valid character of the code page.
class TransLabel final : public BaseWindow {
 public:
  // Creates the label as a child of parent, with the given window style (shown only when the
  // style says so). False when it can't be created, with GetLastError() telling why.
  bool create(HINSTANCE instance, HWND parent, const std::string& text, DWORD style, const RECT& place, int id);

  const std::string& text() const { return text_; }
  // Takes the bytes up to the first zero, like every window text, and shows them at once with
  // nothing of the old text left: the label has no background to paint it over.
  void setText(const std::string& text);

  static constexpr char className[] = "PelmoraTransLabel";

 private:
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void paint();
  void repaintWithWhatIsUnder();

  std::string text_;
};

}  // namespace pelmora::app
