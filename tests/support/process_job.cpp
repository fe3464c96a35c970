#include "tests/support/process_job.h"

#include <optional>
#include <utility>

#include "tests/support/polling.h"

namespace pelmora::testkit {
namespace {

// What the processes end with when the test ends them.
constexpr UINT kEndedByTheTest = 0xE2E;

// Rarely (once in this project's runs, a stand-in's start 13 ms into a test) Wine refuses a start
// with ERROR_INTERNAL_ERROR, an error of its own rather than of the program started. Such a start
// is asked for again, a few times, before it counts as the test's failure; any other error counts
// at once.
constexpr int kStartAttempts = 3;

bool createSuspended(const std::string& program, std::string& commandLine, const std::string& currentDirectory,
                     PROCESS_INFORMATION& created) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  for (int attempt = 1;; ++attempt) {
    if (CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                       currentDirectory.c_str(), &startup, &created)) {
      return true;
    }
    if (GetLastError() != ERROR_INTERNAL_ERROR || attempt == kStartAttempts) return false;
    Sleep(50);
  }
}

std::optional<JOBOBJECT_BASIC_ACCOUNTING_INFORMATION> accountingOf(HANDLE job) {
  JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting{};
  if (!QueryInformationJobObject(job, JobObjectBasicAccountingInformation, &accounting, sizeof accounting, nullptr)) {
    return std::nullopt;
  }
  return accounting;
}

}  // namespace

ProcessJob::ProcessJob() : job_(CreateJobObjectA(nullptr, nullptr)) {
  // Should the test itself end early, its processes end when the job's last handle closes.
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  if (!job_ || !SetInformationJobObject(job_.get(), JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
    whyNoJob_ = GetLastError();
    job_.reset();
  }
}

ProcessJob::~ProcessJob() {
  if (!job_) return;
  TerminateJobObject(job_.get(), kEndedByTheTest);
  waitUntil([&] {
    const auto accounting = accountingOf(job_.get());
    return !accounting || accounting->ActiveProcesses == 0;
  });
}

StartedProcess ProcessJob::start(const std::string& program, const std::string& arguments,
                                 const std::string& currentDirectory, std::string& whyNot) {
  const auto failed = [&](const std::string& step, DWORD error) {
    whyNot = step + " failed: error " + std::to_string(error);
    return StartedProcess{};
  };
  if (!job_) return failed("making the job", whyNoJob_);
  // Wine starts its desktop process along with the first window of a session; started by one of
  // ours, it would join the job, be counted among its processes and die with it.
  GetDesktopWindow();

  std::string commandLine = "\"" + program + "\"" + (arguments.empty() ? "" : " " + arguments);
  PROCESS_INFORMATION created{};
  // Suspended until it is in the job, so that nothing it starts escapes the count.
  if (!createSuspended(program, commandLine, currentDirectory, created)) {
    return failed("CreateProcessA of " + program, GetLastError());
  }
  win::UniqueHandle process(created.hProcess);
  const win::UniqueHandle thread(created.hThread);
  if (!AssignProcessToJobObject(job_.get(), process.get())) {
    const DWORD error = GetLastError();
    TerminateProcess(process.get(), kEndedByTheTest);
    return failed("AssignProcessToJobObject", error);
  }
  if (ResumeThread(thread.get()) == static_cast<DWORD>(-1)) return failed("ResumeThread", GetLastError());
  return StartedProcess{std::move(process), created.dwThreadId};
}

unsigned ProcessJob::processesStarted() const {
  const auto accounting = job_ ? accountingOf(job_.get()) : std::nullopt;
  return accounting ? accounting->TotalProcesses : 0;
}

}  // namespace pelmora::testkit
