# The fuzz targets, one per area, each <area>_fuzzer.cpp with its seed corpus in corpus/<area>/.
# The includer defines support_fuzz_target(<area> [SOURCES extra...] LIBS ...): fuzz/CMakeLists.txt
# builds libFuzzer programs from it, tests/fuzz.cmake replays the committed corpus in the normal build.
support_fuzz_target(form_encoding LIBS connection)
support_fuzz_target(ticket_answer LIBS connection)
support_fuzz_target(viewer_address LIBS connection)
support_fuzz_target(document_text LIBS browser)
support_fuzz_target(picture_button_pixels LIBS controls_pixels)
support_fuzz_target(shaped_window_pixels LIBS controls_pixels)
support_fuzz_target(outlined_label_pixels LIBS controls_pixels)
# The decoder alone, not the whole app library with its widgets: it needs libjpeg and PixelImage only.
support_fuzz_target(jpeg_picture SOURCES ${CMAKE_SOURCE_DIR}/app/JpegPicture.cpp LIBS controls_pixels JPEG::JPEG)
