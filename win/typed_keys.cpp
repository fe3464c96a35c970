#include "win/typed_keys.h"

#include <windows.h>

namespace pelmora::win {

void discardTypedKeys() {
  MSG message;
  while (PeekMessageA(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
  }
}

}  // namespace pelmora::win
