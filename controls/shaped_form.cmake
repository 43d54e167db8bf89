# The shaped window: its outline scan is plain pixel work, the picture control and the shaped form
# apply it.
target_sources(controls_pixels PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ShapedFormPixels.cpp)
target_sources(controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TPicture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TImage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TdxfShapedForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowManagerMove_x11.cpp
)
target_link_libraries(controls PRIVATE Qt6::Gui X11::xcb)
