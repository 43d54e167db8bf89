# The picture button: pixel work without a display, the widget on Qt's offscreen platform, and
# its mask on a real X server.
support_test(picture_button_pixels_test TIER unit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/picture_button_pixels_test.cpp
  LIBS controls_pixels)
support_test(picture_button_widget_test TIER widgets
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/picture_button_widget_test.cpp
  LIBS controls Qt6::Test)
support_test(picture_button_desktop_test TIER desktop
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/picture_button_desktop_test.cpp
  LIBS controls Qt6::Test
  TIMEOUT 60)
