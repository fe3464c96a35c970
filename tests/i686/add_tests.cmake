# Read by CTest in the win32 build (see CMakeLists.txt): registers each test of the win64 build's
# end-to-end and planted-DLL drivers, run through tools/wine32-run against the shipped exe. The
# lists come from the drivers themselves, under the win64 build's wine64, and are kept until a
# driver is rebuilt. Exit status 77 of the runner means the route can't be set up: skipped.

function(pelmora_i686_tests driver prefix)
  set(exe ${PELMORA_WIN64_BUILD}/bin/${driver})
  if(NOT EXISTS ${exe})
    add_test(${prefix}${driver}_needs_the_win64_build
      sh -c "echo '${exe} is not built: tools/build win64'; exit 77")
    set_tests_properties(${prefix}${driver}_needs_the_win64_build PROPERTIES SKIP_RETURN_CODE 77)
    return()
  endif()

  set(tests_file ${PELMORA_I686_LISTS}/${driver}.tests.cmake)
  if(NOT EXISTS ${tests_file} OR ${exe} IS_NEWER_THAN ${tests_file})
    execute_process(
      COMMAND ${PELMORA_SOURCE_DIR}/tools/wine-run ${PELMORA_WIN64_BUILD}/wine ${exe} --gtest_list_tests
      OUTPUT_VARIABLE listing RESULT_VARIABLE result ERROR_QUIET TIMEOUT 120)
    if(NOT result EQUAL 0)
      add_test(${prefix}${driver}_listing sh -c "echo 'listing the tests of ${exe} failed: ${result}'; exit 1")
      return()
    endif()
    string(REPLACE "\r" "" listing "${listing}")
    string(REPLACE "\n" ";" lines "${listing}")
    set(registrations "")
    set(suite "")
    foreach(line IN LISTS lines)
      # Suites stand at the line's start and end in a full stop, their tests are indented; either
      # may carry a comment (a parameter's value). Other lines (what gtest_main says) are not tests.
      string(REGEX REPLACE "  #.*" "" line "${line}")
      if(line MATCHES "^([A-Za-z0-9_/]+)\\.$")
        set(suite ${CMAKE_MATCH_1})
      elseif(line MATCHES "^  ([A-Za-z0-9_/]+)$" AND suite AND NOT line MATCHES "^  DISABLED_")
        string(STRIP "${line}" name)
        set(test ${suite}.${name})
        string(APPEND registrations
          "add_test([==[${prefix}${test}]==] [==[${PELMORA_SOURCE_DIR}/tools/wine32-run]==] "
          "[==[${PELMORA_I686_WINE_ROOT}]==] [==[${exe}]==] [==[--gtest_filter=${test}]==])\n"
          "set_tests_properties([==[${prefix}${test}]==] PROPERTIES "
          "ENVIRONMENT [==[PELMORA_EXE_UNDER_TEST=${PELMORA_I686_EXE}]==] "
          # One display, keyboard, registry and desktop: never two at once, nor beside another test.
          "SKIP_RETURN_CODE 77 SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==] RUN_SERIAL TRUE TIMEOUT 300)\n")
      endif()
    endforeach()
    file(WRITE ${tests_file} "${registrations}")
  endif()
  include(${tests_file})
endfunction()

pelmora_i686_tests(e2e_tests.exe "e2e.")
pelmora_i686_tests(dll_planting_tests.exe "")
