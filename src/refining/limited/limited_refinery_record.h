#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "shell/repositories/entity_id.h"

namespace Qivra::Economy::Items::Recipes {
class RecipeCatalogRecord;
}
namespace Qivra::World::LimitedRefineries::Levels {
class LimitedRefineryLevelCatalogRecord;
}

namespace Qivra::World {

/// The instance id of an entity placed in a level: "Level_{level id}/Element_{element index}".
std::string PlacedInstanceId(const std::string& levelId, int elementIndex);

}  // namespace Qivra::World

namespace Qivra::World::LimitedRefineries {

/// A refinery placed in a level that turns one resource into another on the server clock, within caps of its level.
class LimitedRefineryRecord : public AssetObject {
public:
    /// Also how other features find the refinery's icon.
    const std::string& Id() const { return Name(); }

    void Describe(Fields& fields) override;

    Asset<Economy::Items::Recipes::RecipeCatalogRecord> recipeCatalog;  ///< Its first recipe is the one run.
    Asset<Levels::LimitedRefineryLevelCatalogRecord> levelCatalog;
    std::string offerRewardedAdId;  ///< The placement of the refinery's offer.
};

/// The record's name and "Level_{level id}/Element_{element index}". A timed refinery's id never equals a plain one.
struct LimitedRefineryId : Core::EntityId<LimitedRefineryId> {
    using EntityId::EntityId;

    bool Timed() const { return _timed; }
    std::string ToString() const;

    auto operator<=>(const LimitedRefineryId&) const = default;

protected:
    bool _timed = false;
};

struct TimedLimitedRefineryId : LimitedRefineryId {
    TimedLimitedRefineryId(std::string_view recordId, std::string_view instanceId)
        : LimitedRefineryId(recordId, instanceId) {
        _timed = true;
    }
};

}  // namespace Qivra::World::LimitedRefineries
