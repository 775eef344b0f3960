#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The name of an animator's parameter, state or tag, as a 32-bit hash. Texts and hashes both convert to it.
struct AnimatorId {
    static constexpr int Hash(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (const char letter : name) hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619u;
        return static_cast<int>(hash);
    }

    constexpr AnimatorId() = default;
    constexpr AnimatorId(int hashed) : hash(hashed) {}
    constexpr AnimatorId(const char* name) : hash(Hash(name)) {}
    constexpr AnimatorId(std::string_view name) : hash(Hash(name)) {}
    AnimatorId(const std::string& name) : hash(Hash(name)) {}

    bool operator==(const AnimatorId&) const = default;

    int hash = 0;
};

/// Where a layer stands in one state. All zero when there is no such state.
struct AnimatorStateInfo {
    bool IsName(AnimatorId id) const { return name == id; }
    bool IsTag(AnimatorId id) const { return tag == id; }

    AnimatorId name;
    AnimatorId tag;
    float normalizedTime = 0;  ///< 1 is one full play. It keeps counting, also past the end of a clip that holds.
    float length = 0;          ///< Seconds of one play at speed 1.
    bool loops = false;
};
