# The stand-in for the UltraVNC server (winvnc.exe) and its installer (UltraVNC.exe): one program
# that behaves after its own file name, built twice into the client's program folder. It drives
# x11vnc and needs nothing of Qt.
add_library(vnc_standin STATIC
  ${CMAKE_CURRENT_LIST_DIR}/vnc/Installer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vnc/InstallerArguments.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vnc/Keeper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vnc/ServerCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vnc/ServerWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vnc/X11vncTarget.cpp
)
set_target_properties(vnc_standin PROPERTIES AUTOMOC OFF)
target_include_directories(vnc_standin PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(vnc_standin PUBLIC viewer_address platform_x11_windows X11::X11)

foreach(program IN ITEMS winvnc UltraVNC)
  add_executable(${program}_standin ${CMAKE_CURRENT_LIST_DIR}/vnc/main.cpp)
  set_target_properties(${program}_standin PROPERTIES OUTPUT_NAME ${program}.exe AUTOMOC OFF)
  target_link_libraries(${program}_standin PRIVATE vnc_standin)
endforeach()
