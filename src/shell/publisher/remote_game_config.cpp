#include "shell/publisher/remote_game_config.h"

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/engine.h"
#include "platform/publisher/publisher.h"
#include "shell/publisher/remote_faults.h"

namespace {

// The configuration is fetched as the app starts and again as the game does; a bad value is said once.
const FrameHook FORGET_RUN(FramePhase::Shutdown, [] { ProcessWide<RemoteFaults>().Clear(); });

template <class T, class Parser>
void FetchWith(std::string_view key, T& field, Parser parse) {
    const std::optional<std::string> text = Platform::Publisher().RemoteValue(key);
    if (!text) return;
    const std::optional<T> value = parse(*text);
    if (value) field = *value;
    if (ProcessWide<RemoteFaults>().IsNew(key, *text, !value))
        Log::Error("Remote value {} can't be read: {}", key, *text);
}

void FetchKey(std::string_view key, int& field) {
    FetchWith(key, field, ParseInt);
}

void FetchKey(std::string_view key, float& field) {
    FetchWith(key, field, ParseFloat);
}

void FetchKey(std::string_view key, std::string& field) {
    field = Platform::Publisher().RemoteValue(key).value_or(field);
}

}  // namespace

TrelkitGameConfig TrelkitGameConfig::Fetch() {
    TrelkitGameConfig config;
#define REMOTE_KEY(Type, key, builtIn) FetchKey(#key, config.key);
#include "shell/publisher/remote_keys.inc"
#undef REMOTE_KEY
    return config;
}
