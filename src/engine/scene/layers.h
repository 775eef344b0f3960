#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

class DataNode;
class Reader;

/// The 32 layers, named in `content/settings/layers.yaml`.
namespace Layers {

constexpr int COUNT = 32;

/// Throws for an unknown name.
int Index(std::string_view name);
std::string Name(int layer);
/// Reads a layer's name or number.
bool Read(int& layer, const DataNode& node, Reader& reader);

}  // namespace Layers

/// A set of layers. In data: a name, a list of names, "all", `{except: names}` or the bits.
struct LayerMask {
    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Only(int layer) { return {1u << layer}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;

    std::uint32_t bits = 0;
};

bool ReadValue(LayerMask& mask, const DataNode& node, Reader& reader);
DataNode WriteValue(const LayerMask& mask);
