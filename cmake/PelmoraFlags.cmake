# Compiler and linker settings shared by every target of ours, in every build.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

if(WIN32)
  # Fully static: a runtime DLL beside an elevated exe could be planted.
  add_link_options(-static)
  add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX STRICT _WIN32_WINNT=0x0601 WINVER=0x0601)
endif()

# pelmora_defaults(target): warnings and hardening. Sources are plain UTF-8; the texts' code page
# 936 bytes come from the generated res/texts.h (cmake/PelmoraTexts.cmake).
function(pelmora_defaults target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wformat=2 -Werror=format-security
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
  if(WIN32)
    # Optimised for size: nothing here is bound by the processor, and a small exe starts sooner.
    # Each function in its own section, so that the linker drops what nobody calls.
    target_compile_options(${target} PRIVATE -Os -ffunction-sections -fdata-sections
                                             -fstack-protector-strong -D_FORTIFY_SOURCE=2)
    # The stack protector's runtime (libssp) is linked statically too.
    target_link_options(${target} PRIVATE -fstack-protector-strong -Wl,--gc-sections -Wl,--dynamicbase,--nxcompat,--tsaware)
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
      # i686 GCC unwinds with DWARF tables, so the image holds no SEH handlers.
      target_link_options(${target} PRIVATE -Wl,--no-seh,--large-address-aware)
    else()
      target_link_options(${target} PRIVATE -Wl,--high-entropy-va)
    endif()
  elseif(PELMORA_SANITIZE)
    target_compile_options(${target} PRIVATE
      -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()
