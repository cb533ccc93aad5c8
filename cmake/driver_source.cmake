# Turns a printer driver source into the driver file of the program disk:
#   cmake -DSOURCE=<source> -DOUTPUT=<driver file> -P driver_source.cmake
# The source is the driver as the program reads it, except that a control byte is written as
# <ESC>, <SI>, <DC2>, <FF>, <CR> or <n> (n decimal, 1..127), and that comment lines (first
# character ';') and blank lines are left out.
file(STRINGS "${SOURCE}" lines ENCODING UTF-8)
set(text "")
foreach(line IN LISTS lines)
  if(line STREQUAL "" OR line MATCHES "^;")
    continue()
  endif()
  foreach(pair "ESC;27" "SI;15" "DC2;18" "FF;12" "CR;13")
    list(GET pair 0 name)
    list(GET pair 1 code)
    string(ASCII ${code} byte)
    string(REPLACE "<${name}>" "${byte}" line "${line}")
  endforeach()
  while(line MATCHES "<([0-9]+)>")
    set(code ${CMAKE_MATCH_1})
    if(code LESS 1 OR code GREATER 127)
      message(FATAL_ERROR "${SOURCE}: <${code}> is not a byte 1..127")
    endif()
    string(ASCII ${code} byte)
    string(REPLACE "<${code}>" "${byte}" line "${line}")
  endwhile()
  string(APPEND text "${line}\n")
endforeach()
file(WRITE "${OUTPUT}" "${text}")
