# The exported package: find_package(ZRTonewrightUI CONFIG) gives ZRTonewrightUI::ZRTonewrightUI
# and one ZRTonewrightUI::<alias> per layer.
include(CMakePackageConfigHelpers)

set(TW_PACKAGE_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ZRTonewrightUI)
install(EXPORT ZRTonewrightUITargets NAMESPACE ZRTonewrightUI:: DESTINATION ${TW_PACKAGE_DESTINATION})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/ZRTonewrightUIConfig.cmake.in
  ${PROJECT_BINARY_DIR}/ZRTonewrightUIConfig.cmake
  INSTALL_DESTINATION ${TW_PACKAGE_DESTINATION})
# Before 1.0 a minor version may break the interface.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ZRTonewrightUIConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ZRTonewrightUIConfig.cmake ${PROJECT_BINARY_DIR}/ZRTonewrightUIConfigVersion.cmake
  DESTINATION ${TW_PACKAGE_DESTINATION})
