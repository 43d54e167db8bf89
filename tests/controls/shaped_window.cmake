# The shaped window: the outline scan without a display, the picture control and the shaped form
# on the offscreen platform, and the real outline and drag on a private X server, once with a
# window manager (the window manager moves the window) and once without (the control does).

support_test(shaped_window_pixels_tests TIER unit
  SOURCES shaped_window_pixels_test.cpp
  LIBS controls_pixels)
support_test(shaped_window_widget_tests TIER widgets
  SOURCES shaped_window_widget_test.cpp shaped_window_image_test.cpp
  LIBS controls Qt6::Test)
foreach(variant IN ITEMS "" "_wm")
  if(variant STREQUAL "_wm")
    set(xvfb_args --wm)
  else()
    set(xvfb_args)
  endif()
  support_test(shaped_window_desktop${variant}_tests TIER desktop
    SOURCES shaped_window_desktop_test.cpp shaped_window_screen.cpp
    LIBS controls Qt6::Test X11::X11
    XVFB_ARGS ${xvfb_args})
endforeach()
