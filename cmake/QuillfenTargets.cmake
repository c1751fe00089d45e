# Helpers shared by every folder: one static library per folder, the same warnings everywhere.

function(quillfen_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()

# quillfen_library(<name> DIR <folder> [DEPS <targets...>])
# Builds every .cpp of <folder> and of its direct subfolders (relative to the repository root) into a
# static library.
function(quillfen_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${ARG_DIR}/*.cpp
       ${PROJECT_SOURCE_DIR}/${ARG_DIR}/*/*.cpp)
  if(NOT sources)
    # A folder with headers only (or not written yet) still links as a target.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  quillfen_warnings(${name})
endfunction()

# quillfen_test(<name> DIR <folder> [DEPS <targets...>])
# One GoogleTest executable per folder of tests/, each case its own ctest entry.
function(quillfen_test name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${ARG_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE QUILLFEN_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  quillfen_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "QUILLFEN_SAVE=${CMAKE_BINARY_DIR}/test-save.db")
endfunction()

# quillfen_bench(<name> SOURCE <file> [DEPS <targets...>])
function(quillfen_bench name)
  cmake_parse_arguments(ARG "" "SOURCE" "DEPS" ${ARGN})
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_SOURCE})
    return()
  endif()
  add_executable(${name} ${ARG_SOURCE})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  quillfen_warnings(${name})
endfunction()
