/*
 * Asks the runtime endpoint for the server's time and turns the answer into an offset that Now
 * adds to the device clock. Between syncs the device clock carries the time forward.
 */
#include "foundation/clock/trelkit_date_time_provider.h"

#include "engine/data/json.h"
#include "platform/runtime/runtime_endpoint.h"

namespace Qivra::Clockwork {
namespace {

struct ServerTimeResponse {
    void Describe(Fields& fields) { fields("timestamp", timestamp); }

    std::optional<std::int64_t> timestamp;  ///< Unix seconds.
};

}  // namespace

void TrelkitDateTimeProvider::Sync(Action<bool> onDone) {
    Platform::Runtime().Request(
        Platform::RuntimeAuthorization::Bearer,
        {this, [this, onDone](Platform::RuntimeResponse response) { onDone(TakeAnswer(response)); }});
}

bool TrelkitDateTimeProvider::TakeAnswer(const Platform::RuntimeResponse& response) {
    // Tested before the general failure, which clears the offset; a time-out must keep the last
    // one.
    if (response.outcome == Platform::RuntimeResponse::Outcome::TimedOut) return false;
    if (!response.Succeeded()) {
        _timeOffset = {};
        return true;
    }
    const auto answer = Json::ReadGeneral<ServerTimeResponse>(response.body);
    if (!answer || !answer->timestamp) return false;
    const DateTime serverTime = DateTime::FromUnixSeconds(*answer->timestamp);
    if (serverTime == DateTime::MIN || serverTime == DateTime::MAX) return false;
    // A server at 1000 and a device at 940 give +60 seconds.
    _timeOffset = serverTime - DateTime::UtcNow();
    return true;
}

}  // namespace Qivra::Clockwork
