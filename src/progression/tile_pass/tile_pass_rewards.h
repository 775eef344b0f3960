#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/enum.h"
#include "shell/config/resource_type.h"

class AssetData;
class CharacterData;
class LevelRecord;
namespace Data::Repositories::PetsRepository {
class PetRecord;
}

namespace Qivra::TilePass {

ENUM(TilePassRewardType, None = -1, Resource, Skin, Pet, Ticket);

/// One reward of a remote table: a skin by "CharacterId", else a pet by "PetId", else a resource of "Resource" >= 1,
/// else tickets for "Resource" -1.
struct TilePassRewardRemote {
    std::string PetId;
    std::string CharacterId;
    int Resource = 0;
    int Amount = 0;

    void Describe(Fields& fields);
};

struct TilePassTileRewardsRemote {
    int TileAmount = 0;
    TilePassRewardRemote BaseReward, PremiumReward, LegendaryReward;

    void Describe(Fields& fields);
};

/// A remote table that replaces the product ids and the whole step list of one level.
struct TilePassLevelRewardsRemote {
    std::string LevelId;
    std::string PremiumIapKey;
    std::string LegendaryIapKey;
    std::vector<TilePassTileRewardsRemote> TileRewards;

    const std::string& Id() const { return LevelId; }
    void Describe(Fields& fields);
};

/// One reward of a step.
struct TilePassReward {
    TilePassRewardType rewardType = TilePassRewardType::None;
    Asset<::Data::Repositories::PetsRepository::PetRecord> petRecord;
    Asset<CharacterData> characterData;
    ResourceType resourceType = ResourceType::None;
    int amount = 0;  ///< Of a resource or of tickets.

    TilePassReward() = default;
    /// A broken remote reward is logged and becomes a None reward of amount -1.
    explicit TilePassReward(const TilePassRewardRemote& remote);
    TilePassReward(TilePassRewardType type, Asset<::Data::Repositories::PetsRepository::PetRecord> pet,
                   Asset<CharacterData> character, ResourceType resource, int rewardAmount);

    void IncreaseAmount(int value) { amount += value; }
    void Describe(Fields& fields);
};

/// The three rewards waiting at one tile count.
struct TilePassTileRewards {
    int tileAmount = 0;  ///< Also the step's key in the save and in the notification dots.
    TilePassReward baseReward, premiumReward, legendaryReward;

    TilePassTileRewards() = default;
    explicit TilePassTileRewards(const TilePassTileRewardsRemote& remote);
    void Describe(Fields& fields);
};

/// The authored tile pass of one level.
class TilePassLevelRewards : public AssetObject {
public:
    const std::string& LevelId() const;

    void Describe(Fields& fields) override;

    Asset<LevelRecord> levelRecord;
    std::string premiumIAPKey;
    std::string legendaryIAPKey;
    std::vector<TilePassTileRewards> rewards;  ///< Tile counts ascending.
};

/// The tile pass of one level as it runs; the default one means that the level has none.
struct TilePassLevelRewardsEntity {
    std::string LevelId;
    std::string PremiumIAPKey;
    std::string LegendaryIAPKey;
    std::vector<TilePassTileRewards> Rewards;

    bool IsDefault() const {
        return LevelId.empty() && PremiumIAPKey.empty() && LegendaryIAPKey.empty() && Rewards.empty();
    }
    void RemoteUpdate(const TilePassLevelRewardsRemote& remote);
};

/// The tables of every level, the remote ones laid over the authored ones. A remote table adds no level.
class TilePassLevelRewardsRepository {
public:
    explicit TilePassLevelRewardsRepository(const AssetData& assetData);

    const TilePassLevelRewardsEntity& Get(const std::string& levelId);
    static TilePassLevelRewardsEntity CreateEntity(const TilePassLevelRewards& rewards);
    static std::string GetRemotes();

private:
    void InitializeRemotes();

    std::map<std::string, TilePassLevelRewardsEntity> _cacheId;
    std::map<std::string, TilePassLevelRewardsRemote> _remotes;
    const AssetData& _assetData;
};

}  // namespace Qivra::TilePass
