# The system libraries, each as PkgConfig::<name>. packages.txt names their Debian packages.

find_package(PkgConfig REQUIRED)
pkg_check_modules(benchmark REQUIRED IMPORTED_TARGET benchmark)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(fmt REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(gmock REQUIRED IMPORTED_TARGET gmock gtest_main)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(minizip REQUIRED IMPORTED_TARGET minizip zlib)
pkg_check_modules(openssl REQUIRED IMPORTED_TARGET openssl)
pkg_check_modules(pango REQUIRED IMPORTED_TARGET pangocairo pangoft2 fontconfig)
pkg_check_modules(rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(thrift REQUIRED IMPORTED_TARGET thrift)
pkg_check_modules(tinyxml2 REQUIRED IMPORTED_TARGET tinyxml2)

# RapidJSON 1.1.0 declares an assignment operator that cannot compile and is never used. Clang 19
# rejects it on sight, so the build sees a copy of that one header without it.
find_file(RAPIDJSON_DOCUMENT rapidjson/document.h REQUIRED)
file(READ ${RAPIDJSON_DOCUMENT} header)
string(REPLACE "{ s = rhs.s; length = rhs.length; }" "= delete;" header "${header}")
string(REPLACE "#include \"" "#include \"rapidjson/" header "${header}")
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/include/mended/rapidjson/document.h
     CONTENT "@header@" @ONLY)
include_directories(SYSTEM ${PROJECT_BINARY_DIR}/include/mended)

find_program(PYTHON python3 REQUIRED)

file(GLOB debian_jdk /usr/lib/jvm/java-17-openjdk-*)
set(JAVA_HOME "${debian_jdk}" CACHE PATH "The JDK to build against and to embed")
find_package(Java 17 REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)

# These two name macros that are already in force once a precompiled header has been read.
set_property(TARGET PkgConfig::sdl PkgConfig::gmock PROPERTY INTERFACE_COMPILE_OPTIONS "")
