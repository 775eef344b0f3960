/*
 * Turns the named layer rules of the settings file into one mask of ignored layers per layer, with
 * each change entered in both layers' masks so that either side gives the same answer.
 */
#include "engine/physics/simulation/layer_matrix.h"

#include <map>

#include "engine/assets/content.h"
#include "engine/data/fields.h"

namespace {

constexpr std::string_view SETTINGS_FILE = "settings/physics.yaml";
[[maybe_unused]] const bool RESERVED = Content::ReserveFolder(SETTINGS_FILE);

struct LayerRules {
    void Describe(Fields& fields) {
        fields("only", only);
        fields("never", never);
    }

    std::map<std::string, LayerMask> only;
    std::map<std::string, LayerMask> never;
};

void IgnoreAll(LayerMatrix& matrix, const std::string& layerName, LayerMask others) {
    const int layer = Layers::Index(layerName);
    for (int other = 0; other < Layers::COUNT; ++other) {
        if (others.Contains(other)) matrix.Ignore(layer, other, true);
    }
}

}  // namespace

LayerMatrix LayerMatrix::Authored() {
    LayerMatrix matrix;
    for (const DataNode& document : Content::ParseFile(SETTINGS_FILE)) {
        const auto rules = ReadContent<LayerRules>(document);
        // An "only" list is turned round: a layer that lists B and C ignores all others, itself
        // included unless listed. Rules only add to what is ignored, so their order does not
        // matter and one rule from either side is enough to part two layers.
        for (const auto& [layer, partners] : rules.only) IgnoreAll(matrix, layer, ~partners);
        for (const auto& [layer, strangers] : rules.never) IgnoreAll(matrix, layer, strangers);
    }
    return matrix;
}

void LayerMatrix::Ignore(int first, int second, bool ignore) {
    const auto set = [ignore](LayerMask& mask, int layer) {
        mask = ignore ? mask | LayerMask::Only(layer) : mask & ~LayerMask::Only(layer);
    };
    set(_ignored.at(first), second);
    set(_ignored.at(second), first);
}
