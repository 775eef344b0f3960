#pragma once

#include <httplib.h>

#include <cstddef>
#include <functional>
#include <memory>

#include "platform/gameserver/game_server.h"

namespace Platform {

/// An HTTP server whose workers take only requests that have arrived whole, header and body. One gate thread holds
/// every connection until then (and between the requests of a kept-alive one), so that slow or idle clients keep no
/// worker from the others. Answers go out without delay (TCP_NODELAY).
class GatedHttpServer final : public httplib::Server {
public:
    /// Checks from its header alone a request whose body is larger than 64 KB, before the gate holds the body: answers
    /// 100 and the largest body that the request may have, or the status of a refusal that it set in the response.
    using BodyAdmission = std::function<int(const httplib::Request&, httplib::Response&, std::size_t& largest)>;

    explicit GatedHttpServer(ConnectionLimits limits);
    ~GatedHttpServer() override;

    /// Before `listen_after_bind`; without it every body up to the payload's largest length is held.
    void SetBodyAdmission(BodyAdmission admission);

    /// Widens the listen queue of the bound socket to the limit's backlog.
    void WidenBacklog();
    /// Ends the gate and the workers, closing what they hold; after `stop`.
    void Close();
    /// The connection of the request that this thread answers closes after the answer: its body was left unread.
    static void CloseAfterAnswer();

    struct Gate;

private:
    bool process_and_close_socket(socket_t sock) override;

    std::unique_ptr<Gate> _gate;
};

}  // namespace Platform
