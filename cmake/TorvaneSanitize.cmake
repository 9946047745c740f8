# Checked builds. TORVANE_SANITIZE names the sanitizers every target is built with
# ("address,undefined" for the suite under AddressSanitizer, UBSan and leak detection);
# TORVANE_FUZZ, under clang, instruments the libraries for libFuzzer and links the fuzz/
# targets with it. Both are empty/off in the ordinary build, which then stays untouched.
set(TORVANE_SANITIZE "" CACHE STRING "Sanitizers to build with, e.g. address,undefined")
option(TORVANE_FUZZ "Build the fuzz targets with libFuzzer (clang only)" OFF)

if(TORVANE_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "TORVANE_FUZZ needs clang (libFuzzer); configure with CXX=clang++")
endif()

if(TORVANE_SANITIZE)
  # A finding stops the program, so a test that triggers one fails instead of printing.
  add_compile_options(-fsanitize=${TORVANE_SANITIZE} -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${TORVANE_SANITIZE})
  if(TORVANE_SANITIZE MATCHES "undefined" AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Qt's signal dispatch calls slots through casted function pointers; the vptr check
    # needs RTTI of Qt's own classes, which the system libraries do not share with us.
    add_compile_options(-fno-sanitize=function,vptr)
  endif()
endif()
if(TORVANE_FUZZ)
  # The C++ library's own plumbing is left out of the coverage (see the list).
  add_compile_options(-fsanitize=fuzzer-no-link
    -fsanitize-coverage-ignorelist=${PROJECT_SOURCE_DIR}/fuzz/CoverageIgnore.txt)
endif()

# Every executable of a sanitizer build carries the sanitizers' settings and the leak
# suppressions (SanitizerOptions.cpp), so ctest and a run by hand need no environment.
if(TORVANE_SANITIZE)
  add_library(torvane_sanitizer_options INTERFACE)
  target_sources(torvane_sanitizer_options INTERFACE
    $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${PROJECT_SOURCE_DIR}/cmake/SanitizerOptions.cpp>)
  link_libraries(torvane_sanitizer_options)
endif()
