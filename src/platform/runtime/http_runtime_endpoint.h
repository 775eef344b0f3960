#pragma once

#include <memory>
#include <stop_token>

#include "platform/runtime/runtime_endpoint.h"

namespace Platform {

class RuntimeServer;

/// The runtime endpoint over real HTTP.
class HttpRuntimeEndpoint final : public RuntimeEndpoint {
public:
    /// Without an address, a server of its own answers with the device's time.
    HttpRuntimeEndpoint(std::string address, std::string token);
    ~HttpRuntimeEndpoint() override;

    bool Reachable() const override { return _reachable; }
    void Request(RuntimeAuthorization authorization, Action<RuntimeResponse> onDone) override;

    /// While unreachable, requests end with no connection.
    void SetReachable(bool reachable) { _reachable = reachable; }
    /// While set, the device stays connected but its own server answers with an error status.
    void SetRequestsFail(bool fail) { _requestsFail = fail; }
    int RequestCount() const { return _requestCount; }
    /// Gives up the requests under way and all later ones, so that quitting need not wait for a slow host.
    void Abandon() { _stop.request_stop(); }

private:
    std::string PrepareAddress();

    std::string _address;
    std::string _token;
    std::unique_ptr<RuntimeServer> _server;
    std::stop_source _stop;
    bool _reachable = true;
    bool _requestsFail = false;
    int _requestCount = 0;
};

}  // namespace Platform
