#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Platform {

/// Answers "/runtime" on a free loopback port, in place of the publisher's host.
class RuntimeServer {
public:
    /// A request need not carry a bearer token, but one that does must carry this one.
    explicit RuntimeServer(const std::string& token);
    ~RuntimeServer();

    std::string Address() const;
    /// The server has no clock of its own, so that it follows a simulated one exactly.
    void SetTime(std::int64_t unixSeconds) { _unixSeconds = unixSeconds; }
    /// While set, every answer has the status 500.
    void SetFailing(bool failing) { _failing = failing; }

private:
    std::unique_ptr<httplib::Server> _server;
    int _port = -1;
    std::atomic<std::int64_t> _unixSeconds = 0;
    std::atomic<bool> _failing = false;
    std::atomic<bool> _stopped = false;
    std::thread _thread;
};

}  // namespace Platform
