set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

if(PROJECT_IS_TOP_LEVEL AND NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()

add_compile_options(-Wall -Wextra)

set(UNDERSPAN_SANITIZERS "" CACHE STRING "Value for -fsanitize=, such as address,undefined")
if(UNDERSPAN_SANITIZERS)
    add_compile_options(-fsanitize=${UNDERSPAN_SANITIZERS} -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${UNDERSPAN_SANITIZERS})
endif()

# Many comparisons are exact by design, so every operation must round to a double on its own.
# The headers hold arithmetic too, which is why hosts inherit these options.
set(UNDERSPAN_EXACT_ARITHMETIC -ffp-contract=off)
if(CMAKE_SIZEOF_VOID_P EQUAL 4 AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(i.86|[xX]86|AMD64)")
    list(APPEND UNDERSPAN_EXACT_ARITHMETIC -msse2 -mfpmath=sse)
endif()

option(UNDERSPAN_CCACHE "Compile through ccache" OFF)
if(UNDERSPAN_CCACHE)
    # Relative paths let every clone share one cache, precompiled headers included.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ccache)
endif()
