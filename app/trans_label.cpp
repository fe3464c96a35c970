#include "app/trans_label.h"

namespace pelmora::app {

bool TransLabel::create(HINSTANCE instance, HWND parent, const std::string& text, DWORD style, const RECT& place,
                        int id) {
  text_ = text;
  // Transparent: the parent paints first, so the label's text lands on what is under it.
  return createWindow(instance, className, WS_EX_TRANSPARENT, text.c_str(), style, place, parent, id);
}

void TransLabel::setText(const std::string& text) {
  SetWindowTextA(handle(), text.c_str());
}

LRESULT TransLabel::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETTEXT:
      // Whoever sets the text, the label keeps its bytes.
      text_ = lParam ? reinterpret_cast<const char*>(lParam) : "";
      break;
    case WM_PAINT:
      paint();
      return 0;
  }
  return DefWindowProcA(handle(), message, wParam, lParam);
}

void TransLabel::paint() {
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(handle(), &ps);
  if (!text_.empty()) {
    RECT client;
    GetClientRect(handle(), &client);
    const HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    // No clipping of our own and no ellipsis: what overflows is cut by the label's bounds.
    DrawTextA(dc, text_.data(), static_cast<int>(text_.size()), &client,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    SelectObject(dc, oldFont);
  }
  EndPaint(handle(), &ps);
}

}  // namespace pelmora::app
