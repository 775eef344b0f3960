/*
 * Keeps one process-wide pointer to the tools, created on first use, and falls back to a shared
 * neutral object.
 */
#include "foundation/utilities/developer_hook.h"

namespace {

DeveloperHook*& Installed() {
    static DeveloperHook* tools = nullptr;
    return tools;
}

}  // namespace

DeveloperHook& DeveloperHook::Tools() {
    static DeveloperHook neutral;
    DeveloperHook* tools = Installed();
    return tools ? *tools : neutral;
}

void DeveloperHook::Install(DeveloperHook& tools) {
    Installed() = &tools;
}
