/*
 * Compares each text with the last bad one kept for its key; IsNew both answers and updates that
 * memory.
 */
#include "shell/publisher/remote_faults.h"

bool RemoteFaults::IsNew(std::string_view key, const std::string& text, bool faulty) {
    const auto logged = _logged.find(key);
    if (!faulty) {
        if (logged != _logged.end()) _logged.erase(logged);
        return false;
    }
    if (logged == _logged.end()) {
        _logged.emplace(std::string(key), text);
        return true;
    }
    if (logged->second == text) return false;
    logged->second = text;
    return true;
}
