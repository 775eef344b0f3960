# Compiler flags, the linker and the compiler cache.

set(ORAVINE_ENGINE_OPTIMISATION -O2 CACHE STRING "Optimisation of the engine and the content builder")
set(ORAVINE_GAME_OPTIMISATION -O2 CACHE STRING "Optimisation of game, tool and test code; -O0 builds faster")
option(ORAVINE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# What a precompiled header and its users must agree on.
set(language_flags -std=c++20 -g1 -pthread -ffp-contract=off
    -DGLM_FORCE_CTOR_INIT -DGLM_FORCE_LEFT_HANDED -DGLM_ENABLE_EXPERIMENTAL -DGTEST_HAS_PTHREAD=1)
add_link_options(-fuse-ld=mold -pthread LINKER:--as-needed)

if(ORAVINE_SANITIZE)
    set(sanitizer_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    list(APPEND language_flags ${sanitizer_flags})
    add_link_options(${sanitizer_flags})
endif()

add_compile_options(${language_flags} -Wall -Wextra -Werror
    -Wno-unused-parameter -Wno-sign-compare
    -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
    # The standard library's own stable sorts would raise this one.
    -Wno-deprecated-declarations)
include_directories(${PROJECT_SOURCE_DIR}/src)

find_program(CCACHE ccache)
if(CCACHE)
    list(APPEND CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1 CCACHE_MAXSIZE=30G
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CCACHE})
endif()
