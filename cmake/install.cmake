include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/underspan)

install(TARGETS underspan EXPORT underspan-targets)
install(DIRECTORY src/underspan DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
        FILES_MATCHING PATTERN "*.h")
install(EXPORT underspan-targets NAMESPACE underspan:: DESTINATION ${package_dir})

write_basic_package_version_file(underspan-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/underspan-config.cmake ${PROJECT_BINARY_DIR}/underspan-config-version.cmake
        DESTINATION ${package_dir})
