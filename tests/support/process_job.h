#pragma once
// Processes that a test starts, held in a job: whatever they start in turn joins them, the job
// counts them, and none outlives the test.

#include <string>

#include <windows.h>

#include "win/unique_resource.h"

namespace pelmora::testkit {

struct StartedProcess {
  win::UniqueHandle process;  // none when it did not start
  DWORD threadId = 0;         // of its first thread
};

class ProcessJob {
 public:
  ProcessJob();
  // Ends every process of the job and waits until they are gone: only then can their files go.
  ~ProcessJob();
  ProcessJob(const ProcessJob&) = delete;
  ProcessJob& operator=(const ProcessJob&) = delete;

  // Starts the program as the shell does for a double click (its own path, quoted, then the
  // arguments, as the command line) from that current directory, inside the job before it runs
  // its first instruction. When it could not start, whyNot says which step failed, with its error
  // code.
  StartedProcess start(const std::string& program, const std::string& arguments, const std::string& currentDirectory,
                       std::string& whyNot);
  // How many processes have been in the job, ended ones included.
  unsigned processesStarted() const;

 private:
  win::UniqueHandle job_;
  DWORD whyNoJob_ = ERROR_SUCCESS;
};

}  // namespace pelmora::testkit
