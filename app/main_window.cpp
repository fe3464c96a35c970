#include "app/main_window.h"

#include <vector>

#include "core/handlers.h"
#include "core/region_catalogue.h"
#include "res/texts.h"

namespace pelmora::app {
namespace {

constexpr char kCaption[] = TEXT_CAPTION;
constexpr int kOuterWidth = 507;
constexpr int kOuterHeight = 340;
// A fixed frame with a caption: it can be minimised and moved, but not maximised or resized.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

// What the start-failure box calls the window itself.
constexpr char kMainWindowName[] = "MainWindow";

// Centred on the primary screen; each division truncates toward zero.
POINT centredPosition() {
  return POINT{(GetSystemMetrics(SM_CXSCREEN) - kOuterWidth) / 2, (GetSystemMetrics(SM_CYSCREEN) - kOuterHeight) / 2};
}

HFONT guiFont() {
  return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// A control of the system's own classes, in the window's font.
HWND createSystemControl(HINSTANCE instance, HWND parent, const ControlRow& row) {
  const RECT& place = row.place;
  const HWND child = CreateWindowExA(0, row.windowClass, row.text, row.style, place.left, place.top,
                                     place.right - place.left, place.bottom - place.top, parent,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.id)), instance, nullptr);
  if (child) SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(guiFont()), TRUE);
  return child;
}

std::optional<ControlRole> roleOfId(int id) {
  for (const ControlRow& row : kControls) {
    if (row.id == id) return row.role;
  }
  return std::nullopt;
}

CreationFailure failureOf(const char* windowName, const char* windowClass) {
  return CreationFailure{windowName, windowClass, GetLastError()};
}

// Every visible window below parent, depth first, each child before its parent.
void collectVisibleDescendants(HWND parent, std::vector<HWND>& found) {
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    collectVisibleDescendants(child, found);
    found.push_back(child);
  }
}

bool isPressed(int virtualKey) {
  return GetKeyState(virtualKey) < 0;
}

}  // namespace

std::optional<CreationFailure> MainWindow::create(HINSTANCE instance, HICON bigIcon, HICON smallIcon,
                                                  Operations& operations) {
  const POINT position = centredPosition();
  const RECT outer{position.x, position.y, position.x + kOuterWidth, position.y + kOuterHeight};
  if (!createWindow(instance, className, 0, kCaption, kWindowStyle, outer, nullptr, 0)) {
    return failureOf(kMainWindowName, className);
  }

  RECT created;
  GetWindowRect(handle(), &created);
  if (created.right - created.left != kOuterWidth || created.bottom - created.top != kOuterHeight) {
    MoveWindow(handle(), position.x, position.y, kOuterWidth, kOuterHeight, TRUE);
  }
  SendMessageA(handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon));
  SendMessageA(handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
  SendMessageA(handle(), WM_SETFONT, reinterpret_cast<WPARAM>(guiFont()), TRUE);

  if (auto failure = createControls(instance)) return failure;
  stackControls();
  for (const ControlRow& row : kControls) ShowWindow(control(row.role), SW_SHOWNA);

  // Still hidden: the location label's placeholder never reaches the screen.
  operations_ = &operations;
  onMainWindowCreated(operations);
  ShowWindow(handle(), SW_SHOW);
  return std::nullopt;
}

std::optional<CreationFailure> MainWindow::createControls(HINSTANCE instance) {
  for (const ControlRow& row : kControls) {
    const HWND created = createControl(instance, row);
    if (!created) return failureOf(row.designerName, row.windowClass);
    controls_[static_cast<std::size_t>(row.role)] = created;
    if (row.role == ControlRole::regionList) fillRegionList();
  }
  return std::nullopt;
}

HWND MainWindow::createControl(HINSTANCE instance, const ControlRow& row) {
  TransLabel* const label = labelFor(row.role);
  if (!label) return createSystemControl(instance, handle(), row);
  return label->create(instance, handle(), row.text, row.style, row.place, row.id) ? label->handle() : nullptr;
}

TransLabel* MainWindow::labelFor(ControlRole role) {
  switch (role) {
    case ControlRole::heading:
      return &heading_;
    case ControlRole::locationLabel:
      return &locationLabel_;
    case ControlRole::pledge:
      return &pledge_;
    default:
      return nullptr;
  }
}

// One row a region, nothing selected. The items get one pixel more than the font needs.
void MainWindow::fillRegionList() {
  const HWND list = control(ControlRole::regionList);
  const LRESULT itemHeight = SendMessageA(list, CB_GETITEMHEIGHT, 0, 0);
  SendMessageA(list, CB_SETITEMHEIGHT, 0, itemHeight + 1);
  SendMessageA(list, CB_LIMITTEXT, 0, 0);
  for (const ServerRegion& region : RegionCatalogue::rows()) {
    SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(region.listText));
  }
  SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

void MainWindow::stackControls() {
  HWND above = HWND_TOP;
  for (const ControlRole role : kStackingOrder) {
    SetWindowPos(control(role), above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    above = control(role);
  }
}

void MainWindow::destroy() {
  operations_ = nullptr;
  destroyWindow();
}

std::int32_t MainWindow::selectedRegionIndex() const {
  return static_cast<std::int32_t>(SendMessageA(control(ControlRole::regionList), CB_GETCURSEL, 0, 0));
}

void MainWindow::setLocationText(const std::string& text) {
  locationLabel_.setText(text);
  repaintUnder(locationLabel_.handle());
}

// The label has no background: the old text is gone only once the window under it has painted
// over it, and then everything that shows in that place must paint again on top, bottom first.
void MainWindow::repaintUnder(HWND label) {
  RECT area;
  GetWindowRect(label, &area);
  const HWND top = GetAncestor(label, GA_ROOT);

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
  InvalidateRect(label, nullptr, FALSE);
}

bool MainWindow::isOwnKeyboardTarget(HWND target) const {
  if (!exists() || !target) return false;
  if (target == handle() || IsChild(handle(), target)) return true;
  // The dropped-down part of the region list is a pop-up window of its own.
  COMBOBOXINFO list{};
  list.cbSize = sizeof list;
  return GetComboBoxInfo(control(ControlRole::regionList), &list) && target == list.hwndList;
}

bool MainWindow::handleKeyBeforeTranslation(const MSG& message) {
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
  if (!isOwnKeyboardTarget(message.hwnd)) return false;
  const bool ctrl = isPressed(VK_CONTROL);
  const bool shift = isPressed(VK_SHIFT);
  const bool alt = isPressed(VK_MENU);
  switch (message.wParam) {
    case VK_TAB:
      if (ctrl || alt) return false;
      moveFocus(!shift);
      return true;
    case VK_ESCAPE:
      if (ctrl || shift || alt) return false;
      // Exactly what the close box does; also while the list is dropped down.
      SendMessageA(handle(), WM_CLOSE, 0, 0);
      return true;
    default:
      // Enter too: no button is a default button, so the focused control gets it.
      return false;
  }
}

std::array<HWND, MainWindow::kFocusCount> MainWindow::focusOrder() const {
  std::array<HWND, kFocusCount> order{};
  for (std::size_t i = 0; i < kFocusCount; ++i) order[i] = control(kFocusOrder[i]);
  return order;
}

void MainWindow::moveFocus(bool forward) {
  const auto order = focusOrder();
  const int count = static_cast<int>(order.size());
  const HWND focus = GetFocus();
  int current = -1;
  for (int i = 0; i < count; ++i) {
    if (order[i] == focus || IsChild(order[i], focus)) current = i;
  }
  if (current < 0) current = forward ? -1 : count;
  for (int step = 1; step <= count; ++step) {
    const int next = ((forward ? current + step : current - step) % count + count) % count;
    const HWND candidate = order[next];
    if (IsWindowVisible(candidate) && IsWindowEnabled(candidate)) {
      SetFocus(candidate);
      return;
    }
  }
}

LRESULT MainWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      onEraseBackground(reinterpret_cast<HDC>(wParam));
      return 1;
    case WM_COMMAND:
      onCommand(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLOREDIT: {
      // Only the region list asks: black on white.
      const HDC dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, RGB(0, 0, 0));
      SetBkColor(dc, RGB(255, 255, 255));
      return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
    }
    case WM_ACTIVATE:
      onActivate(wParam);
      break;  // the default sets the focus to the window, which hands it on
    case WM_SETFOCUS:
      onSetFocus();
      return 0;
    case WM_DESTROY:
      onDestroy();
      return 0;
  }
  return DefWindowProcA(handle(), message, wParam, lParam);
}

void MainWindow::onEraseBackground(HDC dc) {
  RECT client;
  GetClientRect(handle(), &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
}

void MainWindow::onCommand(int controlId, int notification) {
  if (notification != BN_CLICKED || !operations_) return;
  const std::optional<ControlRole> clicked = roleOfId(controlId);
  if (!clicked) return;
  switch (*clicked) {
    case ControlRole::runButton:
      onRunWithSelectedServer(*operations_);
      break;
    case ControlRole::shortcutButton:
      onCreateDesktopShortcut(*operations_);
      break;
    case ControlRole::browseButton:
      onLocateLauncher(*operations_);
      break;
    default:
      break;  // the labels and the list are no buttons
  }
}

void MainWindow::onActivate(WPARAM state) {
  if (LOWORD(state) != WA_INACTIVE) return;
  const HWND focus = GetFocus();
  if (focus && IsChild(handle(), focus)) focusWhenDeactivated_ = focus;
}

// The window itself takes no keys: it hands the focus to a control.
void MainWindow::onSetFocus() {
  if (focusWhenDeactivated_ && IsWindow(focusWhenDeactivated_) && IsChild(handle(), focusWhenDeactivated_)) {
    SetFocus(focusWhenDeactivated_);
    return;
  }
  for (const HWND candidate : focusOrder()) {
    if (IsWindowVisible(candidate) && IsWindowEnabled(candidate)) {
      SetFocus(candidate);
      return;
    }
  }
}

void MainWindow::onDestroy() {
  operations_ = nullptr;
  if (quitWhenDestroyed_) PostQuitMessage(0);
}

}  // namespace pelmora::app
