/*
 * Reads a planet's recipe from its document and checks that a player can get through it. The
 * `Describe` methods tie document keys to members, and `Recipe::From` reads through them after
 * handing the common ground down to the regions. While elements are read, the kinds in their costs
 * join their needs, on which the later check relies. That check works out everything that can ever
 * be reached, then looks for regions and elements left outside.
 */
#include "content_builder/planets/recipe.h"

#include <algorithm>
#include <set>

#include "engine/core/text.h"
#include "engine/data/fields.h"

namespace Planets {
namespace {

/// What a player can have reached, by names of regions, elements and resource kinds.
class Reach {
public:
    explicit Reach(const Recipe& recipe) : _kinds(recipe.brings.begin(), recipe.brings.end()) {
        // Repeats until a pass adds no name, so the order of the regions does not matter. If B,
        // which comes from A, is listed before A, the first pass builds A, the second B, and the
        // third changes nothing and ends the loop. The huge first value of `before` makes sure
        // that one pass runs.
        for (std::size_t before = ~0u; before != _built.size();) {
            before = _built.size();
            for (const RegionRecipe& region : recipe.regions) Visit(region);
        }
    }

    bool Built(const std::string& name) const { return _built.contains(name); }

    bool Unlocked(const RegionRecipe& region) const {
        // `unlockedBy` may name a region, an element or `region/element`, as `Visit` records all
        // three forms. An objective counts as met from the start.
        const bool opened = region.unlockedBy.empty() || region.unlockedBy == BY_OBJECTIVE || Built(region.unlockedBy);
        return opened && (region.from.empty() || Built(region.from));
    }

    std::optional<std::string> Lacking(const std::vector<std::string>& kinds) const {
        const auto lacking = std::ranges::find_if(kinds, [&](const auto& kind) { return !_kinds.contains(kind); });
        return lacking != kinds.end() ? std::optional(*lacking) : std::nullopt;
    }

    // Amounts are dropped: the check asks whether a kind can be had at all, not how much of it.
    static std::vector<std::string> Kinds(const RegionRecipe& region) {
        std::vector<std::string> kinds;
        for (const auto& [kind, amount] : region.cost) kinds.push_back(kind);
        return kinds;
    }

private:
    // Does nothing until the region is unlocked and its cost can be met, and may run again on a
    // region already built. An element with unmet needs is passed over without holding back its
    // region; a later pass tries it again with the kinds gained since.
    void Visit(const RegionRecipe& region) {
        if (!Unlocked(region) || Lacking(Kinds(region))) return;
        _built.insert(region.name);
        for (const ElementRecipe& element : region.elements) {
            if (Lacking(element.needs)) continue;
            _built.insert(element.name);
            _built.insert(region.name + "/" + element.name);
            _kinds.insert(element.gives.begin(), element.gives.end());
        }
    }

    std::set<std::string> _kinds;
    std::set<std::string> _built;
};

/// Collects the kinds of all `[Kind, amount]` pairs in a cost of any number of stages.
void CollectKinds(const DataNode& cost, std::vector<std::string>& kinds) {
    // A pair ends the descent. In `[[Wood, 5], [Stone, 2]]` the first item is a list and not a
    // string, so both items are visited and give Wood and Stone.
    if (cost[0].IsString() && cost[1].IsNumber()) return kinds.push_back(cost[0].Text());
    for (const DataNode& item : cost.Items()) CollectKinds(item, kinds);
    for (const auto& [key, value] : cost.Entries()) CollectKinds(value, kinds);
}

}  // namespace

// A key that is not listed here stays in the element's `node`, where `use` and `with` are looked
// up later.
void ElementRecipe::Describe(Fields& fields) {
    fields("name", name);
    fields("at", at);
    fields("lift", lift);
    fields("solid", solid);
    fields("turn", turn);
    fields("place", place);
    fields("count", count);
    fields("perTile", perTile);
    fields("index", index);
    fields("spawnPoint", spawnPoint);
    fields("to", to);
    fields("arc", arc);
    fields("arena", arena);
    fields("gives", gives);
    fields("needs", needs);
}

bool ReadValue(ElementRecipe& element, const DataNode& node, Reader& reader) {
    element.node = node;
    for (const Field& field : ListFields(element)) {
        // Taken out of the element's own copy, so that only the content itself remains in `node`;
        // the argument stays whole for the error messages.
        if (const auto value = element.node.Take(field.name)) field.type->read(field.address, *value, reader);
    }
    // Runs after the fields are read, so these kinds are added to the `needs` that the recipe
    // states.
    for (const char* parameter : {"cost", "costs", "stages"}) CollectKinds(node["with"][parameter], element.needs);
    if (element.name.empty()) return reader.Fail(node, "an element needs a name");
    return (element.count > 0 && element.perTile > 0) || reader.Fail(node, "count and perTile start at 1");
}

void Ground::Describe(Fields& fields) {
    fields("biome", biome);
    fields("dressing", dressing);
    fields("dressingPerTile", dressingPerTile);
}

void RegionRecipe::Describe(Fields& fields) {
    fields("name", name);
    fields("from", from);
    fields("heading", heading);
    fields("tiles", tiles);
    fields("gap", gap);
    fields("height", height);
    fields("cost", cost);
    fields("index", index);
    fields("unlockedBy", unlockedBy);
    fields("resource", resource);
    fields("site", site);
    fields("ground", ground);
    fields("elements", elements);
}

void Sea::Describe(Fields& fields) {
    fields("material", material);
    fields("layer", layer);
    fields("foam", foam);
}

void Islets::Describe(Fields& fields) {
    fields("count", count);
    fields("top", top);
    fields("side", side);
    fields("models", models);
}

void Recipe::Describe(Fields& fields) {
    fields("id", id);
    fields("seed", seed);
    fields("surface", surface);
    fields("detail", detail);
    fields("radius", radius);
    fields("scene", scene);
    fields("levelClass", levelClass);
    fields("planet", planet);
    fields("ground", ground);
    fields("sea", sea);
    fields("islets", islets);
    fields("walls", walls);
    fields("brings", brings);
    fields("regions", regions);
    fields("home", home);
}

void HomeRecipe::Describe(Fields& fields) {
    fields("starting", starting);
    fields("depth", depth);
    fields("stageHeight", stageHeight);
    fields("stages", stages);
    fields("firstElementIndex", firstElementIndex);
    fields("tile", tile);
    fields("startingTile", startingTile);
    fields("tiles", tiles);
    fields("planet", planet);
    fields("namedTiles", namedTiles);
    fields("core", core);
}

Recipe Recipe::From(DataNode document) {
    const DataNode ground = document["ground"];
    for (DataNode& region : document.At("regions").Items()) {
        // Starts from a copy of the common ground and lays the region's own over it: a region that
        // gives only a `biome` keeps the common `dressing`.
        DataNode own = ground;
        if (region.Has("ground")) own.Merge(region["ground"]);
        region.Set("ground", std::move(own));
    }
    Recipe recipe;
    Reader reader;
    ReadData(recipe, document, reader);
    // Only the first reading error is reported, and before the check for an id and regions, which
    // might merely follow from it.
    if (!reader.firstError.empty()) throw RecipeError(reader.firstError);
    if (recipe.id.empty() || recipe.regions.empty()) throw RecipeError("a recipe needs an id and a region");
    return recipe;
}

// Throws at the first fault in recipe order. `Reach` is complete before the loop starts, so a
// region may depend on one listed after it.
void CheckProgression(const Recipe& recipe) {
    const Reach reach(recipe);
    for (const RegionRecipe& region : recipe.regions) {
        if (!reach.Unlocked(region)) throw RecipeError(Format("nothing unlocks the region '{0}'", region.name));
        if (const auto kind = reach.Lacking(Reach::Kinds(region))) {
            throw RecipeError(
                Format("the region '{0}' costs {1}, which the planet cannot supply yet", region.name, *kind));
        }
        for (const ElementRecipe& element : region.elements) {
            // The needs include the kinds in the element's costs, so an element whose price cannot
            // be supplied is caught here too.
            if (const auto kind = reach.Lacking(element.needs)) {
                throw RecipeError(Format("'{0}' needs {1}, which the planet cannot supply yet", element.name, *kind));
            }
        }
    }
}

}  // namespace Planets
