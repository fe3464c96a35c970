#include "win/shortcut_file_name.h"

#include "core/shell_link_name.h"

namespace pelmora::win {

std::string completeShortcutFileName(std::string_view fileName) {
  std::string completed(fileName);
  if (!namesShellLink(fileName)) completed.append(".lnk");
  return completed;
}

}  // namespace pelmora::win
