# The fuzz targets' committed corpora replayed in the normal build (unit tier): every seed and every
# reproducer kept from a finding goes through the same invariants as under libFuzzer (scripts/fuzz).
function(support_fuzz_target area)
  cmake_parse_arguments(F "" "" "SOURCES;INCLUDES;LIBS" ${ARGN})
  set(name ${area}_corpus_replay)
  add_executable(${name} ${CMAKE_SOURCE_DIR}/fuzz/${area}_fuzzer.cpp ${CMAKE_SOURCE_DIR}/fuzz/ReplayCorpus.cpp
                 ${F_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests AUTOMOC OFF)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/fuzz ${F_INCLUDES})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  add_test(NAME ${name} COMMAND ${name} ${CMAKE_SOURCE_DIR}/fuzz/corpus/${area})
  set_tests_properties(${name} PROPERTIES LABELS unit TIMEOUT 120
                       ENVIRONMENT "XDG_RUNTIME_DIR=${SUPPORT_RUNTIME_DIR}")
endfunction()

include(${CMAKE_SOURCE_DIR}/fuzz/targets.cmake)
