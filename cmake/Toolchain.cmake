# Compiler and linker settings of the three flavours that the presets choose between.

set(HOLLOWMERE_FLAVOUR release CACHE STRING "release, dev or sanitize")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

include_directories(${PROJECT_SOURCE_DIR}/src)
add_compile_options(
    -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers
    -Wno-invalid-offsetof  # reflected fields are found by offset, in polymorphic classes too
    -ffp-contract=off -fwrapv  # game rules rely on exact float results and on wrapping hashes
    -pthread -g1 "SHELL:-Xclang -fno-pch-timestamp")
# Exported symbols give logged exceptions their function names.
add_link_options(-fuse-ld=mold -pthread -rdynamic)

if(HOLLOWMERE_FLAVOUR STREQUAL "release")
    add_compile_definitions(NDEBUG)
    set(OPTIMISE_engine -O2)
    set(OPTIMISE_game -O2)
elseif(HOLLOWMERE_FLAVOUR STREQUAL "dev")
    add_link_options(LINKER:--warn-unresolved-symbols)
    set(OPTIMISE_engine -O1)
    set(OPTIMISE_game -O0)
elseif(HOLLOWMERE_FLAVOUR STREQUAL "sanitize")
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(-fsanitize-coverage=inline-8bit-counters,pc-table)  # steers the fuzzers
    add_link_options(-fsanitize=address,undefined)
    # The leak check at exit looks at a leak's allocating frames in turn, asking the symbolizer for each whose module
    # no suppression names. With the checks' runtime linked into the program, the first frame, its malloc, lay in the
    # test program itself, so every test process that met a suppressed leak of a system library (fontconfig keeps
    # some) started the symbolizer on all 740 MB of it: 1.5-2 s of CPU. In a library of its own, that frame is looked
    # up in the small runtime, and the next one matches its suppression by module.
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libclang_rt.asan-x86_64.so
                    OUTPUT_VARIABLE sanitizer_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
    cmake_path(GET sanitizer_runtime PARENT_PATH sanitizer_runtime_folder)
    add_link_options(-shared-libsan LINKER:-rpath,${sanitizer_runtime_folder})
    # The sanitized tests spend their time in the game's code, whose small functions were calls of their own
    # unoptimised. Optimised, each unit takes longer to compile, and every test that plays takes far less.
    set(OPTIMISE_engine -O1)
    set(OPTIMISE_game -O1)
else()
    message(FATAL_ERROR "Unknown flavour '${HOLLOWMERE_FLAVOUR}'")
endif()

# Tests spend their time in the code under test, so optimising them would only cost build time.
set(OPTIMISE_test -O0)
