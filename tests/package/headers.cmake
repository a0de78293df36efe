# The installed tree holds the umbrella header and what it reaches, and none of the headers that
# only the library's own sources include.
set(include_dir ${PREFIX}/include/underspan)
foreach(public IN ITEMS underspan.h placement/rebar_placing.h geometry/point.h)
    if(NOT EXISTS ${include_dir}/${public})
        message(FATAL_ERROR "${public} is not installed")
    endif()
endforeach()
foreach(internal IN ITEMS placement/edge_bands.h placement/insertion_sort.h
                          placement/prepared_area.h geometry/near_points.h geometry/step_count.h)
    if(EXISTS ${include_dir}/${internal})
        message(FATAL_ERROR "${internal} is installed, but hosts have no use for it")
    endif()
endforeach()
