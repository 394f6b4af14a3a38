# Every help text in every language, as each system's build writes it: the Windows
# text names no Linux path or package, the Linux text no Windows folder, and no
# marker line is left in either.
#   cmake -DHELP=resources/help -DFILTER=resources/help-for-system.cmake -DOUT=dir -P help_for_system.cmake
file(GLOB_RECURSE texts RELATIVE "${HELP}" "${HELP}/*.hzl")
set(failures 0)
foreach(system windows linux)
  if(system STREQUAL windows)
    # A Linux path, the tz database's package, or the Linux build's own folders.
    set(foreign "~/\\.config|\\$XDG_|/usr/|share/horizel|tzdata|Debian")
  else()
    set(foreign "%APPDATA%|%LOCALAPPDATA%|\\\\Horizel\\\\|HKEY_")
  endif()
  foreach(text ${texts})
    set(written "${OUT}/${system}/${text}")
    execute_process(COMMAND ${CMAKE_COMMAND} -DSYSTEM=${system} -DSRC=${HELP}/${text} -DDST=${written}
                            -P ${FILTER}
                    RESULT_VARIABLE status ERROR_VARIABLE error)
    if(NOT status EQUAL 0)
      message(SEND_ERROR "${text} cannot be written for ${system}: ${error}")
      math(EXPR failures "${failures} + 1")
      continue()
    endif()
    file(STRINGS "${written}" lines)
    foreach(line IN LISTS lines)
      if(line MATCHES "${foreign}" OR line MATCHES "^#")
        message(SEND_ERROR "${text} for ${system}: \"${line}\"")
        math(EXPR failures "${failures} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()
list(LENGTH texts count)
if(failures EQUAL 0)
  message(STATUS "${count} help texts, each written for Windows and for Linux, name only their own system's places")
endif()
