#pragma once

#include <unistd.h>

#include <fstream>
#include <optional>
#include <string>

#include "engine/core/text.h"

/// A process forked from a test, which the test may kill at any moment, with a pipe from it to the test.
struct ForkedChild {
    pid_t pid = -1;
    int pipe = -1;  ///< The read end in the test; the write end in the child.

    bool InChild() const { return pid == 0; }
};

/// Fork copies only the calling thread, so a parent with others could leave the child a lock that no one releases:
/// only a single-threaded test forks. None when it cannot.
inline std::optional<ForkedChild> ForkWithPipe() {
    std::ifstream status("/proc/self/status");
    bool single = false;
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Threads:")) single = ParseInt(Trim(line.substr(8))) == 1;
    }
    int pipes[2];
    if (!single || ::pipe(pipes) != 0) return std::nullopt;
    const pid_t pid = fork();
    if (pid < 0) return std::nullopt;
    close(pipes[pid == 0 ? 0 : 1]);
    return ForkedChild{.pid = pid, .pipe = pipes[pid == 0 ? 1 : 0]};
}
