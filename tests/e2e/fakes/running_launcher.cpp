// Stands in for a launcher that is already running: it stays until someone ends it. Started with
// "--refuse-termination", it keeps every other process from ending it, as a process running under
// another account or with a protective security descriptor does: its own handle and its job can
// still end it.

#include <cstring>

#include <windows.h>
#include <aclapi.h>

namespace {

// The process's access list: everyone may do everything but end it.
bool refuseTermination() {
  SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
  PSID everyone = nullptr;
  if (!AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone)) return false;
  EXPLICIT_ACCESSA rules[2]{};
  rules[0].grfAccessPermissions = PROCESS_TERMINATE;
  rules[0].grfAccessMode = DENY_ACCESS;
  rules[1].grfAccessPermissions = PROCESS_ALL_ACCESS;
  rules[1].grfAccessMode = GRANT_ACCESS;
  for (EXPLICIT_ACCESSA& rule : rules) {
    rule.Trustee.TrusteeForm = TRUSTEE_IS_SID;
    rule.Trustee.TrusteeType = TRUSTEE_IS_WELL_KNOWN_GROUP;
    rule.Trustee.ptstrName = static_cast<LPSTR>(everyone);
  }
  PACL list = nullptr;
  bool applied = SetEntriesInAclA(2, rules, nullptr, &list) == ERROR_SUCCESS &&
                 SetSecurityInfo(GetCurrentProcess(), SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                 list, nullptr) == ERROR_SUCCESS;
  LocalFree(list);
  FreeSid(everyone);
  return applied;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  if (__argc > 1 && std::strcmp(__argv[1], "--refuse-termination") == 0 && !refuseTermination()) return 1;
  Sleep(INFINITE);
  return 0;
}
