#pragma once
// Works a copy of the program from outside through window messages only: as much of it as the
// planted-DLL tests need (the browse dialog, the shortcut command, closing). Every wait is bounded.

#include <memory>
#include <string>

#include "tests/support/pelmora_in_job.h"

namespace pelmora::planting {

class ProgramDriver : public testkit::PelmoraInJob {
 public:
  // Starts the exe with that current directory, as a double click would, and waits for its window.
  // Nothing when it does not show; whyNot then says why.
  static std::unique_ptr<ProgramDriver> start(const std::string& exe, const std::string& currentDirectory,
                                              std::string& whyNot);

  // Opens the browse dialog with its button and cancels it. False when the dialog never shows or
  // never goes away.
  bool browseAndCancel();
  // Picks the list's first region as a user's click does, clicks the shortcut button and answers
  // the box that follows. False when no box shows or it never goes away.
  bool makeShortcut();
  // Closes the window as its close box does and waits for the process to end; true when it ended
  // by itself.
  bool close();

 private:
  ProgramDriver() = default;
  bool answerDialog(HWND dialog, int buttonId) const;
};

}  // namespace pelmora::planting
