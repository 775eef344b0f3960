#pragma once

#include <string>

/// Every parameter that the publisher can change without a new build. A field's name is its remote key.
struct RemoteGameConfig {
#define REMOTE_KEY(Type, key, builtIn) Type key = builtIn;
#include "shell/publisher/remote_keys.inc"
#undef REMOTE_KEY
};

/// The record as the publisher's services fill it.
struct TrelkitGameConfig : RemoteGameConfig {
    /// The built-in defaults with the publisher's current values over them. An unreadable number is logged.
    static TrelkitGameConfig Fetch();
};
