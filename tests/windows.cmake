# The engine's tests on Windows (under Wine when cross-built: the toolchain file
# names it as the emulator, so ctest runs each program through it).
#
# test_engine: the engine tests that hold on every system. test_windows: what only
# Windows has, read from the machine's own registry and zone data: the registry
# that only reads, the catalogue, the clocks against Windows' own local time, the
# listing of horizel-zones against the same, and the files and clocks of Win32.
# The store and the tz database each stand in for the registry elsewhere, and
# their tests run there.

set(HORIZEL_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source, built here for the target")
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${HORIZEL_GOOGLETEST_SOURCE} googletest EXCLUDE_FROM_ALL)

set(portable
  base/text_codec_test.cpp base/text_lines_test.cpp tz/posix_tz_test.cpp
  zoneclock/date_format_test.cpp zoneclock/moment_input_test.cpp zoneclock/clock_test.cpp zoneclock/datetime_test.cpp zoneclock/relation_test.cpp
  zoneclock/zone_record_test.cpp zoneclock/zone_slot_test.cpp)
list(TRANSFORM portable PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
add_executable(test_engine ${portable})
file(GLOB windows_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/windows/*.cpp)
add_executable(test_windows ${windows_tests})

# test_windows runs horizel-zones from where the build puts it.
file(RELATIVE_PATH zones_from_tests ${CMAKE_CURRENT_BINARY_DIR} ${HORIZEL_PROGRAM_DIR}/horizel-zones.exe)
target_compile_definitions(test_windows PRIVATE HORIZEL_ZONES_FROM_TESTS="${zones_from_tests}")
add_dependencies(test_windows horizel-zones)

foreach(program test_engine test_windows)
  target_link_libraries(${program} PRIVATE horizel_core gtest gtest_main)
  target_include_directories(${program} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(${program} PRIVATE
    HORIZEL_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/tz/fixtures"
    HORIZEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endforeach()
# One run of each program: Wine starts once, not once a test.
add_test(NAME test_engine COMMAND test_engine --gtest_brief=1)
add_test(NAME test_windows COMMAND test_windows --gtest_brief=1 --gtest_filter=-ScratchRegistry.*)
# The tests that change the registry, in a scratch Wine prefix that Wine makes on
# first use; scripts/test-windows removes it before each run.
add_test(NAME test_windows_scratch_registry
  COMMAND test_windows --gtest_brief=1 --gtest_filter=ScratchRegistry.*)
set_tests_properties(test_windows_scratch_registry PROPERTIES
  ENVIRONMENT "WINEPREFIX=${CMAKE_CURRENT_BINARY_DIR}/scratch-wine-prefix;HORIZEL_SCRATCH_REGISTRY=1")
set_tests_properties(test_engine test_windows test_windows_scratch_registry PROPERTIES TIMEOUT 900)

if(NOT HORIZEL_BUILD_WINDOW)
  return()
endif()

# The finder on Windows: its folding and catalogue reading, as on every system, and
# what only Windows has: the entries' clocks from Windows' zone data, the tz zones
# from ICU, the packed cities and their names beside the program.
file(GLOB finder_on_windows CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/windows/finder/*.cpp)
add_executable(test_windows_finder ${finder_on_windows}
  ${CMAKE_CURRENT_SOURCE_DIR}/locale/search_fold_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/places/message_catalog_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/search/slip_match_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/locale/day_part_test.cpp)
file(RELATIVE_PATH names_from_tests ${CMAKE_CURRENT_BINARY_DIR} ${HORIZEL_PROGRAM_DIR}/locale)
target_compile_definitions(test_windows_finder PRIVATE HORIZEL_PLACE_NAMES_FROM_TESTS="${names_from_tests}")
target_link_libraries(test_windows_finder PRIVATE horizel_finder gtest gtest_main)
target_include_directories(test_windows_finder PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
add_dependencies(test_windows_finder place_names)
# The tz zones read from the zone files beside the test program, as beside horizel.exe.
add_custom_target(zone_files_for_tests
  COMMAND ${CMAKE_COMMAND} -DSRC=${HORIZEL_ZONEINFO_SOURCE} -DDST=${CMAKE_CURRENT_BINARY_DIR}/zoneinfo
          -P ${PROJECT_SOURCE_DIR}/resources/windows/copy-zone-files.cmake VERBATIM)
add_dependencies(test_windows_finder zone_files_for_tests)
add_test(NAME test_windows_finder COMMAND test_windows_finder --gtest_brief=1)
set_tests_properties(test_windows_finder PROPERTIES TIMEOUT 900)


# The window on Windows' own catalogue and records, and the toolkit, the dialogs and
# the help as on every system, on Qt's offscreen platform. The main window's own
# tests build their catalogues in the registry store, which exists only where there
# is no registry.
find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets Test)
function(horizel_windows_qt_test name)
  add_executable(${name} ${ARGN} ${CMAKE_CURRENT_SOURCE_DIR}/support/qt_test_main.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/support/scripted_dialogs.cpp)
  target_link_libraries(${name} PRIVATE horizel_ui Qt6::Test gtest)
  qt_import_plugins(${name} INCLUDE Qt6::QOffscreenIntegrationPlugin)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES TIMEOUT 900 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
file(GLOB window_on_windows CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/windows/window/*.cpp)
horizel_windows_qt_test(test_windows_window ${window_on_windows})
# It reads horizel.exe's manifest from where the build puts it.
file(RELATIVE_PATH program_from_tests ${CMAKE_CURRENT_BINARY_DIR} ${HORIZEL_PROGRAM_DIR}/horizel.exe)
target_compile_definitions(test_windows_window PRIVATE HORIZEL_PROGRAM_FROM_TESTS="${program_from_tests}"
  HORIZEL_VERSION="${PROJECT_VERSION}" HORIZEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
add_dependencies(test_windows_window horizel translations)
# What needs Windows' own faces and windows runs again on the Windows platform, on
# the test run's display: the words' room in Windows' UI font, the tooltips'
# colours, and what Windows' own API says of the keyboard and the least size.
set_tests_properties(test_windows_window PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GTEST_FILTER=-OnWindowsPlatform.*")
add_test(NAME test_windows_window_on_windows
  COMMAND test_windows_window -platform windows --gtest_brief=1 --gtest_filter=OnWindowsPlatform.*)
set_tests_properties(test_windows_window_on_windows PROPERTIES TIMEOUT 900)
# Left out under Wine: the picker's settings, which on Windows are the user's
# registry. Qt for Windows is patched never to read or write them, and
# scripts/test-windows requires the user's registry to come out of the tests as it
# went in (ColorDialog.ThePickersCustomColoursAreWrittenNowhere). Qt's offscreen
# platform on Windows has no fonts to offer, so the font picker's faces and styles
# are tested once more on the Windows platform itself, on the test run's display,
# with the faces Windows lists (Wine lists one with no styles, which crashed Qt's
# picker before its patch), and so are the system's UI face and the stand-in for a
# missing face.
set(windows_qt_test_filter_appearance "-ColorDialog.ThePickersCustomColoursAreWrittenNowhere")
foreach(folder toolkit appearance help)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  horizel_windows_qt_test(test_${folder} ${srcs})
  target_compile_definitions(test_${folder} PRIVATE
    HORIZEL_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/${folder}/fixtures"
    HORIZEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  if(DEFINED windows_qt_test_filter_${folder})
    set_tests_properties(test_${folder} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GTEST_FILTER=${windows_qt_test_filter_${folder}}")
  endif()
endforeach()
# The platform is named on the command line: Wine hands no QT_QPA_PLATFORM on to
# the program.
add_test(NAME test_toolkit_font_picker_on_windows
  COMMAND test_toolkit -platform windows --gtest_brief=1
          --gtest_filter=RealDialogs.FontPicker*:SystemUiFont.*:TFont.ToQFont*)
set_tests_properties(test_toolkit_font_picker_on_windows PROPERTIES TIMEOUT 900)

# The system's languages and formats are Windows', whatever LANG the run inherits:
# Wine hands LANG on to the program, as a Unix shell leaves it.
add_executable(test_windows_locale ${CMAKE_CURRENT_SOURCE_DIR}/windows/locale/system_locale_test.cpp)
target_link_libraries(test_windows_locale PRIVATE horizel_finder Qt6::Core gtest)
add_test(NAME test_windows_locale COMMAND test_windows_locale --gtest_brief=1)
set_tests_properties(test_windows_locale PROPERTIES TIMEOUT 300 ENVIRONMENT "LANG=fr_FR.UTF-8")
