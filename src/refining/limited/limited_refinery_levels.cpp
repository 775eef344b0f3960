/*
 * Supplies the levels of limited refineries by merging catalog assets with remote overrides. The
 * repository parses the remote table once, in its constructor, and builds an entity on the first
 * request for an id: it finds the asset, copies its levels, lets a remote catalog replace them and
 * caches the result. Later requests share that entity. Remote levels have a flat form of their
 * own, which is converted to and from the run-time level here.
 */
#include "refining/limited/limited_refinery_levels.h"
#include "foundation/utilities/developer_hook.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "shell/config/asset_data.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/remote_table.h"

namespace Qivra::World::LimitedRefineries::Levels {

REGISTER_ASSET(LimitedRefineryLevelCatalogRecord);

void LimitedRefineryLevelCatalogRemoteRecord::Level::Describe(Fields& fields) {
    fields("inputMaxAmount", inputMaxAmount).AtLeast(0);
    fields("outputMaxAmount", outputMaxAmount).AtLeast(0);
    // The default is false in this remote form but true in LimitedRefineryLevel.
    fields("availableIfConstructionCompleted", availableIfConstructionCompleted);
    fields("gameLevelIndex", gameLevelIndex);
    fields("constructionIndex", constructionIndex);
    fields("priceResourceType", priceResourceType);
    fields("priceAmount", priceAmount).AtLeast(0);
    fields("offerAmount", offerAmount).AtLeast(0);
    fields("timerDuration", timerDuration).AtLeast(0);
    fields("delayBeforeTimerStart", delayBeforeTimerStart).AtLeast(0);
}

void LimitedRefineryLevelCatalogRemoteRecord::Describe(Fields& fields) {
    fields("id", id);
    fields("levels", levels);
}

// Joins the flat `priceResourceType` and `priceAmount` into one `price`; the other values carry
// over unchanged. A new field has to be added here, in Get and in both Describe methods, or it is
// lost on the way.
LimitedRefineryLevel::LimitedRefineryLevel(const LimitedRefineryLevelCatalogRemoteRecord::Level& remote)
    : inputMaxAmount(remote.inputMaxAmount),
      outputMaxAmount(remote.outputMaxAmount),
      availableIfConstructionCompleted(remote.availableIfConstructionCompleted),
      gameLevelIndex(remote.gameLevelIndex),
      constructionIndex(remote.constructionIndex),
      price(static_cast<ResourceType>(remote.priceResourceType), remote.priceAmount),
      offerAmount(remote.offerAmount),
      timerDuration(remote.timerDuration),
      delayBeforeTimerStart(remote.delayBeforeTimerStart) {}

// The reverse of the constructor, splitting the price again. Designated initializers have to
// follow the order in which the remote struct declares its members.
LimitedRefineryLevelCatalogRemoteRecord::Level LimitedRefineryLevel::Get(const LimitedRefineryLevel& level) {
    return {.inputMaxAmount = level.inputMaxAmount,
            .outputMaxAmount = level.outputMaxAmount,
            .availableIfConstructionCompleted = level.availableIfConstructionCompleted,
            .gameLevelIndex = level.gameLevelIndex,
            .constructionIndex = level.constructionIndex,
            .priceResourceType = static_cast<int>(level.price.resourceType),
            .priceAmount = level.price.amount,
            .offerAmount = level.offerAmount,
            .timerDuration = level.timerDuration,
            .delayBeforeTimerStart = level.delayBeforeTimerStart};
}

void LimitedRefineryLevel::Describe(Fields& fields) {
    fields("inputMaxAmount", inputMaxAmount).AtLeast(0);
    fields("outputMaxAmount", outputMaxAmount).AtLeast(0);
    fields("availableIfConstructionCompleted", availableIfConstructionCompleted);
    fields("gameLevelIndex", gameLevelIndex);
    fields("constructionIndex", constructionIndex);
    fields("price", price);
    fields("offerAmount", offerAmount).AtLeast(0);
    fields("timerDuration", timerDuration).AtLeast(0);
    fields("delayBeforeTimerStart", delayBeforeTimerStart).AtLeast(0);
}

void LimitedRefineryLevelCatalogRecord::Describe(Fields& fields) {
    fields("levels", levels);
}

const LimitedRefineryLevel& LimitedRefineryLevelCatalogEntity::At(int index) const {
    // A static object, so that the returned reference stays valid after the call.
    static const LimitedRefineryLevel NONE;
    // Get logs a catalog without levels but still hands it out. The check also has to precede
    // std::clamp, whose upper bound would be -1 here.
    if (levels.empty()) return NONE;
    // With three levels, index -1 gives the first and index 7 the third. The reference points into
    // `levels`, so a Patch invalidates it.
    return levels[static_cast<std::size_t>(std::clamp(index, 0, Count() - 1))];
}

// The asset data is kept by reference and searched on later requests, so it has to outlive the
// repository.
LimitedRefineryLevelCatalogRepository::LimitedRefineryLevelCatalogRepository(const AssetData& assets)
    : _assets(assets) {
    InitializeRemotes();
}

const std::string& LimitedRefineryLevelCatalogRepository::GetRemotes() {
    return DeveloperHook::Tools().TableText(DeveloperTable::LimitedRefineryLevelCatalogs,
                                            Remotes::Config().limitedRefineryLevelCatalogs);
}

void LimitedRefineryLevelCatalogRepository::InitializeRemotes() {
    // Every refinery needs a level, so a remote catalog without one would leave it nothing to read.
    const auto faultOf = [](const LimitedRefineryLevelCatalogRemoteRecord& remote) {
        return remote.levels.empty() ? "Remote level catalog without levels ignored: " + remote.id : std::string();
    };
    _remotes = Data::Repositories::ReadRemoteTable<LimitedRefineryLevelCatalogRemoteRecord>(GetRemotes(), faultOf);
}

Shared<LimitedRefineryLevelCatalogEntity> LimitedRefineryLevelCatalogRepository::Get(
    const LimitedRefineryLevelCatalogId& id) {
    if (const auto cached = _entitiesCache.find(id); cached != _entitiesCache.end()) return cached->second;

    const Asset<LimitedRefineryLevelCatalogRecord> record = FindRecord(id.RecordId());
    // A missing asset is not final: the entity starts out empty, and a remote catalog can still
    // fill it.
    if (!record) Log::Error("No limited refinery level catalog {}", id.RecordId());
    auto entity =
        MakeShared<LimitedRefineryLevelCatalogEntity>(id, record ? *record : LimitedRefineryLevelCatalogRecord());
    if (const auto* remote = Data::Repositories::FindRemote(_remotes, id.Value())) {
        // The remote list replaces the copied one as a whole and is not merged by index: 3 remote
        // levels over 5 from the asset leave 3. The asset keeps its own levels.
        entity->Patch({remote->levels.begin(), remote->levels.end()});
    }
    if (entity->levels.empty()) Log::Error("Limited refinery level catalog without levels: {}", id.Value());
    // The entity is cached after patching, so a later request gets the finished levels.
    return _entitiesCache.emplace(id, entity).first->second;
}

// Looks an asset up by name, and the first match wins. Misses are cached too, as an empty asset,
// so an unknown name is searched for once and stays unknown for the life of the repository.
Asset<LimitedRefineryLevelCatalogRecord> LimitedRefineryLevelCatalogRepository::FindRecord(
    const std::string& recordId) {
    if (const auto cached = _recordsCache.find(recordId); cached != _recordsCache.end()) return cached->second;
    Asset<LimitedRefineryLevelCatalogRecord> found;
    for (const auto& record : _assets.limitedRefineryLevelCatalogRecords) {
        if (record && record->Name() == recordId) {
            found = record;
            break;
        }
    }
    return _recordsCache.emplace(recordId, found).first->second;
}

}  // namespace Qivra::World::LimitedRefineries::Levels
