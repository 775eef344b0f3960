#include "engine/core/huge_page_heap.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

constexpr const char* TUNABLES = "GLIBC_TUNABLES";
constexpr const char* HUGE_PAGES = "glibc.malloc.hugetlb";

}  // namespace

void RestartWithHugePageHeap(char** arguments) {
    const char* tunables = std::getenv(TUNABLES);
    const std::string before = tunables ? tunables : "";
    // Set already, by this function in the first start or by whoever started the program: as it stands.
    if (before.find(HUGE_PAGES) != std::string::npos) return;
    const std::string setting = std::string(HUGE_PAGES) + "=1";
    if (setenv(TUNABLES, (before.empty() ? setting : before + ":" + setting).c_str(), 1) != 0) return;
    // By its own path rather than the link to it, so that the process keeps its name.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) execv(program.c_str(), arguments);
    // Not started again: the environment as it was, for the programs that this one starts.
    if (tunables) {
        setenv(TUNABLES, before.c_str(), 1);
    } else {
        unsetenv(TUNABLES);
    }
}
