#pragma once

#include <string>

#include "engine/core/action.h"

namespace Platform {

struct RuntimeResponse {
    enum class Outcome { Answered, NoConnection, TimedOut };

    /// Answered with a status of 200 to 299.
    bool Succeeded() const { return outcome == Outcome::Answered && status >= 200 && status < 300; }

    Outcome outcome = Outcome::NoConnection;
    int status = 0;
    /// After a success: `{"timestamp":1767225600,"country":"ES"}`.
    std::string body;
};

/// Whether a request carries the bearer token of the settings.
enum class RuntimeAuthorization { None, Bearer };

/// The network as the game sees it: the device's connection, and the publisher's "/runtime" address.
class RuntimeEndpoint {
public:
    virtual ~RuntimeEndpoint() = default;

    /// Whether the device has a connection of any kind. Requests may fail all the same.
    virtual bool Reachable() const = 0;
    /// Sends a GET request. The answer arrives on the main thread, never inside this call.
    virtual void Request(RuntimeAuthorization authorization, Action<RuntimeResponse> onDone) = 0;
};

RuntimeEndpoint& Runtime();

}  // namespace Platform
