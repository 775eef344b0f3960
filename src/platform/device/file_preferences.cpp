/*
 * Loads a JSON map into memory once, answers every read from it and writes it back whole after
 * changes. Each method locks the one mutex, and a change only sets a flag and posts a save to the
 * main thread, so several changes can share one write.
 */
#include "platform/device/file_preferences.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/task.h"

namespace Platform {

FilePreferences::FilePreferences(std::filesystem::path file) : _file(std::move(file)) {
    const std::optional<std::string> text = Files::Read(_file);
    // A file that cannot be read leaves the map empty without a warning.
    if (!text) return;
    Parsed<DataNode> stored = ParseJson(*text);
    if (stored && stored->IsMap()) {
        _values = std::move(*stored);
    } else {
        Log::Warning("The preferences in {} are damaged and start anew", _file.string());
    }
}

FilePreferences::~FilePreferences() {
    // Catches changes whose posted save has not run yet.
    Save();
}

bool FilePreferences::HasKey(std::string_view key) const {
    const std::scoped_lock lock(_mutex);
    return _values.Has(key);
}

std::string FilePreferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::scoped_lock lock(_mutex);
    const DataNode* value = _values.Find(key);
    return value ? value->Text() : std::string(fallback);
}

void FilePreferences::SetString(std::string_view key, std::string_view value) {
    const std::scoped_lock lock(_mutex);
    // While a failed write waits, any setting tries again, even one that repeats a stored value.
    if (!_changed && _values.Has(key) && _values[key].Text() == value) return;
    _values.Set(key, value);
    MarkChanged();
}

void FilePreferences::DeleteKey(std::string_view key) {
    const std::scoped_lock lock(_mutex);
    // Removing an absent key causes no write.
    if (_values.Take(key)) MarkChanged();
}

void FilePreferences::DeleteAll() {
    const std::scoped_lock lock(_mutex);
    _values = DataNode::Map();
    MarkChanged();
}

void FilePreferences::Save() {
    const std::scoped_lock lock(_mutex);
    if (!_changed) return;
    // The flag stays set when the write fails, so the next save tries again.
    _changed = !Guarded("Writing the preferences",
                        [this] { Files::ReplaceAtomically(_file, WriteJson(_values, true), true); });
}

// Call with the mutex held. It posts rather than saves because `Save` takes the same non-recursive
// mutex; surplus posts find the flag cleared and do nothing.
void FilePreferences::MarkChanged() {
    _changed = true;
    MainThread::Post(_save);
}

}  // namespace Platform
