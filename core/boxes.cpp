#include "core/boxes.h"

#include "core/operations.h"
#include "res/texts.h"

namespace pelmora {

void showError(Operations& ops, const std::string& message) {
  ops.showMessage(message, errorStyle, TEXT_ERROR_TITLE, WindowHandle{});
}

void showNotice(Operations& ops, const std::string& message) {
  ops.showMessage(message, noticeStyle, TEXT_NOTICE_TITLE, WindowHandle{});
}

}  // namespace pelmora
