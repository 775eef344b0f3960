#pragma once

#include <map>
#include <optional>
#include <string>

#include "characters/attributes/attribute_modifier.h"
#include "daily/booster_wheel/bonus_types.h"
#include "engine/assets/asset.h"
#include "shell/config/resource_type.h"
#include "shell/repositories/repository.h"

class Fields;
class Player;
class Sprite;
namespace Data::Repositories::EffectsRepository::Effects::Entities {
class EffectEntity;
}

/// One skill of the remote text `prestigeSkillsRewards`.
struct PrestigeSkillRemoteRecord {
    PrestigeSkillRemoteRecord() = default;
    PrestigeSkillRemoteRecord(std::string key, Data::ModifierType modifierType, std::string modifierId,
                              ::Core::ValueType valueType, float value);
    void Describe(Fields& fields);

    const std::string& Id() const { return k; }

    std::string k;  ///< skill key
    Data::ModifierType mt = Data::ModifierType::Attribute;
    std::string mid;  ///< attribute name, or effect id
    ::Core::ValueType vt = ::Core::ValueType::Flat;
    float v = 0;  ///< as shown: an amount, or percent points
};

/// A prestige skill as the player gets it: an attribute modifier or an effect.
class PrestigeSkillEntity : public Tracked {
public:
    using EffectEntity = Data::Repositories::EffectsRepository::Effects::Entities::EffectEntity;

    explicit PrestigeSkillEntity(std::string id) : _id(std::move(id)) {}

    void ApplyRemotes(const PrestigeSkillRemoteRecord& record, Action<> onApplied);
    void CreateAttributeModifier(const PrestigeSkillRemoteRecord& record, Action<> onApplied);
    void CreateEffectModifier(const PrestigeSkillRemoteRecord& record, Action<> onApplied);
    /// Each application adds one more modifier under the skill's key, so counts stack.
    void Apply(Ref<Player> player) const;
    void Remove(Ref<Player> player) const;

    const std::string& Id() const { return _id; }
    Data::ModifierType ModifierType() const { return _modifierType; }
    const std::string& ModifierInfoId() const { return _modifierInfoId; }
    ::Core::ValueType ValueType() const { return _valueType; }
    /// A fraction for a percentage skill.
    float Value() const { return _value; }
    float FormattedValue() const { return _valueType == ::Core::ValueType::Percentage ? _value * 100 : _value; }
    const std::optional<Pawns::Attributes::AttributeModifier>& AttributeModifier() const { return _attributeModifier; }
    const Shared<EffectEntity>& Effect() const { return _effect; }

private:
    std::string _id;
    Data::ModifierType _modifierType = Data::ModifierType::Attribute;
    std::string _modifierInfoId;
    ::Core::ValueType _valueType = ::Core::ValueType::Flat;
    float _value = 0;
    std::optional<Pawns::Attributes::AttributeModifier> _attributeModifier;
    Shared<EffectEntity> _effect;
};

namespace Data::Repositories::PrestigeSkillsRepository {

/// The prestige skills of the remote configuration, or of the developer profile, with what screens show of them.
class PrestigeSkillRepository : public IRepository<PrestigeSkillEntity> {
public:
    PrestigeSkillRepository();

    void Get(const std::string& id, OnLoad onLoad) override;
    // Presentation of a cached skill; a key that is not cached gets no answer.
    void GetTitle(const std::string& key, Action<std::string> callback) const;
    void GetDescription(const std::string& key, Action<std::string> callback) const;
    void GetAmount(const std::string& key, Action<std::string, Asset<Sprite>> callback) const;
    /// The bubble text of the prestige track: the modifier's description with its value in green. Fetches the skill.
    void GetContextDescription(const std::string& key, Action<std::string> callback);
    void GetSprite(const std::string& key, Action<Asset<Sprite>> callback) const;
    static ResourceType GetSkillModifierResourceType(const PrestigeSkillEntity& skill);

    const std::map<std::string, PrestigeSkillRemoteRecord>& Remotes() const { return _remotes; }

private:
    void InitializeRemotes(const std::string& text);
    static std::string GetRemotes();
    void CreateEntities();
    void CreateEntity(const std::string& id, OnLoad onLoad);
    const PrestigeSkillEntity* Cached(const std::string& key) const;

    std::map<std::string, PrestigeSkillRemoteRecord> _remotes;
    std::map<std::string, Shared<PrestigeSkillEntity>> _cache;
};

}  // namespace Data::Repositories::PrestigeSkillsRepository
