#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset.h"
#include "shell/config/resource_info.h"
#include "shell/repositories/entity_id.h"

class AssetData;

namespace Qivra::World::LimitedRefineries::Levels {

/// The remote form of a level catalog: `{"id", "levels": [{"inputMaxAmount", ...}]}`.
struct LimitedRefineryLevelCatalogRemoteRecord {
    struct Level {
        void Describe(Fields& fields);

        int inputMaxAmount = 0;
        int outputMaxAmount = 0;
        bool availableIfConstructionCompleted = false;
        int gameLevelIndex = 0;
        int constructionIndex = 0;
        int priceResourceType = 0;  ///< A `ResourceType` number.
        int priceAmount = 0;
        int offerAmount = 0;
        int timerDuration = 0;          ///< Whole seconds.
        int delayBeforeTimerStart = 0;  ///< Whole seconds.
    };

    void Describe(Fields& fields);

    std::string id;  ///< The catalog asset's name.
    std::vector<Level> levels;
};

/// One level of a limited refinery: its caps, the price and gate of reaching it, its offer and its timed window.
struct LimitedRefineryLevel {
    LimitedRefineryLevel() = default;
    explicit LimitedRefineryLevel(const LimitedRefineryLevelCatalogRemoteRecord::Level& remote);

    static LimitedRefineryLevelCatalogRemoteRecord::Level Get(const LimitedRefineryLevel& level);
    operator LimitedRefineryLevelCatalogRemoteRecord::Level() const { return Get(*this); }

    void Describe(Fields& fields);

    int inputMaxAmount = 0;
    int outputMaxAmount = 0;
    /// Reaching this level needs the construction `constructionIndex` of the current planet to be completed.
    bool availableIfConstructionCompleted = true;
    int gameLevelIndex = 0;  ///< Carried along; the gate looks in the current level.
    int constructionIndex = 0;
    ResourceInfo price;  ///< Of upgrading to this level.
    int offerAmount = 0;
    int timerDuration = 0;          ///< Seconds of a timed refinery's window.
    int delayBeforeTimerStart = 0;  ///< Seconds that the player stands in the zone before the window opens.
};

/// The levels of a limited refinery, level 1 first.
class LimitedRefineryLevelCatalogRecord : public AssetObject, public Core::IRecord {
public:
    const std::string& Id() const override { return Name(); }

    void Describe(Fields& fields) override;

    std::vector<LimitedRefineryLevel> levels;
};

struct LimitedRefineryLevelCatalogId : Core::EntityId<LimitedRefineryLevelCatalogId> {
    using EntityId::EntityId;
};

struct LimitedRefineryLevelCatalogRemotePatch {
    std::vector<LimitedRefineryLevel> levels;
};

/// A catalog at run time, shared by every refinery that names it. Never empty: a catalog without levels is refused.
class LimitedRefineryLevelCatalogEntity {
public:
    LimitedRefineryLevelCatalogEntity(LimitedRefineryLevelCatalogId id, const LimitedRefineryLevelCatalogRecord& record)
        : id(std::move(id)), levels(record.levels) {}

    void Patch(std::vector<LimitedRefineryLevel> replacement) { levels = std::move(replacement); }
    /// The level at an index limited to the catalog.
    const LimitedRefineryLevel& At(int index) const;
    int Count() const { return static_cast<int>(levels.size()); }

    LimitedRefineryLevelCatalogId id;
    std::vector<LimitedRefineryLevel> levels;
};

/// Builds catalog entities from the catalogue and replaces their levels by the remote catalog of the same id.
class LimitedRefineryLevelCatalogRepository : public Tracked {
public:
    explicit LimitedRefineryLevelCatalogRepository(const AssetData& assets);

    /// The developer profile's text, else the remote key `limitedRefineryLevelCatalogs`.
    static const std::string& GetRemotes();
    /// The same entity for equal ids.
    Shared<LimitedRefineryLevelCatalogEntity> Get(const LimitedRefineryLevelCatalogId& id);

private:
    void InitializeRemotes();
    Asset<LimitedRefineryLevelCatalogRecord> FindRecord(const std::string& recordId);

    const AssetData& _assets;
    std::map<std::string, LimitedRefineryLevelCatalogRemoteRecord> _remotes;
    std::unordered_map<LimitedRefineryLevelCatalogId, Shared<LimitedRefineryLevelCatalogEntity>> _entitiesCache;
    std::map<std::string, Asset<LimitedRefineryLevelCatalogRecord>> _recordsCache;
};

}  // namespace Qivra::World::LimitedRefineries::Levels
