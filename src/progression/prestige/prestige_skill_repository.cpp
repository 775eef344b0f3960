/*
 * Builds prestige skills from a remote table and answers screens with their titles, texts, amounts
 * and icons. The repository's constructor parses the table and then makes an entity for each row,
 * which turns its row into either an attribute modifier or an effect. A skill enters the cache
 * only once its modifier is ready, which for an effect means when the effect repository calls
 * back. Apply and Remove put that modifier on a player and take it off. The text and icon getters
 * work from a ready skill, load its modifier info record and call back only if that record
 * arrives.
 */
#include "progression/prestige/prestige_skill_repository.h"
#include "foundation/utilities/developer_hook.h"

#include "characters/attributes/pawn_attributes.h"
#include "characters/effects/effect_entity.h"
#include "characters/effects/effect_records.h"
#include "characters/effects/effect_repository.h"
#include "characters/effects/pawn_effects.h"
#include "characters/player/player.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "platform/texts/texts.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/remote_table.h"
#include "shell/repositories/repository_collection.h"
#include "ui/modifiers/modifier_info_record.h"
#include "ui/modifiers/ui_modifier_entity.h"
#include "ui/modifiers/ui_modifier_info_entity.h"

using Pawns::Attributes::AttributeModifierType;
namespace Records = Data::Repositories::EffectsRepository::Effects::Records;

namespace {

/// A member's name in exact case, or its number.
std::optional<AttributeModifierType> ParseAttribute(const std::string& text) {
    if (const auto named = ParseEnum<AttributeModifierType>(text)) return named;
    const auto number = ParseInt(text);
    if (!number) return std::nullopt;
    // The cast itself checks nothing, so EnumDefined turns away a number that names no member.
    const auto type = static_cast<AttributeModifierType>(*number);
    return EnumDefined(type) ? std::optional(type) : std::nullopt;
}

// The record's address comes from ModifierInfoId, which stays empty until the skill's modifier has
// been created, so call this only for a skill that is ready. The callback can receive an empty
// asset; the callers here test it before use.
void LoadInfo(const PrestigeSkillEntity& skill, Action<Asset<Data::ModifierInfoRecord>> callback) {
    AssetManager::LoadAsset<Data::ModifierInfoRecord>(Data::ModifierInfoRecord::AddressOf(skill.ModifierInfoId()),
                                                      callback, true);
}

/// The amount and the word for its direction that a modifier's sentences take.
std::optional<UI::UIModifierInfoEntity::Wording> WordingOf(const PrestigeSkillEntity& skill) {
    // UIModifierEntity is built from one of two types, hence the optional that is filled in place.
    // It stays empty for a skill whose attribute did not parse or whose effect has not come, and
    // the result is then nullopt.
    std::optional<UI::UIModifierEntity> entity;
    if (skill.Effect()) {
        entity.emplace(*skill.Effect());
    } else if (skill.AttributeModifier()) {
        entity.emplace(*skill.AttributeModifier());
    }
    if (!entity) return std::nullopt;
    return UI::UIModifierInfoEntity(*entity).GetWording();
}

}  // namespace

PrestigeSkillRemoteRecord::PrestigeSkillRemoteRecord(std::string key, Data::ModifierType modifierType,
                                                     std::string modifierId, ::Core::ValueType valueType, float value)
    : k(std::move(key)), mt(modifierType), mid(std::move(modifierId)), vt(valueType), v(value) {}

// These names are the keys under which the fields are read, so they have to match the remote table
// and not merely the members.
void PrestigeSkillRemoteRecord::Describe(Fields& fields) {
    fields("k", k);
    fields("mt", mt);
    fields("mid", mid);
    fields("vt", vt);
    fields("v", v);
}

// Type, value type and value are set before the branch because both creators read them from the
// members. onApplied runs only when the modifier exists.
void PrestigeSkillEntity::ApplyRemotes(const PrestigeSkillRemoteRecord& record, Action<> onApplied) {
    _modifierType = record.mt;
    _valueType = record.vt;
    // Percentages are authored in points and kept as a fraction: 15 becomes 0.15, and
    // FormattedValue multiplies it back to 15. A flat 15 stays 15.
    _value = record.vt == ::Core::ValueType::Percentage ? record.v / 100 : record.v;
    if (record.mt == Data::ModifierType::Effect) return CreateEffectModifier(record, std::move(onApplied));
    CreateAttributeModifier(record, std::move(onApplied));
}

void PrestigeSkillEntity::CreateAttributeModifier(const PrestigeSkillRemoteRecord& record, Action<> onApplied) {
    const auto type = ParseAttribute(record.mid);
    if (!type) return;  // Never handed on: the skill applies nothing and shows nothing.
    // The member's name is used even when the record gave a number, so both spellings lead to the
    // same info record.
    _modifierInfoId = EnumName(*type);
    // The attribute modifier takes percent points, not the stored fraction: an authored 15 percent
    // gives a range from 15 to 15. Equal ends leave no spread.
    const float authored = FormattedValue();
    _attributeModifier = Pawns::Attributes::AttributeModifier{*type, _valueType, RangeF(authored, authored)};
    onApplied();
}

void PrestigeSkillEntity::CreateEffectModifier(const PrestigeSkillRemoteRecord& record, Action<> onApplied) {
    // The info id is known only from the loaded effect, so it is set in the callback, before
    // onApplied lets the skill into the cache. Unlike an attribute modifier, the effect gets the
    // stored fraction, 0.15 for 15 percent.
    AssetManager::Repositories().effect->Get(record.mid, {this, [this, onApplied](Shared<EffectEntity> effect) {
                                                              _effect = effect;
                                                              _modifierInfoId = effect->Type();
                                                              effect->SetValueType(_valueType);
                                                              effect->SetValue(_value);
                                                              onApplied();
                                                          }});
}

// A missing player, or a skill without its modifier, makes this a no-op. Attribute modifiers are
// filed under the skill's id, and Remove passes the same id and modifier, so the two must change
// together.
void PrestigeSkillEntity::Apply(Ref<Player> player) const {
    if (!player) return;
    if (_modifierType == Data::ModifierType::Effect) {
        if (_effect) player->Effects()->Add(_effect);
        return;
    }
    if (!_id.empty() && _attributeModifier) player->Attributes()->Add(_id, *_attributeModifier);
}

void PrestigeSkillEntity::Remove(Ref<Player> player) const {
    if (!player) return;
    if (_modifierType == Data::ModifierType::Effect) {
        if (_effect) player->Effects()->Remove(_effect);
        return;
    }
    if (!_id.empty() && _attributeModifier) player->Attributes()->Remove(_id, *_attributeModifier);
}

namespace Data::Repositories::PrestigeSkillsRepository {

// The table has to be read first, since CreateEntity looks up each key in it.
PrestigeSkillRepository::PrestigeSkillRepository() {
    InitializeRemotes(GetRemotes());
    CreateEntities();
}

std::string PrestigeSkillRepository::GetRemotes() {
    return DeveloperHook::Tools().TableText(DeveloperTable::PrestigeSkills, Remotes::Config().prestigeSkillsRewards);
}

void PrestigeSkillRepository::InitializeRemotes(const std::string& text) {
    _remotes = ReadRemoteTable<PrestigeSkillRemoteRecord>(text);
}

void PrestigeSkillRepository::CreateEntities() {
    // Nobody waits for these skills; the call is made to fill the cache. Skills with an effect may
    // join it later than the constructor's end.
    for (const auto& [key, record] : _remotes) CreateEntity(key, {});
}

void PrestigeSkillRepository::CreateEntity(const std::string& id, OnLoad onLoad) {
    auto entity = MakeShared<PrestigeSkillEntity>(id);
    const auto found = _remotes.find(id);
    if (found == _remotes.end()) {
        Log::Error("Failed to load {0} prestige skill record!", id);
        // An unknown id still gets an answer: an entity with no modifier. It is not cached, so
        // asking again logs the error again.
        return onLoad(entity);
    }
    // The callback holds the entity, which keeps it alive while its effect loads. For an attribute
    // that does not parse it is not called, so the skill is neither cached nor handed to the
    // caller.
    entity->ApplyRemotes(found->second, {this, [this, id, entity, onLoad] {
                                             // The first entity made for a key stays; a later one only serves its
                                             // caller.
                                             _cache.try_emplace(id, entity);
                                             onLoad(entity);
                                         }});
}

// A cached skill is answered before this returns. Until then each call makes an entity of its own,
// so two requests during one effect load create two.
void PrestigeSkillRepository::Get(const std::string& id, OnLoad onLoad) {
    if (const auto cached = _cache.find(id); cached != _cache.end()) return onLoad(cached->second);
    CreateEntity(id, std::move(onLoad));
}

// The pointer is borrowed from the cache, which drops no entries while the repository lives.
const PrestigeSkillEntity* PrestigeSkillRepository::Cached(const std::string& key) const {
    const auto found = _cache.find(key);
    return found == _cache.end() ? nullptr : found->second.Get();
}

ResourceType PrestigeSkillRepository::GetSkillModifierResourceType(const PrestigeSkillEntity& skill) {
    // Attribute skills have no resource, and an effect may lack its record, so both are settled
    // before the casts below. A failed dynamic_cast gives null and falls through to the next kind.
    if (skill.ModifierType() != Data::ModifierType::Effect || !skill.Effect() || !skill.Effect()->Record())
        return ResourceType::None;
    const auto& record = skill.Effect()->Record();
    if (const auto* gather = dynamic_cast<const Records::GatherIncreaseEffectRecord*>(record.Get()))
        return gather->resourceType;
    if (const auto* bounty = dynamic_cast<const Records::BountyEffectRecord*>(record.Get())) {
        return AssetManager::Assets().GetProductDataResourceType(bounty->productDataResourceKey);
    }
    return ResourceType::None;
}

void PrestigeSkillRepository::GetTitle(const std::string& key, Action<std::string> callback) const {
    const auto* skill = Cached(key);
    if (!skill) return;
    const auto* gather = skill->Effect()
                             ? dynamic_cast<const Records::GatherIncreaseEffectRecord*>(skill->Effect()->Record().Get())
                             : nullptr;
    // A gathering skill is titled by its resource, whose lowercase name is the localization key,
    // and needs no info record.
    if (gather) return callback(Localize(ToLower(EnumName(gather->resourceType))));
    LoadInfo(*skill, Action<Asset<ModifierInfoRecord>>::Unowned([callback](Asset<ModifierInfoRecord> info) {
        if (info) callback(Localize(info->title));
    }));
}

void PrestigeSkillRepository::GetDescription(const std::string& key, Action<std::string> callback) const {
    const auto* skill = Cached(key);
    if (!skill) return;
    // The description takes the amount and a word for its direction, as every modifier description does.
    const auto wording = WordingOf(*skill);
    if (!wording) return;
    // The wording is worked out before the load and captured by value, so the callback does not
    // depend on the skill pointer.
    LoadInfo(*skill, Action<Asset<ModifierInfoRecord>>::Unowned([callback, wording](Asset<ModifierInfoRecord> info) {
        if (info) callback(Localize(info->prestigeDescription, wording->amount, wording->word));
    }));
}

void PrestigeSkillRepository::GetContextDescription(const std::string& key, Action<std::string> callback) {
    // Going through Get rather than Cached lets this wait for a skill that is still loading, and
    // is why the method is not const.
    Get(key, Action<Shared<PrestigeSkillEntity>>::Unowned([callback](Shared<PrestigeSkillEntity> skill) {
            const auto wording = skill ? WordingOf(*skill) : std::nullopt;
            if (!wording) return;
            // The bubble gives the value as it stands, without the sign of a gain.
            const bool percentage = skill->ValueType() == ::Core::ValueType::Percentage;
            // A stored 0.15 shows as a green 15%, a flat 3 as a green 3. Only the direction word
            // is taken from the wording.
            const std::string amount = Format(percentage ? "<color=#005500>{0}%</color>" : "<color=#005500>{0}</color>",
                                              skill->FormattedValue());
            LoadInfo(*skill, Action<Asset<ModifierInfoRecord>>::Unowned(
                                 [callback, amount, word = wording->word](Asset<ModifierInfoRecord> info) {
                                     if (info) callback(Localize(info->description, amount, word));
                                 }));
        }));
}

void PrestigeSkillRepository::GetAmount(const std::string& key, Action<std::string, Asset<Sprite>> callback) const {
    const auto* skill = Cached(key);
    if (!skill) return;
    const std::string text =
        Format(skill->ValueType() == ::Core::ValueType::Percentage ? "+{0}%" : "+{0}", skill->FormattedValue());
    // The resource picks the icon variant and is resolved now, so that the callback needs only
    // copies. The text for a stored 0.15 percentage is +15%.
    const ResourceType resource = GetSkillModifierResourceType(*skill);
    LoadInfo(*skill,
             Action<Asset<ModifierInfoRecord>>::Unowned([callback, text, resource](Asset<ModifierInfoRecord> info) {
                 if (info) callback(text, info->GetRewardDescriptionIcon(resource));
             }));
}

void PrestigeSkillRepository::GetSprite(const std::string& key, Action<Asset<Sprite>> callback) const {
    const auto* skill = Cached(key);
    if (!skill) return;
    const ResourceType resource = GetSkillModifierResourceType(*skill);
    LoadInfo(*skill, Action<Asset<ModifierInfoRecord>>::Unowned([callback, resource](Asset<ModifierInfoRecord> info) {
        // This is the reward icon, a different lookup from the description icon that GetAmount
        // passes on.
        if (info) callback(info->GetRewardIcon(resource));
    }));
}

}  // namespace Data::Repositories::PrestigeSkillsRepository
