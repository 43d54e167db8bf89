# The hidden browser over Qt Network: the browser itself, the reader of the pages it loads
# (libxml2) and whom an https service must chain to. The client never links it: it loads it as
# the module libsuporte-browser.so (below) once its window is up, so that Qt Network and what it
# brings (GSSAPI, libproxy, libxml2) cost nothing at start. Tests link it directly.
add_library(platform_browser STATIC
  ${CMAKE_CURRENT_LIST_DIR}/DocumentText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtBrowser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ServiceTrust.cpp
)
target_link_libraries(platform_browser PUBLIC platform Qt6::Network LibXml2::LibXml2)
# Linked into the module as well as into test programs.
set_target_properties(platform_browser platform platform_utf8 platform_x11_windows PROPERTIES
  POSITION_INDEPENDENT_CODE ON)

# The CA certificates the ticket service must chain to, when the build names them.
include(${CMAKE_CURRENT_LIST_DIR}/embed_certificates.cmake)
support_embed_certificates("${SUPPORT_SERVICE_CA}" ${CMAKE_CURRENT_BINARY_DIR}/embedded/ServiceCaEmbedded.h)
target_include_directories(platform_browser PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/embedded)

# The module the client loads from modules/ in its program folder (BrowserModule.h): in the build
# tree beside the programs in bin/, once installed beside the client in its folder.
add_library(suporte-browser MODULE ${CMAKE_CURRENT_LIST_DIR}/BrowserModuleEntry.cpp)
target_link_libraries(suporte-browser PRIVATE platform_browser)
set_target_properties(suporte-browser PROPERTIES
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/modules
  CXX_VISIBILITY_PRESET hidden
  VISIBILITY_INLINES_HIDDEN ON)
# Only the entry point is exported: the project's code linked into the module stays its own, and
# the libraries of the platform library that the browser does not use are not loaded with it.
target_link_options(suporte-browser PRIVATE -Wl,--exclude-libs,ALL -Wl,--as-needed)
