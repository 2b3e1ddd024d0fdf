# The system's libraries. packages.txt names the Debian packages that hold them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

# For libraries that come with neither a pkg-config nor a usable CMake file.
function(import_library name header)
    find_path(${name}_INCLUDE ${header} PATH_SUFFIXES recastnavigation REQUIRED)
    add_library(${name} INTERFACE)
    target_include_directories(${name} SYSTEM INTERFACE "${${name}_INCLUDE}")
    foreach(library IN LISTS ARGN)
        find_library(${library}_FILE ${library} REQUIRED)
        target_link_libraries(${name} INTERFACE "${${library}_FILE}")
    endforeach()
endfunction()

import_library(recast Recast.h Recast Detour DetourTileCache)
import_library(embree embree3/rtcore.h embree3)
import_library(meshopt meshoptimizer.h meshoptimizer)

find_file(TYPEFACE GNUTypewriter.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/gnutypewriter REQUIRED)
