# Copies the host's tz database into a folder of its own beside the Windows
# program, which has no zone files: every zone under its name, links followed (a
# Windows folder has no symbolic links), and zone.tab. Left out: the posix/ and
# right/ trees, the source text and the leap-second lists, which nothing reads.
# Run as: cmake -DSRC=<zoneinfo folder> -DDST=<destination folder> -P copy-zone-files.cmake
if(NOT IS_DIRECTORY "${SRC}")
  message(FATAL_ERROR "No tz database at ${SRC}")
endif()
file(GLOB_RECURSE names RELATIVE "${SRC}" LIST_DIRECTORIES false "${SRC}/*")
set(count 0)
foreach(name ${names})
  if(name MATCHES "^(posix|right)/" OR name MATCHES "^(localtime|posixrules|tzdata\\.zi|leapseconds|leap-seconds\\.list|SECURITY|\\+VERSION)$")
    continue()
  endif()
  get_filename_component(folder "${DST}/${name}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(COPY_FILE "${SRC}/${name}" "${DST}/${name}" ONLY_IF_DIFFERENT)
  math(EXPR count "${count} + 1")
endforeach()
message(STATUS "${count} zone files in ${DST}")
