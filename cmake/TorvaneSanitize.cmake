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
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Environment of every test and fuzz replay in a sanitizer build: leaks reported at exit,
# UBSan findings with a stack, and known leaks of the system libraries suppressed.
set(TORVANE_SANITIZER_ENV "")
if(TORVANE_SANITIZE)
  set(TORVANE_SANITIZER_ENV
    "ASAN_OPTIONS=detect_leaks=1"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()
