#include "app/trans_label.h"

#include <vector>

namespace pelmora::app {
namespace {

// Every visible window below parent, depth first, each child before its parent.
void collectVisibleDescendants(HWND parent, std::vector<HWND>& found) {
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    collectVisibleDescendants(child, found);
    found.push_back(child);
  }
}

}  // namespace

bool TransLabel::create(HINSTANCE instance, HWND parent, const std::string& text, DWORD style, const RECT& place,
                        int id) {
  text_ = text;
  // Transparent: the parent paints first, so the label's text lands on what is under it.
  return createWindow(instance, className, WS_EX_TRANSPARENT, text.c_str(), style, place, parent, id);
}

void TransLabel::setText(const std::string& text) {
  SetWindowTextA(handle(), text.c_str());
  repaintWithWhatIsUnder();
}

// The old text is gone only once the window under the label has painted over it, and then
// everything that shows in that place must paint again on top, bottom first.
void TransLabel::repaintWithWhatIsUnder() {
  RECT area;
  GetWindowRect(handle(), &area);
  const HWND top = GetAncestor(handle(), GA_ROOT);

  RECT inTop = area;
  MapWindowPoints(HWND_DESKTOP, top, reinterpret_cast<POINT*>(&inTop), 2);
  InvalidateRect(top, &inTop, TRUE);
  UpdateWindow(top);

  std::vector<HWND> descendants;
  collectVisibleDescendants(top, descendants);
  for (auto it = descendants.rbegin(); it != descendants.rend(); ++it) {
    RECT bounds;
    RECT overlap;
    GetWindowRect(*it, &bounds);
    if (!IntersectRect(&overlap, &area, &bounds)) continue;
    MapWindowPoints(HWND_DESKTOP, *it, reinterpret_cast<POINT*>(&overlap), 2);
    RedrawWindow(*it, &overlap, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ERASENOW | RDW_UPDATENOW);
  }
  InvalidateRect(handle(), nullptr, FALSE);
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
