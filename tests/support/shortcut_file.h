#pragma once
// A shortcut file as the shell reads it back, and its header's fields where the shell's link object
// does not tell them.

#include <cstdint>
#include <optional>
#include <string>

namespace pelmora::testkit {

struct ShortcutFile {
  std::string target;
  std::string arguments;
  std::string description;
  std::string workingDirectory;
  // The header's own fields. Its link flags (at offset 0x14) say which strings the file holds.
  static constexpr std::uint32_t kHasName = 0x04;
  static constexpr std::uint32_t kHasWorkingDir = 0x10;
  static constexpr std::uint32_t kHasArguments = 0x20;
  static constexpr std::uint32_t kHasIconLocation = 0x40;
  std::uint32_t linkFlags = 0;
  // At offset 0x3C: Wine's shell link does not load it back (it gives SW_SHOWNORMAL whatever the
  // file holds).
  std::uint32_t storedShowCommand = 0;
};

// Loaded through the shell's own link object (IShellLinkA, IPersistFile::Load), the header read
// byte for byte. Nothing when the file can't be loaded as a link. Needs COM on the thread.
std::optional<ShortcutFile> readShortcutFile(const std::string& path);

}  // namespace pelmora::testkit
