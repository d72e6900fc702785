# What runs a test program from a test script: Wine when cross-built, the program itself
# when built on Windows.
if(CMAKE_CROSSCOMPILING_EMULATOR)
  set(KX_RUN_PROGRAM ${CMAKE_CROSSCOMPILING_EMULATOR})
else()
  set(KX_RUN_PROGRAM env)
endif()

# kx_add_test(NAME SOURCES ... [LIBS ...] [TIMEOUT s] [WINDOW_MAIN])
# One test program run under Wine through CTest. Every test has a timeout, so a stray
# modal window fails the run instead of hanging it. WINDOW_MAIN: the main of the programs
# that open windows (tests/support/WindowTestMain.cpp), which sets up the UI first;
# otherwise GoogleMock's main is linked.
function(kx_add_test name)
  cmake_parse_arguments(T "WINDOW_MAIN" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_executable(${name} ${T_SOURCES})
  if(T_WINDOW_MAIN)
    target_link_libraries(${name} PRIVATE kx_options kx_window_test_main ${T_LIBS})
  else()
    target_link_libraries(${name} PRIVATE kx_options GTest::gmock_main ${T_LIBS})
  endif()
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT})
endfunction()

# kx_run_as_german_user(TEST): the test runs for a user whose language is German. Wine takes
# the user's language from LC_ALL and, at a program's start, writes that locale's settings
# into the prefix for every program of it: so the test runs alone, and the cleanup below (any
# program started with the usual locale) writes them back before the other tests go on.
function(kx_run_as_german_user name)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "LC_ALL=de_DE.UTF-8" RUN_SERIAL TRUE
                       FIXTURES_REQUIRED kx_user_locale)
endfunction()

# kx_test_at_dpi(NAME DPI): cross-built, runs the test program NAME once more, as
# NAME_<DPI>dpi, with the display at DPI, in a Wine prefix of that scale that
# scripts/scaled-prefix makes first, beside the other tests; NAME itself runs in the project's
# prefix at its 96. KX_EXPECTED_DPI tells each run the scale it is meant to see, so a run in
# the wrong prefix fails instead of testing the wrong scale. On Windows the display's scale
# changes only with a new sign-in: NAME runs at the desktop's, once.
function(kx_test_at_dpi name dpi)
  if(NOT CMAKE_CROSSCOMPILING)
    return()
  endif()
  set(prefix kx_prefix_${dpi}dpi)
  get_property(made GLOBAL PROPERTY KX_SCALED_PREFIXES)
  if(NOT prefix IN_LIST made)
    add_test(NAME ${prefix} COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/scaled-prefix ${dpi})
    set_tests_properties(${prefix} PROPERTIES FIXTURES_SETUP ${prefix} TIMEOUT 120)
    set_property(GLOBAL APPEND PROPERTY KX_SCALED_PREFIXES ${prefix})
  endif()
  set(scaled ${name}_${dpi}dpi)
  add_test(NAME ${scaled} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  get_test_property(${name} TIMEOUT timeout)
  get_test_property(${name} RUN_SERIAL serial)
  set_tests_properties(${scaled} PROPERTIES TIMEOUT ${timeout} FIXTURES_REQUIRED ${prefix}
    ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-${dpi}dpi;KX_EXPECTED_DPI=${dpi}")
  if(serial)
    set_tests_properties(${scaled} PROPERTIES RUN_SERIAL TRUE)
  endif()
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT KX_EXPECTED_DPI=96)
endfunction()
