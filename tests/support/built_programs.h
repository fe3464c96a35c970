#pragma once
// Where the tests find the programs of the build: all of them stand in one folder, beside the test
// program itself; a run may name the exe of another build to work instead (the shipped 32-bit exe).

#include <string>

namespace pelmora::testkit {

// The path of the exe of this process.
std::string ownExePath();
// The path of a file built beside the test program: a helper, a stand-in, a DLL.
std::string builtProgram(const std::string& fileName);

// A file of the build under test: beside the test program, or, when the run names another build's
// exe in PELMORA_EXE_UNDER_TEST (a Unix path), beside that exe.
std::string programUnderTest(const std::string& fileName);

// The program under test, Pelmora.exe, and its folder.
std::string pelmoraExePath();
std::string pelmoraFolder();

}  // namespace pelmora::testkit
