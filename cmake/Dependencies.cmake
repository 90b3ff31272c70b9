# Every outside library comes from Debian's packages (scripts/install-deps.sh).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(JSONCPP REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(TINYXML2 REQUIRED IMPORTED_TARGET tinyxml2)
pkg_check_modules(ZLIB REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)
pkg_check_modules(OPENSSL REQUIRED IMPORTED_TARGET openssl)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
# Debian ships cpp-httplib compiled; link it through pkg-config.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(SQLiteCpp REQUIRED)
# The host's desktop window; without SDL2 the host builds without --window.
pkg_check_modules(SDL2 IMPORTED_TARGET sdl2)
if(NOT SDL2_FOUND)
  message(STATUS "SDL2 not found: the host is built without --window")
endif()

# Only the JNI headers are needed: the library is loaded by a VM, never links one.
set(_jni_hints)
file(GLOB _jvm_dirs LIST_DIRECTORIES true /usr/lib/jvm/*)
foreach(_d IN LISTS _jvm_dirs)
  list(APPEND _jni_hints "${_d}/include")
endforeach()
find_path(JNI_HEADER_DIR jni.h HINTS $ENV{JAVA_HOME}/include /usr/lib/jvm/default-java/include ${_jni_hints} REQUIRED)
find_path(JNI_MD_HEADER_DIR jni_md.h HINTS ${JNI_HEADER_DIR}/linux REQUIRED)
add_library(jni_headers INTERFACE)
target_include_directories(jni_headers SYSTEM INTERFACE ${JNI_HEADER_DIR} ${JNI_MD_HEADER_DIR})

# The fonts that stand in for "Arial" and "ArialRoundedMTBold".
set(GAME_FONT_REGULAR "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" CACHE FILEPATH "Font for Arial")
set(GAME_FONT_BOLD "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf" CACHE FILEPATH "Font for ArialRoundedMTBold")
