target_sources(platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DocumentText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtBrowser.cpp
)
target_link_libraries(platform PUBLIC LibXml2::LibXml2)
