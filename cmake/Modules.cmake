# A module is one folder of src/engine or src/game. It is an OBJECT library, since an archive would drop the types
# that only content names.

find_package(PkgConfig REQUIRED)

# The one precompiled header is built once for each kind of code, because their compiler options differ.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Empty.cpp CONTENT "")
foreach(kind engine game test)
    add_library(precompiled_${kind} OBJECT ${CMAKE_BINARY_DIR}/Empty.cpp)
    target_compile_options(precompiled_${kind} PRIVATE ${OPTIMISE_${kind}})
    target_precompile_headers(precompiled_${kind} PRIVATE ${PROJECT_SOURCE_DIR}/src/engine/core/Core.h)
endforeach()
target_precompile_headers(precompiled_test PRIVATE <gtest/gtest.h>)
target_compile_definitions(precompiled_test PRIVATE GTEST_HAS_PTHREAD=1)  # as the GoogleTest package defines it

function(compile_as kind target)
    target_compile_options(${target} PRIVATE ${OPTIMISE_${kind}})
    target_precompile_headers(${target} REUSE_FROM precompiled_${kind})
endfunction()

# add_module(<house> <folder> [PACKAGES <pkg-config name>...] [LIBRARIES <library>...] [INCLUDES <folder>...])
function(add_module house folder)
    cmake_parse_arguments(ARG "" "" "PACKAGES;LIBRARIES;INCLUDES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()

    set(target ${house}_${folder})
    add_library(${target} OBJECT ${sources})
    compile_as(${house} ${target})
    target_include_directories(${target} SYSTEM PRIVATE ${ARG_INCLUDES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES})
    if(ARG_PACKAGES)
        pkg_check_modules(${target}_packages REQUIRED IMPORTED_TARGET GLOBAL ${ARG_PACKAGES})
        target_link_libraries(${target} PRIVATE PkgConfig::${target}_packages)
    endif()
    set_property(GLOBAL APPEND PROPERTY MODULES_${house} ${target})
endfunction()

# link_modules(<program> <house>...)
function(link_modules program)
    foreach(house ${ARGN})
        get_property(modules GLOBAL PROPERTY MODULES_${house})
        target_link_libraries(${program} PRIVATE ${modules})
    endforeach()
endfunction()
