#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// A small store of texts and numbers that outlives the run. Safe on any thread.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    /// Writes the changes now. They are also written with the next frame and when the game quits.
    virtual void Save() = 0;

    int GetInt(std::string_view key, int fallback = 0) const;
    void SetInt(std::string_view key, int value);
};

PreferenceStore& Preferences();

}  // namespace Platform
