# The outlined label: its pixel work (copies of the caption, the keyed copy) and look switching in
# controls_pixels, the Qt text rendering and the widget in controls.
target_sources(controls_pixels PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/OutlinedLabelLooks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OutlinedLabelStorage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OutlinedTextPixels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyedCopy.cpp
)
target_sources(controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CaptionMask.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OutlinedLabel.cpp
)
