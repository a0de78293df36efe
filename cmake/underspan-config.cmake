include(${CMAKE_CURRENT_LIST_DIR}/underspan-targets.cmake)
