# Message types, generated from Thrift descriptions at build time.

find_program(THRIFT thrift REQUIRED)

# Adds the types of `description` to `target`; their headers are included as "<folder>/Records.h".
function(sarvoth_generate_messages target description folder)
  get_filename_component(description ${description} ABSOLUTE)
  set(root ${PROJECT_BINARY_DIR}/generated)
  file(GLOB generator ${PROJECT_SOURCE_DIR}/tools/messagegen/*.py)

  # Each service has files of its own, so a new service means configuring again.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${description})
  file(STRINGS ${description} services REGEX "^service ")
  list(TRANSFORM services REPLACE "^service ([A-Za-z0-9]+)Service.*" "\\1Messages")

  set(stems Records ${services})
  file(STRINGS ${description} constants REGEX "^const " LIMIT_COUNT 1)
  if(constants)
    list(APPEND stems Constants)
  endif()

  set(outputs Fwd.h Catalogue.h Calls.inc CallBodies.inc)
  foreach(stem ${stems})
    list(APPEND outputs ${stem}.h ${stem}.cpp)
  endforeach()
  list(TRANSFORM outputs PREPEND ${root}/${folder}/)

  add_custom_command(OUTPUT ${outputs}
    COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/tools/generate_messages.py ${description}
            --root ${root} --folder ${folder} --thrift ${THRIFT}
    DEPENDS ${description} ${PROJECT_SOURCE_DIR}/tools/generate_messages.py ${generator}
    COMMENT "Generating ${folder}"
    VERBATIM)
  # The field tables take offsets in classes with a virtual destructor, which Clang and GCC allow.
  set_source_files_properties(${outputs} PROPERTIES COMPILE_OPTIONS -Wno-invalid-offsetof)
  target_sources(${target} PRIVATE ${outputs})
  target_include_directories(${target} PUBLIC ${root})
endfunction()
