# One static library per source folder. Sources are the folder's own .cpp files;
# the folder's public dependencies are named by the caller. A folder laid out in
# subfolders by concern says RECURSIVE, so the files below it count too; it is
# opt-in because some folders keep a second program in a subfolder.
function(torvane_warnings target)
  # -Wshadow=local is GCC's; clang's nearest, -Wshadow-uncaptured-local, is named for it.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
    $<IF:$<CXX_COMPILER_ID:GNU>,-Wshadow=local,-Wshadow-uncaptured-local>
    -Wnon-virtual-dtor -Wcast-align -Wunused -Woverloaded-virtual -Wimplicit-fallthrough)
endfunction()

# The folder's sources matching pattern, below it too when recursive is set.
function(torvane_glob out recursive pattern)
  if(recursive)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${pattern})
  else()
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${pattern})
  endif()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(torvane_library name)
  cmake_parse_arguments(ARG "RECURSIVE" "" "DEPS;SYSTEM_INCLUDES" ${ARGN})
  torvane_glob(sources "${ARG_RECURSIVE}" *.cpp)
  torvane_glob(headers "${ARG_RECURSIVE}" *.h)
  if(sources)
    add_library(${name} STATIC ${sources} ${headers})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    target_include_directories(${name} SYSTEM PUBLIC ${ARG_SYSTEM_INCLUDES})
    torvane_warnings(${name})
  else()
    # A folder still without sources stays an interface target so dependants link.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_include_directories(${name} SYSTEM INTERFACE ${ARG_SYSTEM_INCLUDES})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# One GoogleTest executable per tests/ folder; RECURSIVE as for libraries.
function(torvane_test name)
  cmake_parse_arguments(ARG "RECURSIVE" "" "DEPS;LABELS" ${ARGN})
  torvane_glob(sources "${ARG_RECURSIVE}" *.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    TORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  torvane_warnings(${name})
  include(GoogleTest)
  if(ARG_LABELS)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS "${ARG_LABELS}")
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()

function(torvane_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  torvane_warnings(${name})
endfunction()
