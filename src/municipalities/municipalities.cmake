# The municipality table is built into the program from the repository's
# data folder (see data/README.md); the program cannot work out a tax code
# without it, so a missing file stops the configuration.
set(ZP_MUNICIPALITIES_TSV "${CMAKE_SOURCE_DIR}/data/municipalities.tsv" CACHE FILEPATH
    "Municipality rows built into the program")
if(NOT EXISTS "${ZP_MUNICIPALITIES_TSV}")
  message(FATAL_ERROR "No municipality table at ${ZP_MUNICIPALITIES_TSV}: set ZP_MUNICIPALITIES_TSV")
endif()
set(zp_municipalities_out "${CMAKE_BINARY_DIR}/generated/municipalities/table.cpp")
set(zp_municipalities_script "${CMAKE_CURRENT_LIST_DIR}/embed_municipalities.cmake")
add_custom_command(OUTPUT "${zp_municipalities_out}"
  COMMAND ${CMAKE_COMMAND} "-DTSV=${ZP_MUNICIPALITIES_TSV}" "-DOUT=${zp_municipalities_out}"
          -P "${zp_municipalities_script}"
  DEPENDS "${zp_municipalities_script}" "${ZP_MUNICIPALITIES_TSV}"
  COMMENT "Municipality table")
target_sources(zp_municipalities PRIVATE "${zp_municipalities_out}")
