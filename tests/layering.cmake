# Dependencies between the folders of src/ point one way, down this list; folders on
# one line stand side by side and know nothing of each other. A file may include its
# own folder and the folders below it, never one beside or above it.
#   mainwindow
#   appearance help
#   search
#   places meeting toolkit
#   catalog
#   zoneclock
#   tz locale
#   os
#   base
# resources/ holds data that any folder may include.
# Run as: cmake -DSRC=<the src folder> -P layering.cmake
set(rank_base 0)
set(rank_os 1)
set(rank_tz 2)
set(rank_locale 2)
set(rank_zoneclock 3)
set(rank_catalog 4)
set(rank_places 5)
set(rank_meeting 5)
set(rank_toolkit 5)
set(rank_search 6)
set(rank_appearance 7)
set(rank_help 7)
set(rank_mainwindow 8)

get_filename_component(SRC "${SRC}" ABSOLUTE)
if(NOT IS_DIRECTORY "${SRC}")
  message(FATAL_ERROR "no source folder given (-DSRC=...)")
endif()
file(GLOB_RECURSE files RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.cpp")
set(faults 0)
foreach(rel IN LISTS files)
  string(REGEX MATCH "^[^/]+" from "${rel}")
  if(NOT DEFINED rank_${from})
    # A new folder must be given its place above, or it escapes the check.
    message(SEND_ERROR "${rel}: not in a folder that has a place in the layering")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  file(STRINGS "${SRC}/${rel}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
    if(header MATCHES "^\\.\\./")
      message(SEND_ERROR "${rel}: includes ${header} by a relative path; name its folder")
      math(EXPR faults "${faults} + 1")
      continue()
    endif()
    if(NOT header MATCHES "^([^/]+)/")
      continue() # beside the file itself
    endif()
    set(to "${CMAKE_MATCH_1}")
    if(to STREQUAL from OR to STREQUAL "resources")
      continue()
    endif()
    if(NOT DEFINED rank_${to} OR NOT rank_${to} LESS rank_${from})
      message(SEND_ERROR "${rel}: ${from}/ includes ${header}, which is not below it")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()
list(LENGTH files count)
if(faults EQUAL 0)
  message(STATUS "${count} files, every include points down")
endif()
