#pragma once

#include <chrono>
#include <stop_token>
#include <string>

#include "platform/runtime/runtime_endpoint.h"

namespace Platform {

struct HttpRequest {
    std::string address;
    /// None is sent when empty.
    std::string bearerToken;
    std::chrono::milliseconds timeout = std::chrono::seconds(10);
    /// Gives the request up early.
    std::stop_token stop;
};

/// Sends a GET request and blocks until it ends. Speaks HTTP and HTTPS only, checks certificates, follows no
/// redirection, and sends a token in the clear only to this machine.
RuntimeResponse HttpGet(const HttpRequest& request);

}  // namespace Platform
