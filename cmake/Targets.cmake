# What the folders' own CMakeLists.txt files have in common.

# Sets `result` to every C++ source below the current folder, or below the folders given.
function(sarvoth_sources result)
  set(patterns ${ARGN})
  if(NOT patterns)
    set(patterns .)
  endif()
  list(TRANSFORM patterns APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Lets `target` and its users include the current folder's headers by their path in the repository
# ("engine/scene/Node.h") without seeing the rest of it: the compiler holds the layers apart.
function(sarvoth_publish_headers target)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# Precompiles the standard headers that nearly every source needs, and any others given.
function(sarvoth_precompile target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <chrono> <cmath> <functional> <map> <memory> <mutex> <optional> <set> <span>
    <string> <string_view> <unordered_map> <variant> <vector> <fmt/printf.h> ${ARGN})
endfunction()

# Links `target` to libsarvoth.so and shows it the headers of the layers given, and of no others.
function(sarvoth_use_headers target)
  target_link_libraries(${target} PUBLIC sarvoth PkgConfig::fmt)
  foreach(layer ${ARGN})
    target_include_directories(${target} PUBLIC
      $<TARGET_PROPERTY:${layer},INTERFACE_INCLUDE_DIRECTORIES>)
    target_include_directories(${target} SYSTEM PUBLIC ${JNI_INCLUDE_DIRS})
    add_dependencies(${target} ${layer})
  endforeach()
endfunction()
