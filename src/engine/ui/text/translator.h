#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/scene_event.h"

/// Turns the keys of texts into the player's language.
struct Translator {
    /// Until one is installed, a key reads as itself. Installing counts as a change of language.
    static void Install(Translator translator);
    /// Every text that shows a key translates it again.
    static void LanguageChanged();

    static std::string Translate(std::string_view key);
    /// True for every key while there is no translator.
    static bool Knows(std::string_view key);
    static SceneEvent<>& OnLanguageChanged();

    std::function<std::string(std::string_view key)> translate;
    std::function<bool(std::string_view key)> knows;
};
