# The wording of the articles is the law's text, not the program's: it is
# not kept in the repository. A build given the statute file
# (-DZP_STATUTE_TSV=/path/to/statute.tsv, or make STATUTE=...) carries it;
# any other build shows every article without its wording.
set(ZP_STATUTE_TSV "" CACHE FILEPATH "Statute rows built into the law reader (none when empty)")
set(zp_statute_out "${CMAKE_BINARY_DIR}/generated/law/statuterows.cpp")
set(zp_statute_script "${CMAKE_CURRENT_LIST_DIR}/embed_statute.cmake")
if(ZP_STATUTE_TSV AND NOT EXISTS "${ZP_STATUTE_TSV}")
  message(FATAL_ERROR "No statute file at ${ZP_STATUTE_TSV}")
endif()
if(ZP_STATUTE_TSV)
  set(zp_statute_input "${ZP_STATUTE_TSV}")
else()
  message(STATUS "No statute file given: the law reader shows no article wording")
  set(zp_statute_input "")
endif()
add_custom_command(OUTPUT "${zp_statute_out}"
  COMMAND ${CMAKE_COMMAND} "-DTSV=${zp_statute_input}" "-DOUT=${zp_statute_out}" -P "${zp_statute_script}"
  DEPENDS "${zp_statute_script}" ${zp_statute_input}
  COMMENT "Statute rows for the law reader")
target_sources(zp_law PRIVATE "${zp_statute_out}")
# The help and the guide say what the build holds of the law.
if(ZP_STATUTE_TSV)
  set(zp_statute_built_in 1)
else()
  set(zp_statute_built_in 0)
endif()
set_source_files_properties("${CMAKE_SOURCE_DIR}/src/help/lawtopics.cpp"
  PROPERTIES COMPILE_DEFINITIONS "ZP_STATUTE_BUILT_IN=${zp_statute_built_in}")
