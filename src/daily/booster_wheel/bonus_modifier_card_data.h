#pragma once

#include <string>
#include <vector>

#include "characters/attributes/attribute_modifier.h"
#include "daily/booster_wheel/bonus_types.h"
#include "engine/assets/asset.h"
#include "engine/core/shared.h"

namespace Data::Repositories::EffectsRepository::Effects {
namespace Records {
class EffectRecord;
}
namespace Entities {
class EffectEntity;
}
}  // namespace Data::Repositories::EffectsRepository::Effects

/// One built-in card of the booster wheel.
class BonusModifierRewardData : public AssetObject {
public:
    void Describe(Fields& fields) override;

    std::string key;
    BonusRewardType bonusRewardType = BonusRewardType::GoldenTools;
    float bonusStrange = 0;      ///< A bonus's share (0.25 shows 25 %), or the seconds of golden tools.
    std::string titleKey;        ///< Empty for none.
    std::string descriptionKey;  ///< Takes the value text and an empty text.
    float weight = 1;
    RewardRarity rarity = RewardRarity::Rare;
    Data::ModifierType modType = Data::ModifierType::Attribute;
    Pawns::Attributes::AttributeModifier attributeModifier;
    Asset<Data::Repositories::EffectsRepository::Effects::Records::EffectRecord> effect;  ///< May be unset.
};

/// The remote form of one card.
struct BonusCardRewardRemoteData {
    void Describe(Fields& fields);

    std::string k;  ///< Key; an entry without one is skipped.
    int t = 0;      ///< `BonusRewardType`.
    float s = 0;    ///< Strength, also the modifier's or effect's value.
    float w = 0;
    int r = 0;  ///< `RewardRarity`.
    std::string d;
    int m = 0;  ///< `Data::ModifierType`.
    std::string tk;
    std::string ef;  ///< Effect record id, when `m` is 1.
    int vt = 0;      ///< 0 flat, 1 percentage.
    int at = 0;      ///< `Pawns::Attributes::AttributeModifierType`.
};

struct BonusCardRewardsDataRemote {
    void Describe(Fields& fields);

    std::vector<BonusCardRewardRemoteData> cardRewards;
};

/// One card of the wheel as the game runs it. The table owns it; the effect of a remote card may arrive later.
class BonusModifierEntity : public Tracked {
public:
    /// Golden tools and the skin, which put nothing on the player.
    bool IsPlayerBonus() const;

    std::string Key;
    BonusRewardType BonusRewardType = ::BonusRewardType::GoldenTools;
    float BonusStrange = 0;
    std::string Description;
    float Weight = 0;
    RewardRarity Rarity = RewardRarity::Rare;
    Data::ModifierType ModifyType = Data::ModifierType::Attribute;
    std::string Title;
    Pawns::Attributes::AttributeModifier AttributeModifier;
    Shared<Data::Repositories::EffectsRepository::Effects::Entities::EffectEntity> Effect;  ///< None for attributes.
};

/// The booster wheel's reward table: the built-in cards, or a remote list that replaces them whole.
class BonusModifierCardData : public AssetObject {
public:
    /// Builds `CardRewards`, once when the catalogue initialises.
    void Setup();
    /// From the remote entry when it has a key, else from the built-in record of that key; none when neither exists.
    Shared<BonusModifierEntity> GetEntity(const std::string& key, const BonusCardRewardRemoteData& remote);
    /// The first card of the key, exactly.
    Shared<BonusModifierEntity> GetModifierCard(const std::string& key) const;
    /// One card by weight among those that can still be won: the skin card only while the grand skin is not owned.
    /// None when no card can be won.
    Shared<BonusModifierEntity> GetRandomData();
    /// The remote grand skin when it is named, else the table's own; remembers a named one.
    const std::string& GrandSkinKey();

    const std::vector<Shared<BonusModifierEntity>>& CardRewards() const { return _cardRewards; }

    void Describe(Fields& fields) override;

    std::vector<Asset<BonusModifierRewardData>> cardRewards;
    std::string debugJSON;  ///< A reward list in the remote form, used in place of the remote one when not empty.

private:
    std::string _skinName = "RainbowCrystalResourceSkin";
    std::vector<Shared<BonusModifierEntity>> _cardRewards;
};

/// The current card: the card of the key while its time runs until `now` (inclusive). Once the time is over it raises
/// `OnBonusModifierFinished` and answers none.
Shared<BonusModifierEntity> LoadBonusModifyData(const std::string& key, std::int64_t now);
/// Server time while online, else the device clock, in Unix seconds.
std::int64_t BoosterWheelNow();
