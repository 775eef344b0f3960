# Third-party libraries, grouped by the layer that may use them. packages.txt names their Debian packages.

find_package(PkgConfig REQUIRED)

function(add_library_group name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
    add_library(${name} ALIAS PkgConfig::${name})
endfunction()

add_library_group(engine_libraries
    sdl2 SDL2_image glesv2 egl freetype2 harfbuzz bullet openal sndfile yaml-cpp nlohmann_json libcrypto fmt spdlog)
add_library_group(platform_libraries sdl2 libcurl cpp-httplib openssl dbus-1 sqlite3 libpq zlib)
add_library_group(test_libraries gmock_main cpp-httplib openssl)
add_library_group(bench_libraries benchmark)
