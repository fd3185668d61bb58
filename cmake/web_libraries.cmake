# The web target's libraries: built by scripts/build-web from Debian's source packages into one sysroot, and
# offered under the target names the desktop build gets from its packages.
set(POMPOM_WEB_SYSROOT "" CACHE PATH "The libraries built for the web by scripts/build-web")
if(NOT EXISTS "${POMPOM_WEB_SYSROOT}/.manifest")
  message(FATAL_ERROR "No web libraries in '${POMPOM_WEB_SYSROOT}': scripts/build-web builds them")
endif()
# Ahead of emscripten's own sysroot, whose SDL2 package would pull in its downloadable port.
list(PREPEND CMAKE_FIND_ROOT_PATH ${POMPOM_WEB_SYSROOT})
set(web_lib ${POMPOM_WEB_SYSROOT}/lib)

# The game throws and catches as on the desktop; libc++ 13's missing <coroutine> comes from the compat folder.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/platform/web/compat)

# What the finds below found in another sysroot is looked for again in this one.
if(NOT POMPOM_WEB_SYSROOT STREQUAL "${POMPOM_WEB_SYSROOT_FOUND_IN}")
  foreach(found GTest_DIR SDL2_DIR SQLite3_INCLUDE_DIR SQLite3_LIBRARY TWEENY_INCLUDE_DIR fmt_DIR pugixml_DIR)
    unset(${found} CACHE)
  endforeach()
  set(POMPOM_WEB_SYSROOT_FOUND_IN "${POMPOM_WEB_SYSROOT}" CACHE INTERNAL "")
endif()
find_package(SQLite3 REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(pugixml REQUIRED)
find_package(SDL2 REQUIRED)
find_path(TWEENY_INCLUDE_DIR tweeny/tweeny.h REQUIRED)

# web_library(TARGET INCLUDE folder... LIBS library... DEFINES name...): an imported target over the sysroot's
# files; it sees the sysroot's include folder and the named folders in it.
function(web_library target)
  cmake_parse_arguments(LIB "" "" "INCLUDE;LIBS;DEFINES" ${ARGN})
  add_library(${target} INTERFACE IMPORTED)
  list(TRANSFORM LIB_INCLUDE PREPEND ${POMPOM_WEB_SYSROOT}/include/)
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${POMPOM_WEB_SYSROOT}/include;${LIB_INCLUDE}"
    INTERFACE_LINK_LIBRARIES "${LIB_LIBS}" INTERFACE_COMPILE_DEFINITIONS "${LIB_DEFINES}")
endfunction()

web_library(glm::glm)
web_library(CLI11::CLI11)
web_library(PkgConfig::BULLET INCLUDE bullet
  LIBS ${web_lib}/libBulletDynamics.a ${web_lib}/libBulletCollision.a ${web_lib}/libLinearMath.a)
web_library(PkgConfig::SPNG LIBS ${web_lib}/libspng.a ${web_lib}/libz.a DEFINES SPNG_STATIC)
web_library(PkgConfig::SDL2TTF INCLUDE SDL2
  LIBS ${web_lib}/libSDL2_ttf.a ${web_lib}/libfreetype.a ${web_lib}/libz.a SDL2::SDL2)
# The browser's WebGL2 stands in for the desktop's GL loader.
web_library(PkgConfig::EPOXY)
