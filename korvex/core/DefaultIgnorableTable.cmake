# Turns the Default_Ignorable_Code_Point property of Unicode's DerivedCoreProperties.txt into
# the table korvex/core/DefaultIgnorable.cpp includes, run at build time:
# cmake -DSOURCE=DerivedCoreProperties.txt -DOUTPUT=DefaultIgnorableTable.inc -P DefaultIgnorableTable.cmake
#
# The file lists the property as single code points and ranges, in order, some of them next to
# each other only because their general categories differ (U+180B..U+180D, U+180E, U+180F).
# Entries that touch are written as one range, so the table holds fewer than twenty ranges.
#
# Each range is written as { first, last }, both included.

file(READ "${SOURCE}" text)
# A semicolon would split CMake's lists.
string(REPLACE ";" "," text "${text}")
string(REGEX MATCHALL "\n[0-9A-F]+(\\.\\.[0-9A-F]+)? *, Default_Ignorable_Code_Point *#" entries "${text}")
if(NOT entries)
  message(FATAL_ERROR "${SOURCE} holds no Default_Ignorable_Code_Point entries")
endif()

set(rows "")
set(first "")
macro(write_range)
  if(NOT first STREQUAL "")
    math(EXPR firstHex "${first}" OUTPUT_FORMAT HEXADECIMAL)
    math(EXPR lastHex "${last}" OUTPUT_FORMAT HEXADECIMAL)
    string(APPEND rows "    {${firstHex}, ${lastHex}},\n")
  endif()
endmacro()

foreach(entry IN LISTS entries)
  string(REGEX MATCH "([0-9A-F]+)(\\.\\.([0-9A-F]+))?" _ "${entry}")
  math(EXPR entryFirst "0x${CMAKE_MATCH_1}")
  if(CMAKE_MATCH_3)
    math(EXPR entryLast "0x${CMAKE_MATCH_3}")
  else()
    set(entryLast ${entryFirst})
  endif()
  if(first STREQUAL "")
    set(touches FALSE)
  elseif(entryFirst LESS_EQUAL last)
    message(FATAL_ERROR "${SOURCE}: the Default_Ignorable_Code_Point entries are not in order at ${CMAKE_MATCH_0}")
  else()
    math(EXPR next "${last} + 1")
    set(touches FALSE)
    if(entryFirst EQUAL next)
      set(touches TRUE)
    endif()
  endif()
  if(touches)
    set(last ${entryLast})
  else()
    write_range()
    set(first ${entryFirst})
    set(last ${entryLast})
  endif()
endforeach()
write_range()

file(WRITE "${OUTPUT}.tmp" "// Generated at build time from ${SOURCE} by korvex/core/DefaultIgnorableTable.cmake.\n${rows}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
