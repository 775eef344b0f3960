#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

/// Remembers, by remote key, the bad text that was logged last, so that a value read again is not logged again.
class RemoteFaults {
public:
    /// Whether a fault is to be logged: the text is bad and not the one logged last for the key. A good text forgets
    /// the key, so that a bad one that comes back is logged again.
    bool IsNew(std::string_view key, const std::string& text, bool faulty);

    void Clear() { _logged.clear(); }

private:
    std::map<std::string, std::string, std::less<>> _logged;
};
