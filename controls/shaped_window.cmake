# The shaped window: its outline scan is plain pixel work, the picture control and the shaped form
# apply it.
target_sources(controls_pixels PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ShapedWindowPixels.cpp)
target_sources(controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PictureData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PictureView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShapedWindow.cpp
)
