include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/underspan)

# The headers that the umbrella header reaches, and nothing behind them: `header` and what it
# includes of the library's own, as paths under src/. Each one read makes the build configure again
# when it changes, so that a new include is installed too.
function(underspan_reached_headers header out)
    set(pending ${header})
    set(reached)
    while(pending)
        list(POP_FRONT pending next)
        if(next IN_LIST reached)
            continue()
        endif()
        list(APPEND reached ${next})
        set(path ${PROJECT_SOURCE_DIR}/src/${next})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
        file(STRINGS ${path} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"underspan/")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" included "${line}")
            list(APPEND pending ${included})
        endforeach()
    endwhile()
    set(${out} ${reached} PARENT_SCOPE)
endfunction()

install(TARGETS underspan EXPORT underspan-targets)
underspan_reached_headers(underspan/underspan.h public_headers)
foreach(header IN LISTS public_headers)
    get_filename_component(folder ${header} DIRECTORY)
    install(FILES src/${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${folder})
endforeach()
if(TARGET underspan_desktop)
    install(TARGETS underspan_desktop EXPORT underspan-targets)
    install(FILES src/underspan/desktop/qt_presenter.h
            DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/underspan/desktop)
endif()
install(EXPORT underspan-targets NAMESPACE underspan:: DESTINATION ${package_dir})

write_basic_package_version_file(underspan-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/underspan-config.cmake ${PROJECT_BINARY_DIR}/underspan-config-version.cmake
        DESTINATION ${package_dir})
