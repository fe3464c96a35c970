# What the planted-DLL test puts beside the program, built for each build's machine: the win32
# build (tests/i686) has them too, for the run against the shipped exe.

# The planted DLL: it writes down who loaded it. Built plainly, without our hardening: the stack
# protector's runtime would seed its guard from the crypto provider while that provider is loading
# this very DLL (as bcrypt.dll), and the loader would wait on itself for ever.
add_library(planted_dll SHARED ${CMAKE_CURRENT_LIST_DIR}/planted_dll.cpp)
set_target_properties(planted_dll PROPERTIES PREFIX "")

# The control: Pelmora without its restriction of where DLLs load from.
add_executable(unprotected_pelmora WIN32 ${CMAKE_CURRENT_LIST_DIR}/unprotected_pelmora.cpp)
target_link_libraries(unprotected_pelmora PRIVATE pelmora_app pelmora_resources)
pelmora_defaults(unprotected_pelmora)
