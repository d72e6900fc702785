# Turns Unicode's CaseFolding.txt into the table values/CaseFolding.cpp includes, run at build
# time: cmake -DSOURCE=CaseFolding.txt -DOUTPUT=CaseFoldingTable.inc -P CaseFoldingTable.cmake
#
# Only the simple folding is taken (status C and S): one code point to one code point. Full
# folding (F) would change a name's length, and the Turkic entries (T) depend on the language.
# Consecutive entries that move by the same distance are written as one run, either of
# neighbouring code points (A to Z) or of every second one (the upper and lower case pairs of
# Latin Extended-A), so the table holds about two hundred runs for some 1,400 entries.
#
# Each run is written as { first, count, stride, delta }: the code points first,
# first + stride, ... (count of them) fold to themselves plus delta.

file(READ "${SOURCE}" text)
# A semicolon would split CMake's lists.
string(REPLACE ";" "," text "${text}")
string(REGEX MATCHALL "\n[0-9A-F]+, [CS], [0-9A-F]+," entries "${text}")
if(NOT entries)
  message(FATAL_ERROR "${SOURCE} holds no simple case-folding entries")
endif()

set(rows "")
set(count 0)
macro(write_run)
  if(count GREATER 0)
    math(EXPR hex "${first}" OUTPUT_FORMAT HEXADECIMAL)
    string(APPEND rows "    {${hex}, ${count}, ${stride}, ${delta}},\n")
  endif()
endmacro()

foreach(entry IN LISTS entries)
  string(REGEX MATCH "([0-9A-F]+), [CS], ([0-9A-F]+)," _ "${entry}")
  math(EXPR code "0x${CMAKE_MATCH_1}")
  math(EXPR entryDelta "0x${CMAKE_MATCH_2} - ${code}")
  set(extended FALSE)
  if(count GREATER 0 AND entryDelta EQUAL delta)
    math(EXPR gap "${code} - ${last}")
    if(count EQUAL 1 AND (gap EQUAL 1 OR gap EQUAL 2))
      set(stride ${gap})
      set(extended TRUE)
    elseif(count GREATER 1 AND gap EQUAL stride)
      set(extended TRUE)
    endif()
  endif()
  if(extended)
    math(EXPR count "${count} + 1")
  else()
    write_run()
    set(first ${code})
    set(count 1)
    set(stride 1)
    set(delta ${entryDelta})
  endif()
  set(last ${code})
endforeach()
write_run()

file(WRITE "${OUTPUT}.tmp" "// Generated at build time from ${SOURCE} by values/CaseFoldingTable.cmake.\n${rows}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
