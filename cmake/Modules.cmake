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
    set_property(GLOBAL APPEND PROPERTY GROUPED_TARGETS ${target})
endfunction()

# Much of a unit's time goes to the headers that its neighbours read too, so the units of each target are compiled in
# groups of neighbours, a few thousand lines each. unity_groups.py keeps a unit's file-local names out of the groups
# whose units or headers mention them, and leaves alone a unit whose using-directives or macros would reach the next.
# Every flavour builds the same groups, so whatever builds in one builds in the others. The groups are made when CMake
# runs: a unit given a helper of a name that a unit of its group mentions may need `cmake --preset` again.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(UNITY_GROUP_LINES 2500)

# Called once every target is known.
function(compile_in_groups)
    get_property(targets GLOBAL PROPERTY GROUPED_TARGETS)
    set(listed "")
    foreach(target ${targets})
        get_target_property(sources ${target} SOURCES)
        get_target_property(folder ${target} SOURCE_DIR)
        foreach(source ${sources})
            cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder})
            if(source MATCHES "\\.cpp$" AND NOT source STREQUAL "${CMAKE_BINARY_DIR}/Empty.cpp")
                string(APPEND listed "${target}\t${source}\n")
            endif()
        endforeach()
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    endforeach()
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                 ${PROJECT_SOURCE_DIR}/cmake/unity_groups.py)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/GroupedUnits.txt CONTENT "${listed}")
    execute_process(COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/unity_groups.py ${UNITY_GROUP_LINES}
                            ${CMAKE_BINARY_DIR}/GroupedUnits.txt ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests
                    OUTPUT_VARIABLE groups COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE "\n$" "" groups "${groups}")
    string(REPLACE "\n" ";" groups "${groups}")
    foreach(entry ${groups})
        string(REPLACE "\t" ";" entry "${entry}")
        list(GET entry 0 target)
        list(GET entry 1 group)
        list(GET entry 2 source)
        if(group STREQUAL "-")
            set_property(SOURCE ${source} TARGET_DIRECTORY ${target} PROPERTY SKIP_UNITY_BUILD_INCLUSION ON)
        else()
            set_property(SOURCE ${source} TARGET_DIRECTORY ${target} PROPERTY UNITY_GROUP ${group})
        endif()
    endforeach()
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
