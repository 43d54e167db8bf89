# The outlined label: pixel and look tests without a display, widget tests offscreen, and one
# check of the real pointer and screen under Xvfb.
support_test(outlined_label_pixels_test TIER unit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/outlined_label_pixels_test.cpp LIBS controls_pixels)
support_test(outlined_label_keyed_copy_test TIER unit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/outlined_label_keyed_copy_test.cpp LIBS controls_pixels)
support_test(outlined_label_looks_test TIER unit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/outlined_label_looks_test.cpp LIBS controls_pixels)
support_test(outlined_label_widget_test TIER widgets
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/outlined_label_widget_test.cpp LIBS controls Qt6::Test)
support_test(outlined_label_desktop_test TIER desktop
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/outlined_label_desktop_test.cpp LIBS controls TIMEOUT 60)
