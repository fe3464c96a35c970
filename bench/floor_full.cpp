// The floor that does a whole start's work, in the plainest C-style code: what any program that
// shows this window must spend. OLE initialised, the two window icons from the exe's icon
// resource, the window with its Chinese caption, the seven controls with the program's classes,
// styles, places and DEFAULT_GUI_FONT, the region list's item height, limit and four items with
// nothing selected, and the launcher's location read from the registry into its label. Built
// with the same compiler, settings and resources (icon, manifest, version) as the program, so
// that what the program spends beyond it is the program's own.
#include <windows.h>
#include <ole2.h>

#include "res/texts.h"

namespace {

const char kRegistryKey[] = "SOFTWARE\\WOW6432Node\\Blizzard Entertainment\\Battle.net\\Capabilities";
const char kRegistryValue[] = "ApplicationIcon";
const int kLocationLabelId = 1005;

LRESULT CALLBACK labelWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    char text[1024];
    const int length = GetWindowTextA(window, text, sizeof text);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    RECT client;
    GetClientRect(window, &client);
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    DrawTextA(dc, text, length, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    SelectObject(dc, oldFont);
    EndPaint(window, &ps);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(window, &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
      return 1;
    }
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLOREDIT:
      SetTextColor(reinterpret_cast<HDC>(wParam), RGB(0, 0, 0));
      SetBkColor(reinterpret_cast<HDC>(wParam), RGB(255, 255, 255));
      return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

bool registerClass(HINSTANCE instance, const char* name, WNDPROC windowProc) {
  WNDCLASSA windowClass{};
  windowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
  windowClass.lpfnWndProc = windowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  windowClass.lpszClassName = name;
  return RegisterClassA(&windowClass) != 0;
}

HWND createControl(HWND parent, const char* className, DWORD exStyle, const char* text, DWORD style, int x, int y,
                   int width, int height, int id) {
  HWND control = CreateWindowExA(exStyle, className, text, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, x, y, width,
                                 height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
  SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), TRUE);
  return control;
}

// The launcher's location: the registry's text without its trailing ",N" and surrounding quotes,
// or the text that says it was not found.
void showLauncherLocation(HWND label) {
  char text[1024];
  DWORD size = sizeof text - 1;
  DWORD type = REG_NONE;
  bool read = false;
  HKEY key;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kRegistryKey, 0, KEY_READ, &key) == ERROR_SUCCESS) {
    read =
        RegQueryValueExA(key, kRegistryValue, nullptr, &type, reinterpret_cast<BYTE*>(text), &size) == ERROR_SUCCESS &&
        type == REG_SZ;
    RegCloseKey(key);
  }
  if (!read) {
    SetWindowTextA(label, TEXT_REGISTRY_FALLBACK);
    return;
  }
  text[size] = '\0';
  int length = lstrlenA(text);
  int end = length;
  while (end > 0 && text[end - 1] >= '0' && text[end - 1] <= '9') --end;
  if (end < length && end > 0 && text[end - 1] == ',') length = end - 1;
  text[length] = '\0';
  char* location = text;
  if (length >= 2 && text[0] == '"' && text[length - 1] == '"') {
    text[length - 1] = '\0';
    location = text + 1;
  }
  SetWindowTextA(label, location);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  OleInitialize(nullptr);
  HICON bigIcon = static_cast<HICON>(LoadImageA(instance, "DEFAULT_ICON", IMAGE_ICON, 32, 32, LR_DEFAULTCOLOR));
  HICON smallIcon = static_cast<HICON>(LoadImageA(instance, "DEFAULT_ICON", IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR));
  if (!registerClass(instance, "PelmoraMainWindow", mainWindowProc) ||
      !registerClass(instance, "PelmoraTransLabel", labelWindowProc)) {
    return 1;
  }
  HWND window = CreateWindowExA(0, "PelmoraMainWindow", TEXT_CAPTION,
                                WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN,
                                (GetSystemMetrics(SM_CXSCREEN) - 507) / 2, (GetSystemMetrics(SM_CYSCREEN) - 340) / 2,
                                507, 340, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  SendMessageA(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon));
  SendMessageA(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
  SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), TRUE);

  const DWORD button = WS_TABSTOP | BS_PUSHBUTTON | BS_CENTER | BS_VCENTER | BS_MULTILINE;
  createControl(window, "PelmoraTransLabel", WS_EX_TRANSPARENT, TEXT_HEADING, 0, 138, 16, 224, 24, 1001);
  HWND list = createControl(window, "COMBOBOX", 0, "", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_AUTOHSCROLL,
                            194, 56, 112, 160, 1002);
  SendMessageA(list, CB_SETITEMHEIGHT, 0, SendMessageA(list, CB_GETITEMHEIGHT, 0, 0) + 1);
  SendMessageA(list, CB_LIMITTEXT, 0, 0);
  SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(TEXT_REGION_CN));
  SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(TEXT_REGION_KR));
  SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(TEXT_REGION_US));
  SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(TEXT_REGION_EU));
  SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
  createControl(window, "BUTTON", 0, TEXT_RUN_BUTTON, button, 174, 96, 152, 32, 1003);
  createControl(window, "BUTTON", 0, TEXT_SHORTCUT_BUTTON, button, 174, 144, 152, 32, 1004);
  HWND label = createControl(window, "PelmoraTransLabel", WS_EX_TRANSPARENT, TEXT_LOCATION_LABEL, 0, 78, 196, 344, 24,
                             kLocationLabelId);
  createControl(window, "BUTTON", 0, TEXT_BROWSE_BUTTON, button, 174, 232, 152, 32, 1006);
  createControl(window, "PelmoraTransLabel", WS_EX_TRANSPARENT, TEXT_PLEDGE, 0, 22, 272, 456, 32, 1007);
  showLauncherLocation(label);
  ShowWindow(window, SW_SHOW);

  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  DestroyIcon(bigIcon);
  DestroyIcon(smallIcon);
  OleUninitialize();
  return 0;
}
