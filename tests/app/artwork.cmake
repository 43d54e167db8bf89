# The committed artwork against the rules the skinned controls and Windows rely on. QImage reads
# the PNGs without a display; the logo is read by libjpeg itself, as the program reads it.
support_test(artwork_test TIER unit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/artwork_test.cpp
  LIBS Qt6::Gui JPEG::JPEG)
