#pragma once

#include <optional>
#include <string>
#include <vector>

#include "refining/items/item_record.h"

namespace Qivra::Economy::Items::Recipes {

/// Turns amounts of input items into amounts of output items in `duration` seconds.
class RecipeRecord : public AssetObject {
public:
    void Describe(Fields& fields) override;

    std::vector<ItemContainer> input;
    std::vector<ItemContainer> output;
    int duration = 0;  ///< Seconds for one batch.
};

/// The recipes that one station or refinery offers.
class RecipeCatalogRecord : public AssetObject {};

class StaticRecipeCatalogRecord : public RecipeCatalogRecord {
public:
    void Describe(Fields& fields) override;

    std::vector<Asset<RecipeRecord>> recipes;  ///< In the order authored.
};

struct RecipeId : Core::EntityId<RecipeId> {
    using EntityId::EntityId;
};

/// The remote form of a recipe: `{"id", "duration", "input": [{"id", "amount"}], "output": [...]}`.
struct RecipeRemoteRecord {
    struct Resource {
        void Describe(Fields& fields);

        std::string id;  ///< An item's asset name.
        int amount = 0;
    };

    void Describe(Fields& fields);

    std::string id;
    int duration = 0;  ///< Whole seconds of game time.
    std::optional<std::vector<Resource>> input;
    std::optional<std::vector<Resource>> output;
};

struct RecipeRemotePatch {
    int duration = 0;  ///< Whole seconds of game time.
    std::vector<ItemContainer> input;
    std::vector<ItemContainer> output;
};

/// A recipe at run time, patched by its remote record.
class RecipeEntity {
public:
    RecipeEntity(RecipeId id, const RecipeRecord& record)
        : id(std::move(id)), input(record.input), output(record.output), duration(record.duration) {}

    void Patch(RecipeRemotePatch patch);

    RecipeId id;
    std::vector<ItemContainer> input;
    std::vector<ItemContainer> output;
    int duration = 0;  ///< Seconds for one batch.
};

class IRecipeCatalog {
public:
    virtual ~IRecipeCatalog() = default;

    /// In order; a limited refinery runs the first.
    virtual const std::vector<Shared<RecipeEntity>>& Recipes() const = 0;
};

class RecipeRepository;

/// The recipes of one static catalog record.
class StaticRecipeCatalog : public IRecipeCatalog {
public:
    StaticRecipeCatalog(RecipeRepository& repository, const StaticRecipeCatalogRecord& record);

    const std::vector<Shared<RecipeEntity>>& Recipes() const override { return _recipes; }

private:
    std::vector<Shared<RecipeEntity>> _recipes;
};

/// Makes the catalog of a catalog record.
class RecipeCatalogFactory {
public:
    /// Throws `std::out_of_range` naming "catalogRecord" for no record or one of an unknown kind.
    Shared<IRecipeCatalog> Create(const Asset<RecipeCatalogRecord>& catalogRecord) const;
};

}  // namespace Qivra::Economy::Items::Recipes
