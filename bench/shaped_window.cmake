# The shaped window's outline: the scan of the background picture into runs and the region made
# from them, as the window does once at each activation.
support_benchmark(shaped_window_bench ${CMAKE_CURRENT_LIST_DIR}/shaped_window_bench.cpp)
target_include_directories(shaped_window_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(shaped_window_bench PRIVATE controls)
