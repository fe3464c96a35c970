#include "tests/e2e/driver/fake_launchers.h"

#include <sstream>
#include <utility>

#include <gtest/gtest.h>

#include <windows.h>
#include <tlhelp32.h>

#include "tests/support/built_programs.h"
#include "tests/support/parent_process.h"
#include "tests/support/polling.h"

namespace pelmora::e2e {
namespace {

using testkit::builtProgram;
using testkit::waitFor;
using testkit::waitUntil;

std::optional<std::string> fileContent(const std::string& path) {
  const win::UniqueFileHandle file(
      CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return std::nullopt;
  std::string content;
  char chunk[4096];
  DWORD read = 0;
  while (ReadFile(file.get(), chunk, sizeof chunk, &read, nullptr) && read > 0) content.append(chunk, read);
  return content;
}

std::string placeCopy(const std::string& builtFile, const std::string& folder, const std::string& imageName) {
  const std::string path = folder + "\\" + imageName;
  CopyFileA(builtProgram(builtFile).c_str(), path.c_str(), TRUE);
  return path;
}

}  // namespace

// A process that has just been created may still be listed without its image name.
bool isListed(const std::string& imageName) {
  const win::UniqueFileHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = snapshot && Process32First(snapshot.get(), &entry); more;
       more = Process32Next(snapshot.get(), &entry)) {
    if (imageName == entry.szExeFile) return true;
  }
  return false;
}

std::string placeRecordingLauncher(const std::string& folder, const std::string& imageName) {
  return placeCopy("e2e_recording_launcher.exe", folder, imageName);
}

std::optional<LaunchRecord> readLaunchRecord(const std::string& launcherPath) {
  const auto content = fileContent(launcherPath + ".record");
  if (!content) return std::nullopt;
  LaunchRecord record;
  std::size_t start = 0;
  int lineNumber = 0;
  for (std::size_t end; (end = content->find('\n', start)) != std::string::npos; start = end + 1, ++lineNumber) {
    std::string line = content->substr(start, end - start);
    if (lineNumber == 0) {
      record.currentDirectory = std::move(line);
    } else if (lineNumber == 1) {
      std::istringstream(line) >> record.processId >> record.parentProcessId;
    } else {
      record.arguments.push_back(std::move(line));
    }
  }
  return record;
}

std::optional<LaunchRecord> waitForLaunchRecord(const std::string& launcherPath) {
  return waitFor([&] { return readLaunchRecord(launcherPath); });
}

void waitForLauncherToEnd(const LaunchRecord& record) {
  const win::UniqueHandle process(OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, record.processId));
  // Gone, or its ID given to another process since (held open, the ID can't change hands again).
  if (!process || testkit::parentProcessIdOf(record.processId) != record.parentProcessId) return;
  if (WaitForSingleObject(process.get(), testkit::kPatienceMilliseconds) == WAIT_TIMEOUT) {
    ADD_FAILURE() << "the launcher ran on after writing its record";
    TerminateProcess(process.get(), 1);
  }
}

bool RunningLaunchers::start(const std::string& folder, const std::string& imageName) {
  return launch(placeCopy("e2e_running_launcher.exe", folder, imageName), "", folder, imageName);
}

bool RunningLaunchers::startRefusingTermination(const std::string& folder, const std::string& imageName) {
  return launch(placeCopy("e2e_running_launcher.exe", folder, imageName), "--refuse-termination", folder, imageName);
}

bool RunningLaunchers::startUnderWatchdog(const std::string& folder, const std::string& imageName) {
  const std::string launcher = placeCopy("e2e_running_launcher.exe", folder, imageName);
  const std::string watchdog = placeCopy("e2e_launcher_watchdog.exe", folder, "watchdog.exe");
  return launch(watchdog, "\"" + launcher + "\"", folder, imageName);
}

bool RunningLaunchers::launch(const std::string& program, const std::string& arguments, const std::string& folder,
                              const std::string& imageName) {
  std::string whyNot;
  testkit::StartedProcess started = job_.start(program, arguments, folder, whyNot);
  if (!started.process) {
    ADD_FAILURE() << "can't start " << program << ": " << whyNot;
    return false;
  }
  processes_.push_back(std::move(started.process));
  // The program must find it from its first look at the process list.
  return waitUntil([&] { return isListed(imageName); });
}

bool RunningLaunchers::allRunning() const {
  for (const auto& process : processes_) {
    if (WaitForSingleObject(process.get(), 0) != WAIT_TIMEOUT) return false;
  }
  return true;
}

bool RunningLaunchers::waitUntilAllEnded() const {
  return waitUntil([&] {
    for (const auto& process : processes_) {
      if (WaitForSingleObject(process.get(), 0) != WAIT_OBJECT_0) return false;
    }
    return true;
  });
}

std::vector<unsigned long> RunningLaunchers::exitCodes() const {
  std::vector<unsigned long> codes;
  for (const auto& process : processes_) {
    DWORD code = 0;
    if (WaitForSingleObject(process.get(), 0) == WAIT_OBJECT_0 && GetExitCodeProcess(process.get(), &code)) {
      codes.push_back(code);
    }
  }
  return codes;
}

}  // namespace pelmora::e2e
