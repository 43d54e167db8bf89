# Linux/X11 implementations of the operating-system services.

# Finding top-level windows by title is shared with our stand-in VNC server (tools/), which must
# not pull in Qt; it lives in a small Xlib-only library of its own.
add_library(platform_x11_windows STATIC
  ${CMAKE_CURRENT_LIST_DIR}/X11Properties.cpp
  ${CMAKE_CURRENT_LIST_DIR}/X11TopLevelWindowSearch.cpp
)
set_target_properties(platform_x11_windows PROPERTIES AUTOMOC OFF)
target_include_directories(platform_x11_windows PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(platform_x11_windows PUBLIC X11::X11 encoding)

target_sources(platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CloseRequests_linux.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EstablishedConnections_linux.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProcNetTcp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProcessLauncher_linux.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgramFolder_linux.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Sockets_linux.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TopLevelWindows_linux.cpp
)
target_link_libraries(platform PRIVATE platform_x11_windows Threads::Threads Qt6::Gui X11::xcb)
