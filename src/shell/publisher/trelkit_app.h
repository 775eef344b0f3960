#pragma once

/// Starts the publisher's services.
class TrelkitApp {
public:
    /// Once, before the first scene is loaded.
    static void Initialize();
};
