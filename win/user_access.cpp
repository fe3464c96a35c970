#include "win/user_access.h"

#include <vector>

#include "win/unique_resource.h"

namespace pelmora::win {

UserAccess userAccessToAddFile(HANDLE folder) {
  UniqueHandle ownToken;
  TOKEN_ELEVATION_TYPE elevation{};
  DWORD size = 0;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, ownToken.put()) ||
      !GetTokenInformation(ownToken.get(), TokenElevationType, &elevation, sizeof elevation, &size)) {
    return UserAccess::unknown;
  }
  // Not elevated, or UAC gives this user one token only (UAC off, the built-in Administrator):
  // this process runs with the user's own rights, and writes nowhere the user could not.
  if (elevation != TokenElevationTypeFull) return UserAccess::allowed;
  // The other half of the split token, which the user's unelevated programs run with; given as an
  // identification token, which is what AccessCheck takes.
  TOKEN_LINKED_TOKEN linked{};
  if (!GetTokenInformation(ownToken.get(), TokenLinkedToken, &linked, sizeof linked, &size)) {
    return UserAccess::unknown;
  }
  const UniqueHandle userToken(linked.LinkedToken);

  // The label too: a folder marked for a higher integrity than the user's refuses their writes.
  const SECURITY_INFORMATION parts =
      OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION | LABEL_SECURITY_INFORMATION;
  DWORD needed = 0;
  GetKernelObjectSecurity(folder, parts, nullptr, 0, &needed);
  if (needed == 0) return UserAccess::unknown;
  std::vector<char> descriptor(needed);
  if (!GetKernelObjectSecurity(folder, parts, descriptor.data(), needed, &needed)) return UserAccess::unknown;

  GENERIC_MAPPING mapping{FILE_GENERIC_READ, FILE_GENERIC_WRITE, FILE_GENERIC_EXECUTE, FILE_ALL_ACCESS};
  // Room for the privileges that granted the access: adding a file takes none.
  PRIVILEGE_SET privileges{};
  DWORD privilegesSize = sizeof privileges;
  DWORD granted = 0;
  BOOL allowed = FALSE;
  if (!AccessCheck(descriptor.data(), userToken.get(), FILE_ADD_FILE, &mapping, &privileges, &privilegesSize, &granted,
                   &allowed)) {
    return UserAccess::unknown;
  }
  return allowed ? UserAccess::allowed : UserAccess::refused;
}

}  // namespace pelmora::win
