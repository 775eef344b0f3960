/*
 * Reads and writes the player's saves on the game server as JSON posts, one routine for each
 * operation. An operation first renews a session that is about to end, then builds its body and
 * goes through one shared call that adds the credential, retries and fills in a reply. The
 * operation then checks the answer's shape before it reports success. The session is state common
 * to all of this: sign-ins and refreshes replace it, a logout clears it, and it can change
 * whenever a routine waits. The free functions at the top build and read the messages.
 */
#include "online/remote/game_server_remote_storage.h"

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/task.h"
#include "engine/data/data_node.h"
#include "online/remote/game_server_messages.h"
#include "platform/runtime/http_client.h"
#include "platform/runtime/runtime_endpoint.h"

namespace Saves::Remote::Storages {

namespace {

// 64 * 1,048,576 = 67,108,864, the limit set on each request for its answer.
constexpr std::size_t LARGEST_ANSWER = 64 << 20;
/// A session is refreshed when it has less than this left.
constexpr std::int64_t REFRESH_AHEAD_SECONDS = 60;

/// Whether an answer is the server's own count of the objects that a write or a deletion took: a page of a proxy or a
/// network's sign-in portal that comes back with a success status proves nothing of the cloud.
bool CountsAll(const GameServerRemoteStorage::Reply& reply, const char* member, std::size_t count) {
    // A write of 19 entries passes only with the integer 19 under "written"; 18, the text "19" or
    // a missing member all fail.
    const DataNode body = Read(reply.text);
    return body[member].GetKind() == DataNode::Kind::Integer &&
           body[member].Int64() == static_cast<std::int64_t>(count);
}

}  // namespace

std::string Body(std::initializer_list<std::pair<const char*, DataNode>> members) {
    DataNode node = DataNode::Map();
    for (const auto& [key, value] : members) node.Set(key, value);
    return WriteJson(node);
}

// For nesting inside a body. What Body returns is already text and would end up as a quoted string
// there.
DataNode Object(std::initializer_list<std::pair<const char*, DataNode>> members) {
    DataNode node = DataNode::Map();
    for (const auto& [key, value] : members) node.Set(key, value);
    return node;
}

DataNode Read(std::string_view text) {
    Parsed<DataNode> node = ParseJson(text);
    // Valid JSON that is an array or a bare number also becomes a null node. Callers here index
    // the result without a null test and check the member's kind instead.
    return node && node->IsMap() ? std::move(*node) : DataNode();
}

std::int64_t Now() {
    return DateTime::UtcNow().ToUnixSeconds();
}

// The transport case comes first, since there is no answer to read then. A refusal whose body is
// no JSON object, such as a 503 with an HTML page, gives "the server answered 503".
std::string Message(const GameServerRemoteStorage::Reply& reply) {
    if (reply.kind == GameServerRemoteStorage::Reply::Kind::NoTransport) return "the server could not be reached";
    const DataNode body = Read(reply.text);
    if (body["message"].IsString()) return body["message"].Text();
    return fmt::format("the server answered {}", reply.status);
}

GameServerRemoteStorage::GameServerRemoteStorage(std::string scheme, std::string host, int port, std::string serverKey,
                                                 int timeout)
    : _scheme(std::move(scheme)),
      _host(std::move(host)),
      _port(port),
      _serverKey(std::move(serverKey)),
      _timeout(timeout) {}

GameServerRemoteStorage::~GameServerRemoteStorage() {
    Abandon();
}

// Requests under way hold tokens of the old stop source and see the stop. The new source gives
// later calls a token that is not stopped yet.
void GameServerRemoteStorage::Abandon() {
    _stop.request_stop();
    _stop = {};
}

bool GameServerRemoteStorage::HasSession() const {
    return _session != nullptr;
}

std::string GameServerRemoteStorage::UserId() const {
    return _session ? _session->userId : "";
}

// With an expiry of 1000 this is true at 999 and false at 1000, while HasSession stays true for
// both.
bool GameServerRemoteStorage::IsAuthenticated() const {
    return _session && _session->expiresAt > Now();
}

// Routes come without a leading slash, as in "storage/read", because the format puts one before
// them.
std::string GameServerRemoteStorage::Address(std::string_view route) const {
    return fmt::format("{}://{}:{}/v1/{}", _scheme, _host, _port, route);
}

// The route and body are taken by value because the routine outlives the caller's temporaries. The
// reply is written on every way out, so a caller can read it as soon as the wait ends.
Routine GameServerRemoteStorage::Call(std::string route, std::string body, Credential credential,
                                      std::shared_ptr<Reply> reply) {
    float pause = FIRST_RETRY_SECONDS;
    bool refreshed = false;
    for (int attempt = 0;; ++attempt) {
        // Asked before each sending, so a connection lost during a pause ends the call here.
        if (!Platform::Runtime().Reachable()) {
            *reply = {Reply::Kind::NoTransport};
            co_return;
        }
        // Built anew on each pass, so that a token renewed below goes out with the next sending.
        Platform::HttpRequest request{.address = Address(route),
                                      .timeout = std::chrono::seconds(_timeout),
                                      .stop = _stop.get_token(),
                                      .largestAnswer = LARGEST_ANSWER};
        if (credential == Credential::ServerKey) {
            request.headers.push_back("X-Server-Key: " + _serverKey);
        } else if (_session) {
            request.bearerToken = _session->token;
        } else {
            *reply = {Reply::Kind::Refused, 401, R"({"message":"there is no session"})"};
            // The reply imitates the server's own refusal: its JSON text lets Message read it like
            // any other.
            co_return;
        }
        // A server that follows a test's clock reads the simulated time; any other ignores it.
        if (DeviceClock::Simulated()) request.headers.push_back(fmt::format("X-Test-Time: {}", Now()));

        const auto answer = std::make_shared<Platform::RuntimeResponse>();
        // The task copies the request and body and shares the answer, so it uses nothing that
        // lives only in this routine.
        co_yield Task::Run([request, body, answer](CancellationToken) { *answer = HttpPostJson(request, body); });
        const bool answered = answer->outcome == Platform::RuntimeResponse::Outcome::Answered;
        if (answered && answer->status == 401 && credential == Credential::Session && _session && !refreshed) {
            // The server's clock, not the device's, ends a session: one it refused is refreshed once and sent again.
            refreshed = true;
            const auto renewed = std::make_shared<bool>(false);
            // Refresh comes back through Call, but with the server key, which the condition above
            // excludes, so the two cannot recurse endlessly. If it fails, the 401 falls through
            // and becomes the reply.
            co_yield Refresh(renewed);
            if (*renewed) continue;
        }
        // Anything below 500 is final: a 404 is a refusal at once, while a 503 or a failed
        // transport goes on to the retry.
        if (answered && answer->status < 500) {
            *reply = {answer->Succeeded() ? Reply::Kind::Answered : Reply::Kind::Refused, answer->status,
                      std::move(answer->body)};
            co_return;
        }
        if (attempt == MAX_RETRIES || _stop.stop_requested()) {
            *reply = {answered ? Reply::Kind::Refused : Reply::Kind::NoTransport, answer->status,
                      std::move(answer->body)};
            co_return;
        }
        co_yield Wait::UnscaledSeconds(pause);
        pause *= 2;
    }
}

// At time 1000 an expiry of 1061 is left alone and one of 1060 is refreshed, provided that the
// refresh token ends after 1000.
Routine GameServerRemoteStorage::EnsureFreshSession() {
    // Compared, not subtracted: the times are the server's, which may lie anywhere in their range.
    if (!_session || _session->expiresAt > Now() + REFRESH_AHEAD_SECONDS || _session->refreshExpiresAt <= Now()) {
        co_return;
    }
    // The outcome is dropped on purpose of the flow: after a failed refresh the old session stays,
    // and the caller's own request shows whether the server still takes it.
    co_yield Refresh(std::make_shared<bool>(false));
}

// Needs a session on entry, since the refresh token is read at once; both callers test for one
// first.
Routine GameServerRemoteStorage::Refresh(std::shared_ptr<bool> renewed) {
    const auto reply = std::make_shared<Reply>();
    co_yield Call("session/refresh", Body({{"refreshToken", _session->refreshToken}}), Credential::ServerKey, reply);
    // The session may have been cleared while the call waited.
    if (!_session) co_return;
    // A copy, because TakeSession puts a new object in the pointer's place.
    const Session previous = *_session;
    if (!reply->Ok() || !TakeSession(*reply)) {
        Log::Warning("The cloud session could not be refreshed: {}", Message(*reply));
        *_session = previous;
        co_return;
    }
    // Whether the account was new is known from the sign-in, and a refresh in between must not
    // change what is announced later.
    _session->created = previous.created;
    *renewed = true;
}

Routine GameServerRemoteStorage::Save(std::vector<StorageEntry> entries, std::shared_ptr<bool> succeeded) {
    *succeeded = false;
    // At time 1000, an expiry of 900 with a refresh expiry of 5000 passes and is renewed below.
    // Only when both have passed does the save end without a request.
    if (!_session || (_session->expiresAt <= Now() && _session->refreshExpiresAt <= Now())) {
        Log::Error("[Save]: Unexpected session state. Session or refresh token expired.");
        co_return;
    }
    co_yield EnsureFreshSession();
    DataNode objects = DataNode::List();
    for (const StorageEntry& entry : entries) {
        objects.Append(Object({{"collection", entry.Collection}, {"key", entry.Key}, {"value", entry.Data}}));
    }
    const auto reply = std::make_shared<Reply>();
    co_yield Call("storage/write", Body({{"objects", std::move(objects)}}), Credential::Session, reply);
    // A success status is not enough: the server must count as many written objects as were sent.
    if (!reply->Ok() || !CountsAll(*reply, "written", entries.size())) {
        const std::string message = reply->Ok() ? "the answer cannot be read" : Message(*reply);
        Log::Error("[Save]: the write was answered with an error: {}", message);
        co_return;
    }
    *succeeded = true;
}

Routine GameServerRemoteStorage::LoadAll(std::string collection,
                                         std::shared_ptr<Outcome<std::vector<StorageEntry>>> entries) {
    *entries = {};
    co_yield EnsureFreshSession();
    // Gathered aside and handed over at the end, so an error on the third page reports only the
    // error and none of the first two pages.
    std::vector<StorageEntry> listed;
    std::string cursor;
    for (int page = 0; page < MAX_PAGES; ++page) {
        const auto reply = std::make_shared<Reply>();
        co_yield Call("storage/list",
                      Body({{"collection", collection}, {"owner", UserId()}, {"limit", LIST_PAGE}, {"cursor", cursor}}),
                      Credential::Session, reply);
        const DataNode body = reply->Ok() ? Read(reply->text) : DataNode();
        if (!reply->Ok() || !body["objects"].IsList()) {
            const std::string message = reply->Ok() ? "the answer cannot be read" : Message(*reply);
            Log::Error("[LoadAll]: the listing was answered with an error: {}", message);
            entries->error = message;
            co_return;
        }
        for (const DataNode& object : body["objects"].Items()) {
            if (!object["key"].IsString() || !object["value"].IsString()) {
                Log::Error("[LoadAll]: the listing was answered with an error: an object cannot be read");
                entries->error = "an object cannot be read";
                co_return;
            }
            listed.emplace_back(object["key"].Text(), object["value"].Text(), StorageEntry::SavesCollectionKey);
        }
        // A page without a text cursor is the last. The first request sends an empty one.
        if (!body["cursor"].IsString()) break;
        cursor = body["cursor"].Text();
    }
    entries->value = std::move(listed);
}

Routine GameServerRemoteStorage::Load(std::string collection, std::string key,
                                      std::shared_ptr<Outcome<std::optional<std::string>>> text) {
    *text = {};
    co_yield EnsureFreshSession();
    const auto reply = std::make_shared<Reply>();
    co_yield Call(
        "storage/read",
        Body({{"owner", UserId()}, {"objects", DataNode::List({Object({{"collection", collection}, {"key", key}})})}}),
        Credential::Session, reply);
    const DataNode body = reply->Ok() ? Read(reply->text) : DataNode();
    if (!reply->Ok() || !body["objects"].IsList()) {
        const std::string message = reply->Ok() ? "the answer cannot be read" : Message(*reply);
        Log::Error("[Load]: the read was answered with an error: {}", message);
        text->error = message;
        co_return;
    }
    // No object, or one whose value is no text, counts as a read that worked and found nothing;
    // the error stays for refusals and unreadable answers.
    if (body["objects"].Items().empty() || !body["objects"][0]["value"].IsString()) {
        text->value = std::optional<std::string>();
    } else {
        text->value = body["objects"][0]["value"].Text();
    }
}

Routine GameServerRemoteStorage::Delete(std::string collection, std::shared_ptr<bool> succeeded,
                                        std::vector<std::string> keep) {
    *succeeded = false;
    const auto keys = std::make_shared<Outcome<std::vector<StorageEntry>>>();
    // The deletion names each object by key, so the keys must be listed first; if that fails,
    // nothing is deleted.
    co_yield LoadAll(collection, keys);
    if (keys->Failed()) {
        Log::Error("[GetKeys]: the keys could not be listed: {}", keys->error);
        co_return;
    }
    DataNode objects = DataNode::List();
    for (const StorageEntry& entry : *keys->value) {
        if (std::ranges::find(keep, entry.Key) != keep.end()) continue;
        objects.Append(Object({{"collection", collection}, {"key", entry.Key}, {"owner", UserId()}}));
    }
    // Counted before the list is moved into the body. With 19 keys listed and 2 of them kept, the
    // answer must say 17; with all kept, an empty request still goes out and must be answered with
    // 0.
    const std::size_t count = objects.Items().size();
    const auto reply = std::make_shared<Reply>();
    co_yield Call("storage/delete", Body({{"objects", std::move(objects)}}), Credential::Session, reply);
    if (!reply->Ok() || !CountsAll(*reply, "deleted", count)) {
        const std::string message = reply->Ok() ? "the answer cannot be read" : Message(*reply);
        Log::Error("[Delete]: the deletion was answered with an error: {}", message);
        co_return;
    }
    *succeeded = true;
}

Routine GameServerRemoteStorage::Disconnect() {
    if (!_session) co_return;
    const auto reply = std::make_shared<Reply>();
    co_yield Call("session/logout", Body({{"refreshToken", _session->refreshToken}}), Credential::Session, reply);
    // A 401 means that the server no longer knows the session, which is as good as a logout. After
    // any other failure the session is kept, so the logout can be tried again.
    if (!reply->Ok() && reply->status != 401) {
        Log::Error("[Disconnect]: the logout was answered with an error: {}", Message(*reply));
        co_return;
    }
    _session.reset();
}

}  // namespace Saves::Remote::Storages
