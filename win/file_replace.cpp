#include "win/file_replace.h"

#include <optional>

#include <windows.h>

#include "win/ansi_code_page.h"
#include "win/last_backslash.h"
#include "win/unique_resource.h"

namespace pelmora::win {
namespace {

// Names are tried until one is free; a few are enough, as this process's ID is in each.
constexpr int kNameAttempts = 16;

// The path that a handle really leads to, through every link on the way; empty when not known.
std::string finalPathOf(HANDLE handle) {
  // Windows tells the room needed with the terminating zero, Wine without it: one more serves both.
  const DWORD needed = GetFinalPathNameByHandleA(handle, nullptr, 0, FILE_NAME_NORMALIZED);
  if (needed == 0 || needed == MAXDWORD) return {};
  std::string path(needed + 1, '\0');
  const DWORD length = GetFinalPathNameByHandleA(handle, path.data(), needed + 1, FILE_NAME_NORMALIZED);
  if (length == 0 || length > needed) return {};
  path.resize(length);
  return path;
}

std::string finalPathOfFolder(const std::string& folder) {
  // Backup semantics open a folder; a folder that is a link is followed, as the file's path is.
  const UniqueFileHandle handle(CreateFileA(folder.c_str(), FILE_READ_ATTRIBUTES,
                                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  return handle ? finalPathOf(handle.get()) : std::string();
}

// A file of this folder that nobody else has made: CREATE_NEW refuses a name that exists, a link
// (even one that leads nowhere) included, so the handle is to a new file of our own.
struct NewFile {
  std::string path;
  std::string name;
  UniqueFileHandle handle;
};

std::optional<NewFile> createNewFileIn(const std::string& folderPrefix) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::string name = "~pelmora-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(attempt) + ".tmp";
    std::string path = folderPrefix + name;
    UniqueFileHandle handle(
        CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (handle) return NewFile{std::move(path), std::move(name), std::move(handle)};
    if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) return std::nullopt;
  }
  return std::nullopt;
}

bool writeAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = bytes.size() > MAXDWORD ? MAXDWORD : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

// The folder of a path's last part, given with its backslash (empty for the current folder), as
// CreateFileA opens it: "C:" alone would be drive C's current folder, not its root.
std::string folderToOpen(const std::string& prefix) {
  if (prefix.empty()) return ".";
  const std::string folder = prefix.substr(0, prefix.size() - 1);
  return folder.back() == ':' ? prefix : folder;
}

// Checked on the open handle: the file is the one name of a file in the folder meant.
bool isOnlyNameInFolder(const NewFile& file, const std::string& folderPrefix) {
  BY_HANDLE_FILE_INFORMATION information{};
  if (!GetFileInformationByHandle(file.handle.get(), &information) || information.nNumberOfLinks != 1) return false;
  std::string expected = finalPathOfFolder(folderToOpen(folderPrefix));
  if (expected.empty()) return false;
  // A drive's root ends in its backslash already.
  const AnsiCodePage codePage;
  if (lastBackslash(expected, codePage) != expected.size() - 1) expected.push_back('\\');
  return finalPathOf(file.handle.get()) == expected + file.name;
}

}  // namespace

bool replaceFileAt(const std::string& path, std::string_view bytes) {
  // The new file goes beside the name, so that the rename stays within one folder.
  const std::optional<std::size_t> separator = lastBackslash(path, AnsiCodePage());
  const std::string folderPrefix = separator ? path.substr(0, *separator + 1) : std::string();

  std::optional<NewFile> file = createNewFileIn(folderPrefix);
  if (!file) return false;
  bool written = writeAll(file->handle.get(), bytes) && isOnlyNameInFolder(*file, folderPrefix);
  file->handle.reset();
  // A rename replaces the name's directory entry, whatever it is, and never what a link leads to.
  written = written && MoveFileExA(file->path.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
  if (!written) DeleteFileA(file->path.c_str());
  return written;
}

}  // namespace pelmora::win
