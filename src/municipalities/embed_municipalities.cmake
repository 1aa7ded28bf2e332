# Writes OUT, the C++ source of the municipality table, from TSV: the rows in
# table order, each its five values, cut into the 26 blocks; and the order of
# the rows by province, then name, then table order, which a search walks by
# halving instead of testing every row. Refuses a file whose blocks or rows
# are out of order or whose values are not plain ASCII that fits the row. Run
# with cmake -P at build time.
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
set(index 0)     # the row's place in the whole table
set(sortkeys "") # province, name, a blank (below every letter) and the place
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
      math(EXPR count "${index} - ${from}")
      string(APPEND table "    {kRows + ${from}, ${count}},\n")
    endif()
    set(block ${b})
    set(from ${index})
    string(APPEND body "    // block ${block}\n")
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
  list(GET values 0 n)
  list(GET values 1 p)
  string(LENGTH "${p}" plen)
  if(NOT plen EQUAL 2)
    message(FATAL_ERROR "${TSV}: block ${b} row ${r}: the province \"${p}\" is not two characters")
  endif()
  set(place "0000${index}")
  string(LENGTH "${place}" plen)
  math(EXPR plen "${plen} - 5")
  string(SUBSTRING "${place}" ${plen} 5 place)
  list(APPEND sortkeys "${p}${n} ${place}")
  math(EXPR index "${index} + 1")
endforeach()
if(NOT block EQUAL 26)
  message(FATAL_ERROR "${TSV}: expected blocks 1 to 26, found ${block}")
endif()
math(EXPR count "${index} - ${from}")
string(APPEND table "    {kRows + ${from}, ${count}},\n")

list(SORT sortkeys)
set(order "")
set(column 0)
foreach(k IN LISTS sortkeys)
  string(LENGTH "${k}" klen)
  math(EXPR klen "${klen} - 5")
  string(SUBSTRING "${k}" ${klen} 5 place)
  math(EXPR place "1${place} - 100000") # the leading zeros go
  string(APPEND order "${place},")
  math(EXPR column "${column} + 1")
  if(column EQUAL 16)
    string(APPEND order "\n   ")
    set(column 0)
  endif()
endforeach()

file(WRITE "${OUT}.new"
"// Generated from municipalities.tsv at build time; do not edit.
#include \"municipalities/rows.h\"

namespace zp {
namespace {

constexpr MunicipalityRow kRows[] = {
${body}};

} // namespace

constinit const MunicipalityBlockRows kMunicipalityBlocks[kMunicipalityBlockCount] = {
${table}};

constinit const MunicipalityBlockRows kMunicipalityRows{kRows, ${index}};

constinit const uint16_t kMunicipalityOrder[${index}] = {
   ${order}
};

} // namespace zp
")
file(RENAME "${OUT}.new" "${OUT}")
