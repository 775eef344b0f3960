#!/bin/bash
# Fails when a source includes a header that its layer must not know. Run from the project's root.

status=0

# forbid RULE PATTERN FOLDER...
forbid() {
    local rule=$1 pattern=$2 found
    shift 2
    found=$(grep -rnsP --include='*.h' --include='*.cpp' "^#include $pattern" "$@" /dev/null)
    if [[ -n $found ]]; then
        sed -E "s|^([^:]+:[0-9]+):|\1: error: $rule: |" <<<"$found"
        status=1
    fi
}

mapfile -t game_folders < <(find src -mindepth 1 -maxdepth 1 -type d ! -name engine ! -name platform ! -name app)

forbid "the engine includes only the engine" '"(?!engine/)' src/engine
forbid "the platform includes only itself and the engine" '"(?!engine/|platform/)' src/platform
forbid "the game does not include the application" '"app/' "${game_folders[@]}"
forbid "the game reaches third-party libraries through the engine" \
    '<(SDL|GLES|EGL|AL/|sndfile|ft2build|freetype|hb|bt[A-Z]|bullet|nlohmann|yaml-cpp|openssl|curl|httplib|spdlog)' \
    "${game_folders[@]}"

mapfile -t tool_users < <(printf '%s\n' "${game_folders[@]}" | grep -v '^src/debug$')
forbid "the game reaches the developer tools only through DeveloperHook" '"debug/' "${tool_users[@]}"
forbid "the purchases reach the shop, which is built on them, only through ShopHook" '"shop/' src/purchases

exit $status
