/* Preloaded into every 32-bit Wine process of the 32-bit route. qemu-i386 (user mode) delivers a
 * guest's fault signal with the trap number of its signal frame left at -1, and Wine decides what a
 * fault was by that number alone: every access violation would become an illegal instruction, and
 * code that expects to catch one (IsBadReadPtr inside Wine's own DLLs, a stack growing into its
 * guard page) would end the process. This wraps Wine's fault handlers and fills in the number the
 * processor would have given, from the signal and its code, before Wine reads the frame. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stddef.h>
#include <ucontext.h>

enum {
  kUnknownTrap = -1,
  kDivide = 0,
  kTrace = 1,
  kBreakpoint = 3,
  kInvalidOpcode = 6,
  kProtectionFault = 13,
  kPageFault = 14
};

typedef void (*Handler)(int, siginfo_t *, void *);
typedef int (*SigactionFunction)(int, const struct sigaction *, struct sigaction *);

static Handler wineHandlers[NSIG];

static int isFaultSignal(int sig) {
  return sig == SIGSEGV || sig == SIGBUS || sig == SIGILL || sig == SIGFPE || sig == SIGTRAP;
}

static int trapNumberOf(int sig, const siginfo_t *info) {
  switch (sig) {
    case SIGSEGV:
      /* The kernel (and qemu) give SI_KERNEL for a general protection fault. */
      return info->si_code == SI_KERNEL ? kProtectionFault : kPageFault;
    case SIGBUS:
      return kProtectionFault;
    case SIGILL:
      return kInvalidOpcode;
    case SIGFPE:
      return info->si_code == FPE_INTDIV ? kDivide : kUnknownTrap; /* -1: Wine reads the FPU */
    case SIGTRAP:
      return info->si_code == TRAP_TRACE ? kTrace : kBreakpoint;
    default:
      return kUnknownTrap;
  }
}

static void fillInTrapNumber(int sig, siginfo_t *info, void *context) {
  greg_t *trap = &((ucontext_t *)context)->uc_mcontext.gregs[REG_TRAPNO];
  if (*trap == kUnknownTrap) *trap = trapNumberOf(sig, info);
  wineHandlers[sig](sig, info, context);
}

int sigaction(int sig, const struct sigaction *action, struct sigaction *old) {
  static SigactionFunction next;
  if (!next) next = (SigactionFunction)dlsym(RTLD_NEXT, "sigaction");
  if (sig <= 0 || sig >= NSIG || !isFaultSignal(sig)) return next(sig, action, old);

  const Handler previous = wineHandlers[sig];
  struct sigaction wrapped;
  if (action && (action->sa_flags & SA_SIGINFO)) {
    wrapped = *action;
    wrapped.sa_sigaction = fillInTrapNumber;
    wineHandlers[sig] = action->sa_sigaction;
    action = &wrapped;
  }
  const int result = next(sig, action, old);
  /* Whoever asks sees the handler it installed, not the wrapper. */
  if (result == 0 && old && (old->sa_flags & SA_SIGINFO) && old->sa_sigaction == fillInTrapNumber) {
    old->sa_sigaction = previous;
  }
  return result;
}
