#include "app/base_window.h"

namespace pelmora::app {
namespace {

bool registerClassOnce(HINSTANCE instance, const char* className, WNDPROC windowProc) {
  WNDCLASSEXA existing{};
  existing.cbSize = sizeof existing;
  if (GetClassInfoExA(instance, className, &existing)) return true;

  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
  windowClass.lpfnWndProc = windowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  windowClass.lpszClassName = className;
  return RegisterClassExA(&windowClass) != 0;
}

}  // namespace

BaseWindow::~BaseWindow() {
  // The derived part is gone already: no message may reach handleMessage any more.
  if (exists()) SetWindowLongPtrA(handle(), GWLP_USERDATA, 0);
}

bool BaseWindow::createWindow(HINSTANCE instance, const char* className, DWORD extendedStyle, const char* text,
                              DWORD style, const RECT& place, HWND parent, int childId) {
  if (!registerClassOnce(instance, className, &BaseWindow::windowProc)) return false;
  return CreateWindowExA(extendedStyle, className, text, style, place.left, place.top, place.right - place.left,
                         place.bottom - place.top, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(childId)),
                         instance, this) != nullptr;
}

LRESULT CALLBACK BaseWindow::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* created = static_cast<BaseWindow*>(reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams);
    created->window_.reset(hwnd);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
  }
  auto* window = reinterpret_cast<BaseWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (!window) return DefWindowProcA(hwnd, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    // Destroyed, by us or without us: nothing is left to own.
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    window->window_.release();
    return DefWindowProcA(hwnd, message, wParam, lParam);
  }
  return window->handleMessage(message, wParam, lParam);
}

}  // namespace pelmora::app
