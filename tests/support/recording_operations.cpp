#include "tests/support/recording_operations.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace pelmora::testkit {
namespace {

std::string optionalText(const std::optional<std::string>& text) {
  return text ? "\"" + *text + "\"" : "-";
}

std::string yesNo(bool value) {
  return value ? "true" : "false";
}

char foldAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

void RecordingOperations::record(std::string line) {
  // Nothing of the handler may run once the program has ended.
  if (ended) ADD_FAILURE() << "called after endProgram: " << line;
  calls.push_back(std::move(line));
}

std::vector<std::string> RecordingOperations::callsOf(const std::string& operation) const {
  std::vector<std::string> found;
  for (const std::string& call : calls) {
    if (call.compare(0, operation.size() + 1, operation + "(") == 0) found.push_back(call);
  }
  return found;
}

std::string RecordingOperations::getLocationText() {
  record("getLocationText()");
  return location;
}

void RecordingOperations::setLocationText(const std::string& text) {
  record("setLocationText(\"" + text + "\")");
  location = text;
}

std::int32_t RecordingOperations::getSelectedRegionIndex() {
  record("getSelectedRegionIndex()");
  return selection;
}

void RecordingOperations::endProgram(std::int32_t exitCode) {
  record("endProgram(" + std::to_string(exitCode) + ")");
  ended = true;
}

std::string RecordingOperations::readRegistryText(std::int32_t rootCode, const std::string& fullPath,
                                                  const std::string& fallback) {
  record("readRegistryText(" + std::to_string(rootCode) + ", \"" + fullPath + "\", \"" + fallback + "\")");
  return registryText;
}

std::int32_t RecordingOperations::showMessage(const std::string& message, std::uint32_t style, const std::string& title,
                                              WindowHandle owner) {
  record("showMessage(\"" + message + "\")");
  messages.push_back({message, style, title, owner});
  if (style == questionStyle) {
    for (const std::string& gone : filesGoneAfterAQuestion) std::erase(existingFiles, gone);
    if (processesGoneAfterAQuestion) processes.clear();
  }
  if (answers.empty()) return 0;
  const std::int32_t answer = answers.front();
  answers.pop_front();
  return answer;
}

WindowHandle RecordingOperations::mainWindowHandle() {
  record("mainWindowHandle()");
  return mainWindow;
}

void RecordingOperations::delayMilliseconds(std::int32_t milliseconds) {
  record("delayMilliseconds(" + std::to_string(milliseconds) + ")");
}

bool RecordingOperations::matches(const FakeProcess& process, const std::string& imageName, bool caseSensitive) const {
  if (process.inAnotherSession) return false;
  if (caseSensitive) return process.imageName == imageName;
  return std::ranges::equal(process.imageName, imageName, {}, foldAscii, foldAscii);
}

bool RecordingOperations::isProcessRunning(const std::string& imageName, bool caseSensitive) {
  record("isProcessRunning(\"" + imageName + "\", " + yesNo(caseSensitive) + ")");
  return std::ranges::any_of(processes, [&](const FakeProcess& p) { return matches(p, imageName, caseSensitive); });
}

std::vector<ProcessId> RecordingOperations::findProcessIds(const std::string& imageName, bool caseSensitive) {
  record("findProcessIds(\"" + imageName + "\", " + yesNo(caseSensitive) + ")");
  std::vector<ProcessId> ids;
  for (const FakeProcess& p : processes) {
    if (matches(p, imageName, caseSensitive)) ids.push_back(p.id);
  }
  return ids;
}

void RecordingOperations::endProcesses(const std::vector<ProcessId>& processIds, std::int32_t waitMilliseconds) {
  std::string ids;
  for (const ProcessId id : processIds) ids += (ids.empty() ? "" : " ") + std::to_string(id);
  record("endProcesses([" + ids + "], " + std::to_string(waitMilliseconds) + ")");
  // Every listed process of this user's goes, but those that refuse; a watchdog starts its launcher
  // again meanwhile.
  std::erase_if(processes, [&](const FakeProcess& p) {
    return std::ranges::find(processIds, p.id) != processIds.end() && !p.inAnotherSession &&
           std::ranges::find(unkillable, p.id) == unkillable.end();
  });
  processes.insert(processes.end(), restarted.begin(), restarted.end());
  restarted.clear();
}

bool RecordingOperations::isExistingFile(const std::string& path) {
  record("isExistingFile(\"" + path + "\")");
  return std::ranges::find(existingFiles, path) != existingFiles.end();
}

std::string RecordingOperations::shortcutTarget(const std::string& path) {
  record("shortcutTarget(\"" + path + "\")");
  const auto found = shortcuts.find(path);
  return found == shortcuts.end() ? std::string() : found->second;
}

std::string RecordingOperations::specialFolderPath(std::int32_t folderCode) {
  record("specialFolderPath(" + std::to_string(folderCode) + ")");
  return folderCode == desktopFolderCode ? desktopPath : std::string();
}

bool RecordingOperations::createShortcutFile(const std::string& fileName, const std::string& targetPath,
                                             const std::optional<std::string>& description,
                                             const std::optional<std::string>& arguments,
                                             const std::optional<std::string>& workingDirectory) {
  record("createShortcutFile(\"" + fileName + "\", \"" + targetPath + "\", " + optionalText(description) + ", " +
         optionalText(arguments) + ", " + optionalText(workingDirectory) + ")");
  return shortcutSaves;
}

bool RecordingOperations::startProgram(const std::string& file, const std::string& arguments) {
  record("startProgram(\"" + file + "\", \"" + arguments + "\")");
  return launchSucceeds;
}

std::optional<std::string> RecordingOperations::browseForFile(const std::string& title,
                                                              std::optional<bool> includeFiles) {
  record("browseForFile(\"" + title + "\", " + (includeFiles ? yesNo(*includeFiles) : "-") + ")");
  return browseResult;
}

RecordingOperations readyForCommand(std::int32_t selection) {
  RecordingOperations ops;
  ops.location = kLauncherLocation;
  ops.existingFiles = {kLauncherLocation};
  ops.selection = selection;
  return ops;
}

}  // namespace pelmora::testkit
