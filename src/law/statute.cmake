# The wording of the articles comes from the shared data folder beside the
# project and is built into the program; without the file the program
# still builds and shows every article without its wording.
set(ZP_STATUTE_TSV "${CMAKE_SOURCE_DIR}/../shared/data/statute.tsv" CACHE FILEPATH
    "Statute rows built into the law reader")
set(zp_statute_out "${CMAKE_BINARY_DIR}/generated/law/statuterows.cpp")
set(zp_statute_script "${CMAKE_CURRENT_LIST_DIR}/embed_statute.cmake")
if(EXISTS "${ZP_STATUTE_TSV}")
  set(zp_statute_input "${ZP_STATUTE_TSV}")
else()
  message(STATUS "No ${ZP_STATUTE_TSV}: the law reader shows no article wording")
  set(zp_statute_input "")
endif()
add_custom_command(OUTPUT "${zp_statute_out}"
  COMMAND ${CMAKE_COMMAND} "-DTSV=${zp_statute_input}" "-DOUT=${zp_statute_out}" -P "${zp_statute_script}"
  DEPENDS "${zp_statute_script}" ${zp_statute_input}
  COMMENT "Statute rows for the law reader")
target_sources(zp_law PRIVATE "${zp_statute_out}")
