/*
 * Runs a small HTTP server on its own thread that answers with a JSON time and country. The
 * constructor binds the port, starts the thread and returns once the server listens or the thread
 * has given up. Handlers run on the server's threads, so the values that the owner changes
 * meanwhile are atomics.
 */
#include "platform/runtime/runtime_server.h"

#include <fmt/format.h>
#include <httplib.h>

namespace Platform {

namespace {

constexpr const char* HOST = "127.0.0.1";
/// The code for an unknown country.
constexpr const char* COUNTRY = "ZZ";

}  // namespace

RuntimeServer::RuntimeServer(const std::string& token) : _server(std::make_unique<httplib::Server>()) {
    _server->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(2).release(); };
    // One request per connection, so that an idle client does not keep one of the two workers.
    _server->set_keep_alive_max_count(1);
    _server->set_tcp_nodelay(true);
    _server->Get("/runtime", [this, token](const httplib::Request& request, httplib::Response& response) {
        if (_failing) {
            response.status = 500;
        } else if (request.has_header("Authorization") &&
                   request.get_header_value("Authorization") != "Bearer " + token) {
            response.status = 401;
        } else {
            // The game reads the ten digits by their position.
            response.set_content(fmt::format(R"({{"timestamp":{},"country":"{}"}})", _unixSeconds.load(), COUNTRY),
                                 "application/json");
        }
    });

    // A failed bind gives a port below zero; the thread then skips listening and sets `_stopped`,
    // which ends the wait below.
    _port = _server->bind_to_any_port(HOST);
    _thread = std::thread([this] {
        if (_port > 0) _server->listen_after_bind();
        _stopped = true;
    });
    // A server that has not begun to listen cannot be stopped.
    while (!_server->is_running() && !_stopped) std::this_thread::sleep_for(std::chrono::microseconds(100));
}

RuntimeServer::~RuntimeServer() {
    _server->stop();
    _thread.join();
}

std::string RuntimeServer::Address() const {
    return fmt::format("http://{}:{}/runtime", HOST, _port);
}

}  // namespace Platform
