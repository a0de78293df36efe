include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/underspan)

install(TARGETS underspan EXPORT underspan-targets)
install(DIRECTORY src/underspan DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
        FILES_MATCHING PATTERN "*.h" PATTERN desktop EXCLUDE)
if(TARGET underspan_desktop)
    install(TARGETS underspan_desktop EXPORT underspan-targets)
    install(FILES src/underspan/desktop/qt_presenter.h
            DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/underspan/desktop)
endif()
install(EXPORT underspan-targets NAMESPACE underspan:: DESTINATION ${package_dir})

write_basic_package_version_file(underspan-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/underspan-config.cmake ${PROJECT_BINARY_DIR}/underspan-config-version.cmake
        DESTINATION ${package_dir})
