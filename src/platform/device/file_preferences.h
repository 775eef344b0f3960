#pragma once

#include <filesystem>
#include <mutex>

#include "engine/core/action.h"
#include "engine/data/data_node.h"
#include "platform/device/preferences.h"

namespace Platform {

/// Preferences in a JSON file. A damaged file is reported and read as empty.
class FilePreferences final : public PreferenceStore, public Tracked {
public:
    explicit FilePreferences(std::filesystem::path file);
    ~FilePreferences() override;

    bool HasKey(std::string_view key) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override;

private:
    void MarkChanged();

    const std::filesystem::path _file;
    /// Made once, since only the main thread may name an owner.
    const Action<> _save{this, &FilePreferences::Save};
    mutable std::mutex _mutex;
    DataNode _values = DataNode::Map();
    bool _changed = false;
};

}  // namespace Platform
