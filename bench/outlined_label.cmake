# One paint of the main window's connect label, whole and in its pixel work alone.
support_benchmark(outlined_label_bench ${CMAKE_CURRENT_LIST_DIR}/outlined_label_bench.cpp)
target_link_libraries(outlined_label_bench PRIVATE controls)
