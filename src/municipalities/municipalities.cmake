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

# The names of the national register and today's foreign states, beside the
# table's own: a build step files every name by the program's own key rule
# (tools/makeregister.cpp; data/README.md says what it takes).
set(zp_register_tsv "${CMAKE_SOURCE_DIR}/data/municipalities-register.tsv")
set(zp_states_tsv "${CMAKE_SOURCE_DIR}/data/foreign-states.tsv")
set(zp_state_names_tsv "${CMAKE_SOURCE_DIR}/data/foreign-state-names.tsv")
set(zp_former_states_tsv "${CMAKE_SOURCE_DIR}/data/former-states.tsv")
set(zp_state_keys_tsv "${CMAKE_SOURCE_DIR}/data/state-keys.tsv")
set(zp_states_without_code_tsv "${CMAKE_SOURCE_DIR}/data/states-without-code.tsv")
set(zp_agency_codes_tsv "${CMAKE_SOURCE_DIR}/data/agency-codes.tsv")
set(zp_state_names_iso_tsv "${CMAKE_SOURCE_DIR}/data/state-names-iso.tsv")
set(zp_register_out "${CMAKE_BINARY_DIR}/generated/municipalities/register.cpp")
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/generated/municipalities")
add_executable(zp_makeregister tools/makeregister.cpp)
target_link_libraries(zp_makeregister PRIVATE zp_municipalitykey)
add_custom_command(OUTPUT "${zp_register_out}"
  COMMAND zp_makeregister "${ZP_MUNICIPALITIES_TSV}" "${zp_register_tsv}" "${zp_states_tsv}" "${zp_state_names_tsv}" "${zp_former_states_tsv}" "${zp_state_keys_tsv}" "${zp_states_without_code_tsv}" "${zp_agency_codes_tsv}" "${zp_state_names_iso_tsv}" "${zp_register_out}"
  DEPENDS zp_makeregister "${ZP_MUNICIPALITIES_TSV}" "${zp_register_tsv}" "${zp_states_tsv}" "${zp_state_names_tsv}"
          "${zp_former_states_tsv}" "${zp_state_keys_tsv}" "${zp_states_without_code_tsv}" "${zp_agency_codes_tsv}"
          "${zp_state_names_iso_tsv}"
  COMMENT "Register names")
target_sources(zp_municipalities PRIVATE "${zp_register_out}")

# A letter that no decomposition makes plain is read by its Unicode name.
find_package(ICU REQUIRED COMPONENTS uc)
target_link_libraries(zp_municipalitykey PRIVATE ICU::uc)
