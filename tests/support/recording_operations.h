#pragma once
// A stand-in for the window and Windows: it answers from a script and writes down every call,
// one line each, so a test can assert the texts and the order that matter.

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/operations.h"
#include "tests/support/expected_texts.h"

namespace pelmora::testkit {

struct FakeProcess {
  std::string imageName;
  ProcessId id;
  // Another Windows user's: the process services neither count, find nor end it.
  bool inAnotherSession = false;
};

struct ShownMessage {
  std::string text;
  std::uint32_t style;
  std::string title;
  WindowHandle owner;
};

class RecordingOperations final : public Operations {
 public:
  // The script.
  std::string registryText;                            // what readRegistryText yields
  std::string location = texts::kLocationPlaceholder;  // the label's text before the first handler
  std::int32_t selection = -1;                         // the region list's selection
  std::vector<FakeProcess> processes;                  // the process list, in snapshot order
  std::vector<ProcessId> unkillable;                   // these survive their end
  std::vector<FakeProcess> restarted;                  // appear while the ended ones are waited for (a watchdog)
  std::vector<std::string> existingFiles;              // the paths that name files
  std::map<std::string, std::string> shortcuts;        // shell link files, and what each leads to
  std::vector<std::string> filesGoneAfterAQuestion;    // taken away while a question waits
  bool processesGoneAfterAQuestion = false;            // every process ends while a question waits
  std::deque<std::int32_t> answers;                    // showMessage answers, in turn; 0 (OK) when none left
  std::string desktopPath = "C:\\users\\li\\Desktop\\";
  bool shortcutSaves = true;
  bool launchSucceeds = true;
  std::optional<std::string> browseResult;  // nothing: cancelled
  WindowHandle mainWindow{0x1234};

  // What happened.
  std::vector<std::string> calls;  // "operation(arguments)", in order
  std::vector<ShownMessage> messages;
  bool ended = false;

  std::string getLocationText() override;
  void setLocationText(const std::string& text) override;
  std::int32_t getSelectedRegionIndex() override;
  void endProgram(std::int32_t exitCode) override;
  std::string readRegistryText(std::int32_t rootCode, const std::string& fullPath,
                               const std::string& fallback) override;
  std::int32_t showMessage(const std::string& message, std::uint32_t style, const std::string& title,
                           WindowHandle owner) override;
  WindowHandle mainWindowHandle() override;
  void delayMilliseconds(std::int32_t milliseconds) override;
  bool isProcessRunning(const std::string& imageName, bool caseSensitive) override;
  std::vector<ProcessId> findProcessIds(const std::string& imageName, bool caseSensitive) override;
  void endProcesses(const std::vector<ProcessId>& processIds, std::int32_t waitMilliseconds) override;
  bool isExistingFile(const std::string& path) override;
  std::string shortcutTarget(const std::string& path) override;
  std::string specialFolderPath(std::int32_t folderCode) override;
  bool createShortcutFile(const std::string& fileName, const std::string& targetPath,
                          const std::optional<std::string>& description, const std::optional<std::string>& arguments,
                          const std::optional<std::string>& workingDirectory) override;
  bool startProgram(const std::string& file, const std::string& arguments) override;
  std::optional<std::string> browseForFile(const std::string& title, std::optional<bool> includeFiles) override;

  // The calls whose line starts with this operation name.
  std::vector<std::string> callsOf(const std::string& operation) const;

 private:
  void record(std::string line);
  bool matches(const FakeProcess& process, const std::string& imageName, bool caseSensitive) const;
};

// Where the label says the launcher is, in the script of a command that goes ahead.
inline const std::string kLauncherLocation = "C:\\B\\Battle.net Launcher.exe";
// The script of a command that goes ahead: the label names the launcher's file, which exists, and
// that region is selected.
RecordingOperations readyForCommand(std::int32_t selection);

}  // namespace pelmora::testkit
