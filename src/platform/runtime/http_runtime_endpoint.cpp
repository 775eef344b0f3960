/*
 * Fetches the runtime answer over HTTP, from the configured address or, when that is empty, from a
 * loopback server made at the first request that needs it. `Request` prepares everything on the
 * calling thread, a task then blocks in `HttpGet`, and the shared response carries the result to
 * `onDone`.
 */
#include "platform/runtime/http_runtime_endpoint.h"

#include "engine/core/date_time.h"
#include "engine/core/task.h"
#include "platform/runtime/http_client.h"
#include "platform/runtime/runtime_server.h"

namespace Platform {

HttpRuntimeEndpoint::HttpRuntimeEndpoint(std::string address, std::string token)
    : _address(std::move(address)), _token(std::move(token)) {}

HttpRuntimeEndpoint::~HttpRuntimeEndpoint() {
    Abandon();
}

void HttpRuntimeEndpoint::Request(RuntimeAuthorization authorization, Action<RuntimeResponse> onDone) {
    ++_requestCount;
    const auto response = std::make_shared<RuntimeResponse>();
    const auto deliver = Action<>::Unowned([response, onDone] { onDone(*response); });
    // The response still holds its defaults, `NoConnection` and status 0. Posting it keeps
    // `onDone` from running inside this call.
    if (!_reachable) {
        MainThread::Post(deliver);
        return;
    }

    HttpRequest request{.address = PrepareAddress(), .stop = _stop.get_token()};
    if (authorization == RuntimeAuthorization::Bearer) request.bearerToken = _token;
    Task::Run([request, response](CancellationToken) { *response = HttpGet(request); }).Then(deliver);
}

std::string HttpRuntimeEndpoint::PrepareAddress() {
    if (!_address.empty()) return _address;
    if (!_server) _server = std::make_unique<RuntimeServer>(_token);
    // Time and failure switch are handed over anew for each request, as the server keeps no clock.
    _server->SetTime(DateTime::UtcNow().ToUnixSeconds());
    _server->SetFailing(_requestsFail);
    return _server->Address();
}

}  // namespace Platform
