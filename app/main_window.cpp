#include "app/main_window.h"

#include "core/handlers.h"
#include "core/region_catalogue.h"
#include "res/texts.h"

namespace pelmora::app {
namespace {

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
  const HWND child = CreateWindowExA(0, windowClassOf(row.kind), row.text, styleOf(row.kind), place.left, place.top,
                                     place.right - place.left, place.bottom - place.top, parent,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(idOf(row.role))), instance, nullptr);
  if (child) SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(guiFont()), TRUE);
  return child;
}

std::optional<ControlRole> roleOfId(int id) {
  for (const ControlRow& row : kControls) {
    if (idOf(row.role) == id) return row.role;
  }
  return std::nullopt;
}

CreationFailure failureOf(const char* windowName, const char* windowClass) {
  return CreationFailure{windowName, windowClass, GetLastError()};
}

}  // namespace

std::optional<CreationFailure> MainWindow::create(HINSTANCE instance, HICON bigIcon, HICON smallIcon,
                                                  Operations& operations) {
  const POINT position = centredPosition();
  const RECT outer{position.x, position.y, position.x + kOuterWidth, position.y + kOuterHeight};
  if (!createWindow(instance, className, 0, TEXT_CAPTION, kWindowStyle, outer, nullptr, 0)) {
    return failureOf(kMainWindowName, className);
  }

  // CreateWindowEx takes the outer size as given, but a system that adds to the frame (a theme,
  // a scaling setting) may make it another: the form is laid out for exactly this size.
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
  keyboard_.attach(handle(), controls_);

  // Still hidden: the location label's placeholder never reaches the screen.
  operations_ = &operations;
  onMainWindowCreated(operations);
  ShowWindow(handle(), SW_SHOW);
  return std::nullopt;
}

std::optional<CreationFailure> MainWindow::createControls(HINSTANCE instance) {
  for (const ControlRow& row : kControls) {
    const HWND created = createControl(instance, row);
    if (!created) return failureOf(row.designerName, windowClassOf(row.kind));
    controls_[indexOf(row.role)] = created;
    if (row.role == ControlRole::regionList) fillRegionList();
  }
  return std::nullopt;
}

HWND MainWindow::createControl(HINSTANCE instance, const ControlRow& row) {
  if (row.kind != ControlKind::label) return createSystemControl(instance, handle(), row);
  TransLabel& created = label(row.role);
  return created.create(instance, handle(), row.text, styleOf(row.kind), row.place, idOf(row.role)) ? created.handle()
                                                                                                    : nullptr;
}

// One item a region, nothing selected. The items get one pixel more than the font needs.
void MainWindow::fillRegionList() {
  const HWND list = control(ControlRole::regionList);
  const LRESULT itemHeight = SendMessageA(list, CB_GETITEMHEIGHT, 0, 0);
  SendMessageA(list, CB_SETITEMHEIGHT, 0, itemHeight + 1);
  // The list has no edit field, so no limit applies: 0 (none) keeps it so, as the designer's form
  // sends it.
  SendMessageA(list, CB_LIMITTEXT, 0, 0);
  for (const ServerRegion& region : RegionCatalogue::rows()) {
    SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(region.listText));
  }
  SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

// Top to bottom by each row's stacking position: the first to the top, each further one right
// behind the one before.
void MainWindow::stackControls() {
  HWND above = HWND_TOP;
  for (int position = 0; position < static_cast<int>(kControlCount); ++position) {
    for (const ControlRow& row : kControls) {
      if (row.stackingPosition != position) continue;
      SetWindowPos(control(row.role), above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      above = control(row.role);
    }
  }
}

void MainWindow::destroy() {
  operations_ = nullptr;
  destroyWindow();
}

std::int32_t MainWindow::selectedRegionIndex() const {
  return static_cast<std::int32_t>(SendMessageA(control(ControlRole::regionList), CB_GETCURSEL, 0, 0));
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
      if (LOWORD(wParam) == WA_INACTIVE) keyboard_.onDeactivated();
      break;  // the default sets the focus to the window, which hands it on
    case WM_SETFOCUS:
      keyboard_.onWindowFocused();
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
  const std::optional<ControlRole> control = roleOfId(controlId);
  // The region list's dropped part lies over the run button, and people double-click an item as
  // they do a button: the click that picks the region closes the list, and the second must not run
  // the command that lay under it.
  if (control == ControlRole::regionList && notification == CBN_CLOSEUP) {
    strayInput_.restart(win::InputProtector::Input::mouse);
    return;
  }
  if (notification != BN_CLICKED || !operations_ || !control) return;
  switch (*control) {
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

void MainWindow::onDestroy() {
  operations_ = nullptr;
  if (quitWhenDestroyed_) PostQuitMessage(0);
}

}  // namespace pelmora::app
