# Debian 12 has RapidJSON 1.1.0, which is older than our compiler and sanitizers. The build sees a
# copy of its headers with two slips mended; in a later release the replacements find nothing.

find_path(RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)
set(mended ${PROJECT_BINARY_DIR}/include/mended_rapidjson)
file(COPY ${RAPIDJSON_INCLUDE_DIR}/rapidjson DESTINATION ${mended}
     REGEX "/(document|stack)\\.h$" EXCLUDE)
include_directories(SYSTEM ${mended})

function(sarvoth_mend_rapidjson header wrong right)
  file(READ ${RAPIDJSON_INCLUDE_DIR}/rapidjson/${header} text)
  string(REPLACE "${wrong}" "${right}" text "${text}")
  file(CONFIGURE OUTPUT ${mended}/rapidjson/${header} CONTENT "@text@" @ONLY)
endfunction()

# An assignment to const members. It is never used, but Clang 19 rejects it on sight.
sarvoth_mend_rapidjson(document.h "{ s = rhs.s; length = rhs.length; }" "= delete;")
# Arithmetic on a null pointer, whenever a stack is first pushed to.
sarvoth_mend_rapidjson(internal/stack.h "stackTop_ + sizeof(T) * count > stackEnd_"
                       "sizeof(T) * count > static_cast<size_t>(stackEnd_ - stackTop_)")
