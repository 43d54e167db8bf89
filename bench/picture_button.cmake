# The picture button's rebuild, as it runs at every picture swap of a press or release.
support_benchmark(picture_button_bench ${CMAKE_CURRENT_LIST_DIR}/picture_button_bench.cpp)
target_link_libraries(picture_button_bench PRIVATE controls)
target_include_directories(picture_button_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
