# Third-party headers are precompiled into the user's cache folder, not into the build folder: every checkout then
# names the same file on its command lines, and so shares its objects through the compiler cache.

if(DEFINED ENV{XDG_CACHE_HOME})
    set(user_cache $ENV{XDG_CACHE_HOME})
else()
    set(user_cache $ENV{HOME}/.cache)
endif()
set(ORAVINE_PCH_FOLDER ${user_cache}/oravine/pch CACHE PATH "Where precompiled headers are kept")

set(common_headers
    algorithm array cassert chrono cmath concepts coroutine cstddef cstdint deque filesystem functional limits map
    memory numeric optional ranges set span stdexcept string string_view tuple type_traits typeindex unordered_map
    unordered_set utility variant vector
    fmt/format.h glm/glm.hpp glm/gtc/quaternion.hpp)
set(test_headers ${common_headers} gmock/gmock.h gtest/gtest.h)

# A precompiled header is void once a header inside it changes, so the packages' versions are part of its key.
execute_process(COMMAND dpkg-query --show libc6-dev linux-libc-dev libstdc++-*-dev clang-19 libfmt-dev libglm-dev libgtest-dev
    OUTPUT_VARIABLE header_versions ERROR_QUIET)

# Sets `result` to a precompiled form of the headers that follow, and makes it if nobody has yet.
function(precompile_headers result optimisation)
    set(flags ${language_flags} ${optimisation})
    string(SHA1 key "${CMAKE_CXX_COMPILER};${CMAKE_CXX_COMPILER_VERSION};${header_versions};${flags};${ARGN}")
    string(SUBSTRING ${key} 0 12 key)
    set(header ${ORAVINE_PCH_FOLDER}/${key}/headers.h)
    set(${result} ${header}.pch PARENT_SCOPE)

    file(LOCK ${ORAVINE_PCH_FOLDER}/${key} DIRECTORY GUARD FUNCTION)
    if(NOT EXISTS ${header}.pch.sum)
        message(STATUS "Precompiling third-party headers (${optimisation})")
        list(TRANSFORM ARGN REPLACE "(.+)" "#include <\\1>\n" OUTPUT_VARIABLE lines)
        file(WRITE ${header} ${lines})
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -fpch-instantiate-templates -Xclang -fno-pch-timestamp
            -x c++-header ${header} -o ${header}.pch COMMAND_ERROR_IS_FATAL ANY)
        # The compiler cache reads this in place of the whole precompiled header.
        file(SHA1 ${header}.pch checksum)
        file(WRITE ${header}.pch.sum ${checksum})
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header}.pch.sum)
endfunction()
