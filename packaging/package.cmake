# What the Debian package carries beside the program folder's files (make
# package, scripts/package.sh): the program's emblem as the desktop's icons,
# drawn by its own picture code, and a password store with the first
# password, made apart from the one in the program folder, which may hold a
# changed password.
find_package(Qt6 REQUIRED QUIET COMPONENTS Svg)
add_executable(zp_makeicons tools/makeicons.cpp)
target_link_libraries(zp_makeicons PRIVATE zp_toolkit Qt6::Svg)

set(ZP_PACKAGE_DIR ${CMAKE_BINARY_DIR}/package)
set(zp_icon_svg ${ZP_PACKAGE_DIR}/icons/hicolor/scalable/apps/zelvano-pro.svg)
add_custom_command(OUTPUT ${zp_icon_svg}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ZP_PACKAGE_DIR}/icons
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:zp_makeicons> ${ZP_PACKAGE_DIR}/icons
  DEPENDS zp_makeicons
  COMMENT "The program's icons for the package")
add_custom_command(OUTPUT ${ZP_PACKAGE_DIR}/unins000.dll
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ZP_PACKAGE_DIR}/store
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZP_PACKAGE_DIR}/store
  COMMAND zp_makestore ${ZP_PACKAGE_DIR}/store
  COMMAND ${CMAKE_COMMAND} -E copy ${ZP_PACKAGE_DIR}/store/unins000.dll ${ZP_PACKAGE_DIR}/unins000.dll
  DEPENDS zp_makestore
  COMMENT "The password store of the first password for the package")
add_custom_target(zp_package_files DEPENDS ${zp_icon_svg} ${ZP_PACKAGE_DIR}/unins000.dll)

# The statute file from the law as Normattiva exports it (make statute).
add_executable(zp_makestatute tools/makestatute.cpp)
target_link_libraries(zp_makestatute PRIVATE zp_law)
