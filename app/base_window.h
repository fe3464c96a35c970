#pragma once
// A window as a C++ object: one window procedure for all of the program's own window classes,
// which finds the object behind a window and hands it the window's messages.

#include <windows.h>

#include "win/unique_resource.h"

namespace pelmora::app {

// The base of MainWindow and TransLabel. The object is bound to its window from WM_NCCREATE on
// (the object's address travels as the creation parameter) and unbound at WM_NCDESTROY.
class BaseWindow {
 public:
  BaseWindow(const BaseWindow&) = delete;
  BaseWindow& operator=(const BaseWindow&) = delete;

  bool exists() const { return window_.valid(); }
  HWND handle() const { return window_.get(); }

 protected:
  BaseWindow() = default;
  // A window that outlives its object reaches it no more, and is destroyed with it. A derived class
  // that wants its own handlers to see the end destroys the window in its own destructor.
  ~BaseWindow();

  // Registers the window class on its first use in the process, then creates the window with this
  // object behind it; childId is 0 for a top-level window. False when either fails, with
  // GetLastError() telling why. Every class of ours paints its own background (no brush), takes
  // double clicks, repaints whole when resized and shows the arrow cursor.
  bool createWindow(HINSTANCE instance, const char* className, DWORD extendedStyle, const char* text, DWORD style,
                    const RECT& place, HWND parent, int childId);

  // Destroys the window, and its children with it, at once.
  void destroyWindow() { window_.reset(); }

  // Every message of the window up to WM_NCDESTROY, which the base handles. What the derived
  // class does not handle goes to DefWindowProcA.
  virtual LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;

 private:
  static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  // A window that goes without our help (closed by the user, or a child taken along by its
  // parent) is released when it reports WM_NCDESTROY.
  win::UniqueWindow window_;
};

}  // namespace pelmora::app
