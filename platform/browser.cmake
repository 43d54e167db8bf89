target_sources(platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DocumentText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtBrowser.cpp
)
target_link_libraries(platform PUBLIC LibXml2::LibXml2)

# The CA certificates the ticket service must chain to, when the build names them.
include(${CMAKE_CURRENT_LIST_DIR}/embed_certificates.cmake)
support_embed_certificates("${SUPPORT_SERVICE_CA}" ${CMAKE_CURRENT_BINARY_DIR}/embedded/ServiceCaEmbedded.h)
target_include_directories(platform PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/embedded)
target_sources(platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ServiceTrust.cpp)
