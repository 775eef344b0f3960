/*
 * Turns layer names into numbers from 0 to 31, and sets of layers into masks with one bit for
 * each. The names are parsed at the first lookup and kept from then on. An unknown name throws
 * when code asks through `Index`, but goes to the `Reader` when it comes from data.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/content.h"
#include "engine/data/reader.h"

namespace {

const bool RESERVED = Content::ReserveFolder("settings/");

const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const DataNode& document : Content::ParseFile("settings/layers.yaml")) {
            for (const DataNode& name : document["layers"].Items()) list.push_back(name.Text());
        }
        if (list.size() > Layers::COUNT) Content::ReportError({"settings/layers.yaml"}, "too many layers");
        // Leaves exactly 32 entries: surplus names are cut and missing ones are empty, so `Name`
        // can index any layer from 0 to 31 and throws outside that range.
        list.resize(Layers::COUNT);
        return list;
    }();
    return names;
}

std::optional<int> Find(std::string_view name) {
    const auto found = std::ranges::find(Names(), name);
    // Unnamed layers are stored as empty strings, so an empty name would otherwise match the first
    // of them.
    if (name.empty() || found == Names().end()) return std::nullopt;
    return static_cast<int>(found - Names().begin());
}

}  // namespace

int Layers::Index(std::string_view name) {
    if (const auto layer = Find(name)) return *layer;
    throw std::invalid_argument("Unknown layer '" + std::string(name) + "'");
}

std::string Layers::Name(int layer) {
    return Names().at(layer);
}

bool Layers::Read(int& layer, const DataNode& node, Reader& reader) {
    // An unknown name becomes -1 and so fails the same range check as a bad number.
    const int found = node.IsNumber() ? node.Int() : Find(node.Text()).value_or(-1);
    if (found < 0 || found >= COUNT) return reader.Expected(node, "a layer");
    layer = found;
    return true;
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names) mask = mask | Only(Layers::Index(name));
    return mask;
}

bool ReadValue(LayerMask& mask, const DataNode& node, Reader& reader) {
    if (node.IsNumber() || node.Text() == "all") {
        // A bare number is the bits, not a layer: 5 is binary 101, layers 0 and 2. Within a list,
        // 5 means layer 5.
        mask = node.IsNumber() ? LayerMask{static_cast<std::uint32_t>(node.Int64())} : LayerMask::All();
        return true;
    }
    if (node.Has("except")) {
        if (!ReadValue(mask, node["except"], reader)) return false;
        mask = ~mask;
        return true;
    }
    mask = {};
    for (const DataNode& name : node.IsList() ? node.Items() : std::vector{node}) {
        int layer = 0;
        if (!Layers::Read(layer, name, reader)) return false;
        mask = mask | LayerMask::Only(layer);
    }
    return true;
}

DataNode WriteValue(const LayerMask& mask) {
    // Widened to 64 bits, so a mask with layer 31 stays positive and reads back as the same bits.
    return std::int64_t{mask.bits};
}
