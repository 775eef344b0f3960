#pragma once

#include <httplib.h>

#include <memory>

#include "platform/gameserver/game_server.h"

namespace Platform {

/// An HTTP server whose workers take only requests whose header has arrived whole. One gate thread holds every
/// connection until then (and between the requests of a kept-alive one), so that slow or idle clients keep no worker
/// from the others. Answers go out without delay (TCP_NODELAY).
class GatedHttpServer final : public httplib::Server {
public:
    explicit GatedHttpServer(ConnectionLimits limits);
    ~GatedHttpServer() override;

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
