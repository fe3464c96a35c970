#pragma once
// Files and folders as the tests look at them and prepare them. Nothing here needs GoogleTest, so
// the stand-in programs can use it too.

#include <string>
#include <vector>

namespace pelmora::testkit {

bool isFile(const std::string& path);
bool isFolder(const std::string& path);
// The names of what a folder holds.
std::vector<std::string> namesIn(const std::string& folder);
// The whole content of a file; empty when it can't be read.
std::string readFile(const std::string& path);
// Creates or replaces the file with that content.
bool writeFile(const std::string& path, const std::string& content);
// Gives the folder a security descriptor by which everyone may list and read it, no more. Wine
// keeps it as the folder's mode bits, and processes run as root there, so nothing stops a write:
// what the descriptor allows is only what a check of it says.
bool letEveryoneOnlyRead(const std::string& folder);

}  // namespace pelmora::testkit
