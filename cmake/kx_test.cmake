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
