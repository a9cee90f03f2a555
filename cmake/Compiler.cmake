# Language level, warnings and sanitizers, the same for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Keeps precompiled headers reproducible, so that ccache can serve what is built on them.
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")

# Option structs are filled with designated initialisers that leave the defaults alone.
add_compile_options(-Wall -Wextra -Wold-style-cast -Werror -Wno-missing-field-initializers
                    -pthread -fno-semantic-interposition)
add_link_options(-fuse-ld=mold -pthread)

if(SARVOTH_SANITIZE)
  add_compile_options(-fsanitize=${SARVOTH_SANITIZE} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${SARVOTH_SANITIZE})
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()
