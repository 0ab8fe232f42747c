# Shared build rules: warnings as the project keeps them, and one way to declare tests.

function(suite_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wno-missing-field-initializers)
endfunction()

# suite_test(NAME SOURCES a.cpp ... LIBS x y)
# A QtTest executable in build/tests, run headless by ctest.
function(suite_test name)
  if(SUITE_SANITIZE)
    return()   # the sanitizer tree runs the soak only
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  suite_warnings(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8" TIMEOUT 300)
endfunction()

# suite_tool(NAME SOURCES ... LIBS ...): helper executables (snapshot, benchmarks) in build/tools.
function(suite_tool name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS})
  suite_warnings(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
endfunction()

# suite_snapshot_scenes(SOURCES ... LIBS ...): a program's scenes for the snapshot command.
function(suite_snapshot_scenes)
  cmake_parse_arguments(S "" "" "SOURCES;LIBS" ${ARGN})
  foreach(source IN LISTS S_SOURCES)
    get_filename_component(absolute ${source} ABSOLUTE)
    set_property(GLOBAL APPEND PROPERTY SUITE_SNAPSHOT_SOURCES ${absolute})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY SUITE_SNAPSHOT_LIBS ${S_LIBS})
endfunction()

# suite_soak(NAME <deliverable> LIBS <libraries> TOPIC <header> <setup function>)
# suite_soak(NAME <deliverable> LIBS <libraries> SOURCES <entry files>)
# Joins a program to the soak (soak/). A topic program of the shell names the header and the
# function that give its ProgramSetup; any other program brings an entry file that registers
# a soak::Entry.
function(suite_soak)
  cmake_parse_arguments(S "" "NAME" "LIBS;TOPIC;SOURCES" ${ARGN})
  set(sources)
  foreach(source IN LISTS S_SOURCES)
    get_filename_component(absolute ${source} ABSOLUTE)
    list(APPEND sources ${absolute})
  endforeach()
  if(S_TOPIC)
    list(GET S_TOPIC 0 header)
    list(GET S_TOPIC 1 setup)
    # By its full path: several programs have a header of the same name.
    get_filename_component(header ${header} ABSOLUTE)
    set(entry ${CMAKE_BINARY_DIR}/soak_entries/${S_NAME}.cpp)
    file(CONFIGURE OUTPUT ${entry} CONTENT
"// Made by suite_soak() in cmake/Suite.cmake.
#include \"soak_entry.h\"
#include \"${header}\"
#include \"program.h\"

namespace {
const soak::RegisterTopic entry(QStringLiteral(\"${S_NAME}\"), [] { return ${setup}(); });
}
")
    list(APPEND sources ${entry})
  endif()
  set_property(GLOBAL APPEND PROPERTY SUITE_SOAK_SOURCES ${sources})
  set_property(GLOBAL APPEND PROPERTY SUITE_SOAK_LIBS ${S_LIBS})
  set_property(GLOBAL APPEND PROPERTY SUITE_SOAK_PROGRAMS ${S_NAME})
endfunction()

# suite_program_entry(SOURCES ... LIBS ...): registers a topic program with the tests that start
# every program as its main does (sessions/).
function(suite_program_entry)
  cmake_parse_arguments(S "" "" "SOURCES;LIBS" ${ARGN})
  foreach(source IN LISTS S_SOURCES)
    get_filename_component(absolute ${source} ABSOLUTE)
    set_property(GLOBAL APPEND PROPERTY SUITE_PROGRAM_ENTRY_SOURCES ${absolute})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY SUITE_PROGRAM_ENTRY_LIBS ${S_LIBS})
endfunction()
