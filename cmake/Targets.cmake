# The vocabulary of CMakeLists.txt.

# Sets `result` to the sources under the given folders (or to a given file, if it exists), less those under EXCEPT.
function(find_sources result)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" EXCEPT)
    list(TRANSFORM arg_UNPARSED_ARGUMENTS APPEND /*.cpp REGEX "^[^.]+$" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${patterns})
    foreach(path IN LISTS arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "^${path}(/|$)")
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Options that layers and programs share:
#   ENGINE    optimise as the engine is          TEST     precompile the test framework too
#   INCLUDE   further include roots              USES     groups of third-party libraries
function(set_up_target target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "ENGINE;TEST" "" "INCLUDE;USES")
    set(optimisation ${ORAVINE_GAME_OPTIMISATION})
    if(arg_ENGINE)
        set(optimisation ${ORAVINE_ENGINE_OPTIMISATION})
    endif()
    set(headers ${common_headers})
    if(arg_TEST)
        set(headers ${test_headers})
    endif()
    precompile_headers(pch ${optimisation} ${headers})
    target_compile_options(${target} PRIVATE ${optimisation} "SHELL:-include-pch \"${pch}\"")
    target_include_directories(${target} PRIVATE ${arg_INCLUDE})
    target_link_libraries(${target} PRIVATE ${arg_USES})
endfunction()

# A set of objects that programs link whole. It passes its libraries on to the linker, but not their headers.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "ENGINE;TEST" "" "SOURCES;INCLUDE;USES")
    if(arg_SOURCES)
        add_library(${name} OBJECT ${arg_SOURCES})
        list(REMOVE_ITEM ARGN SOURCES ${arg_SOURCES})
        set_up_target(${name} ${ARGN})
    else()
        add_library(${name} INTERFACE)
    endif()
endfunction()

# An executable in bin/, made of its own SOURCES and of LAYERS. Without sources there is none.
function(add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "ENGINE;TEST;NEEDS_CONTENT" "" "SOURCES;LAYERS;INCLUDE;USES")
    if(NOT arg_SOURCES)
        return()
    endif()
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LAYERS})
    list(REMOVE_ITEM ARGN NEEDS_CONTENT SOURCES ${arg_SOURCES} LAYERS ${arg_LAYERS})
    set_up_target(${name} ${ARGN})
    if(arg_NEEDS_CONTENT)
        add_dependencies(${name} content)
    endif()
endfunction()
