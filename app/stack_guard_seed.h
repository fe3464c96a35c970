#pragma once

namespace pelmora::app {

// Seeds the stack protector's guard from the system's random numbers, unless that fails; the
// protector's runtime then keeps it. Called by the exe's first code (system_dll_search.cpp), before
// any function that the guard protects has run.
void seedStackGuard();

}  // namespace pelmora::app
