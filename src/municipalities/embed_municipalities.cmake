# Writes OUT, the C++ source of the municipality table, from TSV: the 26
# blocks of rows in table order, each row its five values. Refuses a file
# whose blocks or rows are out of order or whose values are not plain ASCII
# that fits the row. Run with cmake -P at build time.
cmake_policy(VERSION 3.25)
file(READ "${TSV}" text)
# Only the notes after the values hold a ";", which CMake lists split on.
string(REPLACE ";" "," text "${text}")
string(REPLACE "\r" "" text "${text}")
string(REPLACE "\n" ";" lines "${text}")

set(value "([!#-Z^-~]*)") # printable ASCII but for quotes, backslash and brackets
set(row_pattern "^([0-9]+)\t([0-9]+)\t${value}\t${value}\t${value}\t${value}\t${value}(\t|$)")
set(widths 28 2 4 5 4) # as held in a row (see rows.h)
set(block 0)
set(row 0)
set(body "")
set(table "")
set(header TRUE)
foreach(line IN LISTS lines)
  if(header)
    set(header FALSE)
    continue()
  endif()
  if(line STREQUAL "")
    continue()
  endif()
  if(NOT line MATCHES "${row_pattern}")
    message(FATAL_ERROR "${TSV}: not a row of plain values: ${line}")
  endif()
  set(b ${CMAKE_MATCH_1})
  set(r ${CMAKE_MATCH_2})
  set(values "${CMAKE_MATCH_3}" "${CMAKE_MATCH_4}" "${CMAKE_MATCH_5}" "${CMAKE_MATCH_6}" "${CMAKE_MATCH_7}")
  if(NOT b EQUAL block)
    math(EXPR next "${block} + 1")
    if(NOT b EQUAL next OR NOT r EQUAL 1)
      message(FATAL_ERROR "${TSV}: block ${b} row ${r} out of order")
    endif()
    if(block GREATER 0)
      string(APPEND body "};\n")
    endif()
    set(block ${b})
    if(block LESS 10)
      set(name "kBlock0${block}")
    else()
      set(name "kBlock${block}")
    endif()
    string(APPEND body "\nconstexpr MunicipalityRow ${name}[] = {\n")
    string(APPEND table "    ${name},\n")
  else()
    math(EXPR next "${row} + 1")
    if(NOT r EQUAL next)
      message(FATAL_ERROR "${TSV}: block ${b} row ${r} out of order")
    endif()
  endif()
  set(row ${r})
  set(cells "")
  foreach(i RANGE 4)
    list(GET values ${i} v)
    list(GET widths ${i} w)
    string(LENGTH "${v}" n)
    if(n GREATER w)
      message(FATAL_ERROR "${TSV}: block ${b} row ${r}: \"${v}\" is longer than ${w}")
    endif()
    list(APPEND cells "\"${v}\"")
  endforeach()
  list(JOIN cells ", " cells)
  string(APPEND body "    {${cells}},\n")
endforeach()
if(NOT block EQUAL 26)
  message(FATAL_ERROR "${TSV}: expected blocks 1 to 26, found ${block}")
endif()
string(APPEND body "};\n")

file(WRITE "${OUT}.new"
"// Generated from municipalities.tsv at build time; do not edit.
#include \"municipalities/rows.h\"

namespace zp {
namespace {
${body}
} // namespace

constinit const MunicipalityBlockRows kMunicipalityBlocks[kMunicipalityBlockCount] = {
${table}};

} // namespace zp
")
file(RENAME "${OUT}.new" "${OUT}")
