# The picture button: its pixel work in the display-free library, the widget in controls.
target_sources(controls_pixels PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PictureButtonPixels.cpp
)
target_sources(controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PictureButton.cpp
)
