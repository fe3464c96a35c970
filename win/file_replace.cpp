#include "win/file_replace.h"

#include <cstring>
#include <optional>
#include <vector>

#include <objbase.h>
#include <winternl.h>

#include "win/ansi_code_page.h"
#include "win/last_backslash.h"
#include "win/unique_resource.h"

// The folder is opened once and everything after goes through handles: the new file is made in it,
// renamed within it and, on failure, removed, each by its handle and never by a name that would be
// looked up again. The desktop's location is the user's to change, and on Windows any program of
// the user can make a folder on the way a link elsewhere (into the object manager's namespace,
// without any privilege): a name looked up twice can lead to two places, and this elevated
// program would move or delete a file there that it never made. The file-name calls of kernel32
// take no folder handle, and SetFileInformationByHandle's rename fails under Wine (error 87): the
// native calls of ntdll, loaded into every process before anything else, do both.

namespace pelmora::win {
namespace {

bool succeeded(NTSTATUS status) {
  return status >= 0;
}

// A name that nobody can guess and so put there first: a random GUID's 32 hexadecimal digits.
std::optional<std::wstring> unguessableName() {
  GUID guid{};
  if (FAILED(CoCreateGuid(&guid))) return std::nullopt;
  unsigned char bytes[sizeof guid];
  std::memcpy(bytes, &guid, sizeof guid);
  std::string name = "~pelmora-";
  for (const unsigned char byte : bytes) {
    name += "0123456789abcdef"[byte >> 4];
    name += "0123456789abcdef"[byte & 0xF];
  }
  return wideFromAnsi(name + ".tmp");
}

// The folder of a path's last part, given with its backslash (empty for the current folder), as
// CreateFileA opens it: "C:" alone would be drive C's current folder, not its root.
std::string folderToOpen(const std::string& prefix) {
  if (prefix.empty()) return ".";
  const std::string folder = prefix.substr(0, prefix.size() - 1);
  return folder.back() == ':' ? prefix : folder;
}

UniqueFileHandle openFolder(const std::string& folder) {
  // Backup semantics open a folder; a folder that is a link is followed, to the folder the user
  // chose. Shared in every way, so that the user's programs go on as before.
  return UniqueFileHandle(CreateFileA(folder.c_str(), READ_CONTROL | FILE_TRAVERSE | SYNCHRONIZE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

// A new file of the open folder, which nobody else can open while the handle lives, open for its
// own rename and removal. FILE_CREATE refuses a name that exists, a link (even one that leads
// nowhere) included. Hidden and temporary until it takes its name, so that one left behind by a
// save cut short stays out of the user's sight.
UniqueFileHandle createNewFileIn(HANDLE folder, const std::wstring& name) {
  UNICODE_STRING objectName{};
  objectName.Length = static_cast<USHORT>(name.size() * sizeof(wchar_t));
  objectName.MaximumLength = objectName.Length;
  objectName.Buffer = const_cast<wchar_t*>(name.c_str());
  OBJECT_ATTRIBUTES attributes{};
  InitializeObjectAttributes(&attributes, &objectName, OBJ_CASE_INSENSITIVE, folder, nullptr);
  IO_STATUS_BLOCK status{};
  HANDLE file = nullptr;
  if (!succeeded(NtCreateFile(&file, DELETE | FILE_GENERIC_WRITE, &attributes, &status, nullptr,
                              FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY, 0, FILE_CREATE,
                              FILE_NON_DIRECTORY_FILE | FILE_SYNCHRONOUS_IO_NONALERT | FILE_OPEN_REPARSE_POINT, nullptr,
                              0))) {
    return {};
  }
  return UniqueFileHandle(file);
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

// Shown as any new file is, once it is about to take its name.
bool unhide(HANDLE file) {
  FILE_BASIC_INFORMATION basic{};  // times left at zero: unchanged
  basic.FileAttributes = FILE_ATTRIBUTE_ARCHIVE;
  IO_STATUS_BLOCK status{};
  return succeeded(NtSetInformationFile(file, &status, &basic, sizeof basic, FileBasicInformation));
}

// Replaces the name's entry in the folder, whatever it is, and never what a link there leads to.
bool renameWithinFolder(HANDLE file, HANDLE folder, const std::wstring& name) {
  const std::size_t nameBytes = name.size() * sizeof(wchar_t);
  std::vector<unsigned char> buffer(sizeof(FILE_RENAME_INFORMATION) + nameBytes);
  auto* rename = reinterpret_cast<FILE_RENAME_INFORMATION*>(buffer.data());
  rename->ReplaceIfExists = TRUE;
  rename->RootDirectory = folder;
  rename->FileNameLength = static_cast<ULONG>(nameBytes);
  std::memcpy(rename->FileName, name.data(), nameBytes);
  IO_STATUS_BLOCK status{};
  return succeeded(
      NtSetInformationFile(file, &status, rename, static_cast<ULONG>(buffer.size()), FileRenameInformation));
}

void removeOnClose(HANDLE file) {
  FILE_DISPOSITION_INFORMATION disposition{TRUE};
  IO_STATUS_BLOCK status{};
  NtSetInformationFile(file, &status, &disposition, sizeof disposition, FileDispositionInformation);
}

}  // namespace

UserAccess ReplaceSteps::userAccessToAddFile(HANDLE folder) const {
  return win::userAccessToAddFile(folder);
}

void ReplaceSteps::reached(Moment /*moment*/) const {
}

bool replaceFileAt(const std::string& path, std::string_view bytes, const ReplaceSteps& steps) {
  const std::optional<std::size_t> separator = lastBackslash(path, AnsiCodePage());
  const std::string folderPrefix = separator ? path.substr(0, *separator + 1) : std::string();
  const std::optional<std::wstring> name = wideFromAnsi(path.substr(folderPrefix.size()));
  const std::optional<std::wstring> temporaryName = unguessableName();
  // A name the native calls can't be given, or no random one to hide the new file under: nothing
  // is made.
  if (!name || !temporaryName) return false;

  // A folder that is gone, or that is no folder, gets nothing.
  const UniqueFileHandle folder = openFolder(folderToOpen(folderPrefix));
  if (!folder) return false;
  steps.reached(ReplaceSteps::Moment::folderOpened);
  // This program runs elevated, but the folder comes from the user's side (the desktop's location
  // is theirs to change): it gets a file only where the user could have put one themselves, not
  // in a system folder or a folder whose files every user runs (the all-users start-up folder).
  if (steps.userAccessToAddFile(folder.get()) != UserAccess::allowed) return false;

  // Refused when something is at the new name already: nothing of anybody else's is written into.
  const UniqueFileHandle file = createNewFileIn(folder.get(), *temporaryName);
  if (!file) return false;
  // A file cut short, or left hidden, must not take the name.
  bool placed = writeAll(file.get(), bytes) && unhide(file.get());
  if (placed) {
    steps.reached(ReplaceSteps::Moment::beforeRename);
    placed = renameWithinFolder(file.get(), folder.get(), *name);
  }
  // Whatever failed, the new file goes, by its handle: the name holds what it held.
  if (!placed) {
    steps.reached(ReplaceSteps::Moment::beforeCleanUp);
    removeOnClose(file.get());
  }
  return placed;
}

}  // namespace pelmora::win
