# The system libraries, each as PkgConfig::<name>. packages.txt names their Debian packages.

find_package(PkgConfig REQUIRED)
pkg_check_modules(bare_sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(fmt REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(glib REQUIRED IMPORTED_TARGET glib-2.0)
pkg_check_modules(gmock REQUIRED IMPORTED_TARGET gmock gtest_main)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(minizip REQUIRED IMPORTED_TARGET minizip zlib)
pkg_check_modules(openssl REQUIRED IMPORTED_TARGET openssl)
pkg_check_modules(pango REQUIRED IMPORTED_TARGET pangocairo pangoft2 fontconfig)
pkg_check_modules(rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
# Loaded with the sound device, not linked: its header sits beside SDL's.
pkg_check_modules(mixer REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(thrift REQUIRED IMPORTED_TARGET thrift)
pkg_check_modules(tinyxml2 REQUIRED IMPORTED_TARGET tinyxml2)

include(${CMAKE_CURRENT_LIST_DIR}/RapidJSON.cmake)

find_program(PYTHON python3 REQUIRED)

file(GLOB debian_jdk /usr/lib/jvm/java-17-openjdk-*)
set(JAVA_HOME "${debian_jdk}" CACHE PATH "The JDK to build against and to embed")
find_package(Java 17 REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)

# These two name macros that are already in force once a precompiled header has been read.
set_property(TARGET PkgConfig::sdl PkgConfig::gmock PROPERTY INTERFACE_COMPILE_OPTIONS "")
