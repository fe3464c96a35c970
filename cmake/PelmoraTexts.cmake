# pelmora_texts: the program's texts (res/texts.txt, UTF-8) as the generated header "res/texts.h"
# of code page 936 literals, for every target that links it.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(PELMORA_TEXTS_HEADER ${PROJECT_BINARY_DIR}/generated/res/texts.h)
add_custom_command(OUTPUT ${PELMORA_TEXTS_HEADER}
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/res/make_texts_header.py
          ${PROJECT_SOURCE_DIR}/res/texts.txt ${PELMORA_TEXTS_HEADER}
  DEPENDS ${PROJECT_SOURCE_DIR}/res/make_texts_header.py ${PROJECT_SOURCE_DIR}/res/texts.txt
  COMMENT "Turning the texts into code page 936"
  VERBATIM)
add_custom_target(pelmora_texts_header DEPENDS ${PELMORA_TEXTS_HEADER})

add_library(pelmora_texts INTERFACE)
target_include_directories(pelmora_texts INTERFACE ${PROJECT_BINARY_DIR}/generated)
add_dependencies(pelmora_texts pelmora_texts_header)
