# Whole-process start-up: the client to its first painted window, beside a bare Qt window and the
# plain Qt form a developer would have written without the skin.
add_executable(client_first_paint startup/client_first_paint.cpp)
target_link_libraries(client_first_paint PRIVATE app)
add_executable(bare_window startup/bare_window.cpp)
target_link_libraries(bare_window PRIVATE Qt6::Widgets)
add_executable(plain_form startup/plain_form.cpp)
target_link_libraries(plain_form PRIVATE Qt6::Widgets)
target_include_directories(bare_window PRIVATE ${CMAKE_SOURCE_DIR})
target_include_directories(plain_form PRIVATE ${CMAKE_SOURCE_DIR})
set_target_properties(client_first_paint bare_window plain_form PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
