#pragma once
// The boxes that the commands show to say how they went, one line each where they are shown. The
// restart question, the only box with an owner and two buttons, is written out where it is asked.

#include <string>

namespace pelmora {

class Operations;

// Something the user must act on: the error title, the exclamation icon, OK; no owner.
void showError(Operations& ops, const std::string& message);
// A command has done its work: the notice title, the information icon, OK; no owner.
void showNotice(Operations& ops, const std::string& message);

}  // namespace pelmora
