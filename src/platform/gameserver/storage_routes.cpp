// The routes that write, read, list and delete the stored objects of the session's user.

#include <openssl/evp.h>

#include "engine/core/cipher.h"
#include "platform/gameserver/game_routes.h"

namespace Platform::GameRoutes {

using json = nlohmann::json;
using namespace GameRequests;

namespace {

constexpr int MAX_PAGE = 100;
constexpr std::size_t LONGEST_CURSOR = 512;

/// An object of a write, read or delete names its collection and key, and no owner but the session's user.
ObjectKey KeyOf(const json& object, const std::string& user) {
    if (!object.is_object()) throw Refusal{400, "an object must be a JSON object"};
    ObjectKey key{Id(object, "collection"), Id(object, "key")};
    if (object.contains("owner") && object["owner"] != user) {
        throw Refusal{403, "a session reaches only its own user's objects"};
    }
    return key;
}

std::vector<ObjectKey> KeysOf(const json& objects, const std::string& user) {
    std::vector<ObjectKey> keys;
    for (const json& object : objects) keys.push_back(KeyOf(object, user));
    return keys;
}

std::string EncodeCursor(std::string_view key) {
    std::string text(4 * ((key.size() + 2) / 3) + 1, '\0');
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(key.data()), static_cast<int>(key.size())));
    return text;
}

}  // namespace

json Write(const Call& call) {
    RefuseFailing(call, "write");
    const json& objects = GameRequests::List(call.body, "objects", MOST_OBJECTS);
    std::vector<StoredObject> written;
    std::size_t total = 0;
    for (const json& object : objects) {
        ObjectKey key = KeyOf(object, call.user);
        // A value is checked as the JSON text that it must be, which may hold the layout's tabs and line breaks.
        if (!object.contains("value") || !object["value"].is_string()) {
            throw Refusal{400, fmt::format("'value' must be a JSON object text of at most {} bytes", LARGEST_VALUE)};
        }
        std::string value = object["value"].get<std::string>();
        if (value.size() > LARGEST_VALUE) {
            throw Refusal{413, fmt::format("a value is larger than {} bytes", LARGEST_VALUE)};
        }
        total += value.size();
        if (total > LARGEST_WRITE) {
            throw Refusal{413, fmt::format("the values of one write are larger than {} bytes", LARGEST_WRITE)};
        }
        if (NestsDeeperThan(value, DEEPEST_VALUE)) {
            throw Refusal{400, fmt::format("a value nests deeper than {} levels", DEEPEST_VALUE)};
        }
        const json parsed = json::parse(value, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object()) throw Refusal{400, "a value must be a JSON object text"};
        written.push_back({std::move(key.collection), std::move(key.key), std::move(value)});
    }
    call.storage.Write(call.user, written);
    return {{"written", objects.size()}};
}

json Read(const Call& call) {
    RefuseFailing(call, "read");
    // An answer stays within what the game accepts, as a page of a listing does; a read that would pass it is refused
    // before it is made, however many objects (or copies of one) it names.
    json answer = {{"objects", json::array()}};
    std::size_t bytes = 0;
    for (StoredObject& found : call.storage.Read(
             call.user, KeysOf(GameRequests::List(call.body, "objects", MOST_OBJECTS), call.user), LARGEST_PAGE)) {
        json object = {{"collection", std::move(found.collection)},
                       {"key", std::move(found.key)},
                       {"value", std::move(found.value)}};
        bytes += object.dump().size();
        if (bytes > LARGEST_PAGE) {
            throw Refusal{413, fmt::format("the objects asked for are larger than {} bytes: ask for fewer at a time",
                                           LARGEST_PAGE)};
        }
        answer["objects"].push_back(std::move(object));
    }
    return answer;
}

json List(const Call& call) {
    RefuseFailing(call, "list");
    const std::string collection = Id(call.body, "collection");
    const auto limit = static_cast<int>(Whole(call.body, "limit", 1, MAX_PAGE, MAX_PAGE));
    std::string after;
    if (const std::optional<std::string> cursor = OptionalText(call.body, "cursor", LONGEST_CURSOR);
        cursor && !cursor->empty()) {
        // Every cursor is a key that was written, so one that decodes to anything else was made up.
        const std::optional<std::string> decoded = DecodeBase64(*cursor);
        if (!decoded || !IsPrintableId(*decoded)) throw Refusal{400, "the cursor is not one of this server's"};
        after = *decoded;
    }
    // One more than a page tells whether another follows; a cursor is only the last key, valid on any server.
    const std::vector<StoredObject> rows = call.storage.List(call.user, collection, after, limit + 1);
    // A page also ends before its answer would pass what the game accepts; it holds at least one object.
    json answer = {{"objects", json::array()}};
    std::size_t bytes = 0;
    for (const StoredObject& row : rows) {
        json object = {{"collection", collection}, {"key", row.key}, {"value", row.value}};
        const std::size_t size = object.dump().size();
        const bool full = static_cast<int>(answer["objects"].size()) == limit ||
                          (!answer["objects"].empty() && bytes + size > LARGEST_PAGE);
        if (full) {
            answer["cursor"] = EncodeCursor(answer["objects"].back()["key"].get<std::string>());
            break;
        }
        bytes += size;
        answer["objects"].push_back(std::move(object));
    }
    return answer;
}

json Delete(const Call& call) {
    RefuseFailing(call, "write");
    const json& objects = GameRequests::List(call.body, "objects", MOST_OBJECTS);
    call.storage.Delete(call.user, KeysOf(objects, call.user));
    return {{"deleted", objects.size()}};
}

}  // namespace Platform::GameRoutes
