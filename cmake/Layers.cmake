# A layer is a static library made of whole folders. It can include only its own folders and those of the layers it
# links: each layer's include directory holds nothing but links to its folders, so a wrong include fails to build.

file(WRITE "${CMAKE_BINARY_DIR}/precompiled.cpp.in" "")
configure_file("${CMAKE_BINARY_DIR}/precompiled.cpp.in" "${CMAKE_BINARY_DIR}/precompiled.cpp" COPYONLY)
add_library(precompiled OBJECT "${CMAKE_BINARY_DIR}/precompiled.cpp")
target_link_libraries(precompiled PUBLIC fmt::fmt)
set(precompiled_headers
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <mutex> <optional> <span>
    <string> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
target_precompile_headers(precompiled PRIVATE ${precompiled_headers})
# The compiled header differs from build to build, so ccache is given what it was made from instead.
file(WRITE "${CMAKE_BINARY_DIR}/CMakeFiles/precompiled.dir/cmake_pch.hxx.gch.sum"
    "${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION} ${precompiled_headers}")

function(sources_in result)
    list(TRANSFORM ARGN PREPEND "${CMAKE_SOURCE_DIR}/")
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${found} PARENT_SCOPE)
endfunction()

function(expose_folders target)
    set(root "${CMAKE_BINARY_DIR}/include/${target}")
    file(MAKE_DIRECTORY "${root}")
    foreach(folder IN LISTS ARGN)
        cmake_path(GET folder FILENAME name)
        file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}" "${root}/${name}" SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC "${root}")
endfunction()

function(add_layer target)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;USES;HIDES")
    sources_in(sources ${layer_FOLDERS})
    add_library(${target} STATIC "${CMAKE_BINARY_DIR}/precompiled.cpp" ${sources})
    expose_folders(${target} ${layer_FOLDERS})
    target_link_libraries(${target} PUBLIC ${layer_USES} PRIVATE ${layer_HIDES})
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

function(add_program target)
    cmake_parse_arguments(PARSE_ARGV 1 program "" "" "FOLDERS;USES")
    sources_in(sources ${program_FOLDERS})
    if(VORMA_SANITIZE)
        list(APPEND sources "${CMAKE_SOURCE_DIR}/cmake/foreign_leaks.cpp")
    endif()
    add_executable(${target} ${sources})
    expose_folders(${target} ${program_FOLDERS})
    target_link_libraries(${target} PRIVATE ${program_USES})
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()
