#pragma once

#include <chrono>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/runtime_endpoint.h"

namespace Platform {

struct HttpRequest {
    std::string address;
    /// None is sent when empty.
    std::string bearerToken;
    std::chrono::milliseconds timeout = std::chrono::seconds(10);
    /// Gives the request up early.
    std::stop_token stop;
    /// Lines such as "X-Server-Key: ...", which are sent in the clear only to this machine.
    std::vector<std::string> headers;
    /// The longest answer that is taken.
    std::size_t largestAnswer = 1 << 20;
    /// Extra headers and the bearer token keep a request from leaving in the clear for another machine.
    bool IsSecret() const { return !bearerToken.empty() || !headers.empty(); }
};

/// Sends a GET request and blocks until it ends. Speaks HTTP and HTTPS only, checks certificates, follows no
/// redirection, and sends a token in the clear only to this machine.
RuntimeResponse HttpGet(const HttpRequest& request);
/// Sends a POST request with a JSON body, gzip-compressed, and takes gzip-compressed answers. Blocks as `HttpGet`.
RuntimeResponse HttpPostJson(const HttpRequest& request, std::string_view body);

}  // namespace Platform
