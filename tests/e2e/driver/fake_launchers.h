#pragma once
// Stand-ins for the launcher, under its two image names.

#include <optional>
#include <string>
#include <vector>

#include "tests/support/process_job.h"
#include "win/unique_resource.h"

namespace pelmora::e2e {

inline constexpr char kLauncherImageName[] = "Battle.net Launcher.exe";
inline constexpr char kClientImageName[] = "Battle.net.exe";

// Copies the recording stand-in into the folder under that image name; yields its path. Started,
// it writes down how it was started and ends.
std::string placeRecordingLauncher(const std::string& folder, const std::string& imageName = kLauncherImageName);

struct LaunchRecord {
  std::string currentDirectory;
  unsigned long processId = 0;
  unsigned long parentProcessId = 0;   // the process it was started under
  std::vector<std::string> arguments;  // after the program's own name
};
// What the recording stand-in at that path wrote down; nothing when it has not been started.
std::optional<LaunchRecord> readLaunchRecord(const std::string& launcherPath);
// The same, waiting for it to be written.
std::optional<LaunchRecord> waitForLaunchRecord(const std::string& launcherPath);

// Waits until the recording stand-in that wrote the record has ended, and ends it if it runs on: one
// that the program started outside its job is not ended with the job.
void waitForLauncherToEnd(const LaunchRecord& record);

// Whether the process list shows a process of that exact image name.
bool isListed(const std::string& imageName);

// Launcher processes that run before the program starts: the staying stand-in, copied under an
// image name and started by the test. Whatever still runs when the test ends is ended with it.
class RunningLaunchers {
 public:
  // One more process of that image name, from that folder.
  bool start(const std::string& folder, const std::string& imageName);
  // The same, but no other process may end it.
  bool startRefusingTermination(const std::string& folder, const std::string& imageName);
  // One under a watchdog that starts it again whenever it ends.
  bool startUnderWatchdog(const std::string& folder, const std::string& imageName);
  // Whether every process the test started still runs (for one under a watchdog: the watchdog).
  bool allRunning() const;
  bool waitUntilAllEnded() const;
  // Of those that have ended; one for each.
  std::vector<unsigned long> exitCodes() const;

 private:
  // Starts the program, held in the job, and waits until the process list shows imageName.
  bool launch(const std::string& program, const std::string& arguments, const std::string& folder,
              const std::string& imageName);

  testkit::ProcessJob job_;
  std::vector<win::UniqueHandle> processes_;
};

}  // namespace pelmora::e2e
