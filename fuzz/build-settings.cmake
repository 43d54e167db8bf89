# Initial cache of the fuzz build (cmake -C fuzz/build-settings.cmake): clang throughout, and every
# library instrumented for coverage and checked by AddressSanitizer and UndefinedBehaviorSanitizer.
# Undefined behaviour aborts, so the fuzzer keeps the input instead of printing and going on.
set(CMAKE_C_COMPILER clang CACHE STRING "")
set(CMAKE_CXX_COMPILER clang++ CACHE STRING "")
set(SUPPORT_FUZZ_FLAGS "-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer")
set(CMAKE_C_FLAGS "${SUPPORT_FUZZ_FLAGS}" CACHE STRING "")
set(CMAKE_CXX_FLAGS "${SUPPORT_FUZZ_FLAGS}" CACHE STRING "")
set(CMAKE_EXE_LINKER_FLAGS "-fsanitize=address,undefined" CACHE STRING "")
set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "")
set(SUPPORT_FUZZ ON CACHE BOOL "")
set(BUILD_TESTING OFF CACHE BOOL "")
set(SUPPORT_BUILD_BENCHMARKS OFF CACHE BOOL "")
