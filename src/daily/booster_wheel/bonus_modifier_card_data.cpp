/*
 * Builds the wheel's reward table, draws weighted random cards from it and finds the running card
 * by its saved key. BonusModifierCardData::Setup fills `_cardRewards` from the remote text or from
 * the authored records, and both GetRandomData and GetModifierCard read that list, so it has to
 * run before them. The save holds a card's key and finish time, and LoadBonusModifyData joins them
 * with the table to tell whether the card still runs.
 */
#include "daily/booster_wheel/bonus_modifier_card_data.h"

#include <algorithm>
#include <cmath>

#include "characters/effects/effect_entity.h"
#include "characters/effects/effect_repository.h"
#include "engine/core/date_time.h"
#include "engine/data/fields.h"
#include "foundation/utilities/random_choice.h"
#include "persistence/records/game_save.h"
#include "persistence/records/skin_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/remote_table.h"
#include "shell/repositories/repository_collection.h"

REGISTER_ASSET(BonusModifierRewardData);
REGISTER_ASSET(BonusModifierCardData);

using Data::Repositories::EffectsRepository::Effects::Entities::EffectEntity;

void BonusModifierRewardData::Describe(Fields& fields) {
    fields("key", key);
    fields("bonusRewardType", bonusRewardType);
    fields("bonusStrange", bonusStrange);
    fields("titleKey", titleKey);
    fields("descriptionKey", descriptionKey);
    fields("weight", weight).AtLeast(0);
    fields("rarity", rarity);
    fields("modType", modType);
    fields("attributeModifier", attributeModifier);
    fields.Optional("effect", effect);
}

void BonusCardRewardRemoteData::Describe(Fields& fields) {
    fields("k", k);
    fields("t", t);
    fields("s", s);
    fields("w", w);
    fields("r", r);
    fields("d", d);
    fields("m", m);
    fields("tk", tk);
    fields("ef", ef);
    fields("vt", vt);
    fields("at", at);
}

void BonusCardRewardsDataRemote::Describe(Fields& fields) {
    fields("cardRewards", cardRewards);
}

// Golden tools and skins are handed over rather than put on the player, so the button's card shows
// no countdown for them.
bool BonusModifierEntity::IsPlayerBonus() const {
    return BonusRewardType != BonusRewardType::GoldenTools && BonusRewardType != BonusRewardType::Skin &&
           BonusRewardType != BonusRewardType::GrandGoldenTools;
}

void BonusModifierCardData::Describe(Fields& fields) {
    fields("cardRewards", cardRewards);
    fields("debugJSON", debugJSON);
    fields("_skinName", _skinName);
}

void BonusModifierCardData::Setup() {
    // The debug text, when filled in, replaces the remote list entirely; the two are not merged.
    const std::string& text = debugJSON.empty() ? Remotes::Config().boosterWheelRewardList : debugJSON;
    std::vector<Shared<BonusModifierEntity>> cards;
    for (const BonusCardRewardRemoteData& remote :
         Data::Repositories::ReadRemoteObject<BonusCardRewardsDataRemote>(text).cardRewards) {
        // GetEntity takes an empty remote key as a request for an authored record, so such entries
        // are left out here.
        if (remote.k.empty()) continue;
        if (Shared<BonusModifierEntity> card = GetEntity(remote.k, remote)) cards.push_back(std::move(card));
    }
    if (cards.empty()) {
        // A later Setup that reads no cards keeps the earlier table; the authored records are used
        // only when there is no table yet.
        if (!_cardRewards.empty()) return;
        for (const Asset<BonusModifierRewardData>& record : cardRewards) {
            if (Shared<BonusModifierEntity> card = GetEntity(record->key, {})) cards.push_back(std::move(card));
        }
    }
    _cardRewards = std::move(cards);
}

// Makes a card from `remote` when that has a key, and otherwise from the authored record with
// `key`; gives null when no such record exists.
Shared<BonusModifierEntity> BonusModifierCardData::GetEntity(const std::string& key,
                                                             const BonusCardRewardRemoteData& remote) {
    auto card = MakeShared<BonusModifierEntity>();
    if (remote.k.empty()) {
        const auto found = std::ranges::find_if(cardRewards, [&](const auto& record) { return record->key == key; });
        if (found == cardRewards.end()) return nullptr;
        const BonusModifierRewardData& record = **found;
        card->Key = record.key;
        card->BonusRewardType = record.bonusRewardType;
        card->Weight = record.weight;
        card->BonusStrange = record.bonusStrange;
        card->Description = record.descriptionKey;
        card->Rarity = record.rarity;
        card->ModifyType = record.modType;
        card->Title = record.titleKey;
        card->AttributeModifier = record.attributeModifier;
        if (record.effect) card->Effect = EffectEntity::CreateEntity(record.effect);
        return card;
    }
    card->Key = remote.k;
    // The remote numbers are cast without a range check, so users of type and rarity must cope
    // with values outside the enums, as CardDataOf does.
    card->BonusRewardType = static_cast<BonusRewardType>(remote.t);
    card->Weight = remote.w;
    card->BonusStrange = remote.s;
    card->Description = remote.d;
    card->Rarity = static_cast<RewardRarity>(remote.r);
    card->ModifyType = static_cast<Data::ModifierType>(remote.m);
    card->Title = remote.tk;
    const bool percentage = remote.vt == 1;
    card->AttributeModifier.type = static_cast<Pawns::Attributes::AttributeModifierType>(remote.at);
    card->AttributeModifier.valueType = percentage ? ::Core::ValueType::Percentage : ::Core::ValueType::Flat;
    // Percentages are held in whole percent: a strength of 0.25 becomes 25 with `vt` 1 and stays
    // 0.25 as a flat value, while BonusStrange keeps 0.25 in both cases.
    card->AttributeModifier.valueRange = RangeF(percentage ? remote.s * 100 : remote.s);
    if (remote.m == 1) {
        const float strength = remote.s;
        // The effect is set in the callback, so the card may be returned while its Effect is still
        // empty; readers must check it first.
        AssetManager::Repositories().effect->Get(remote.ef, {card.Get(), [card = card.Get(), strength](auto effect) {
                                                                 effect->SetValue(strength);
                                                                 card->Effect = effect;
                                                             }});
    }
    return card;
}

Shared<BonusModifierEntity> BonusModifierCardData::GetModifierCard(const std::string& key) const {
    const auto found = std::ranges::find_if(_cardRewards, [&](const auto& card) { return card->Key == key; });
    return found == _cardRewards.end() ? nullptr : *found;
}

const std::string& BonusModifierCardData::GrandSkinKey() {
    // The remote name overwrites the authored one, which stays in use while the remote is empty.
    if (const std::string& remote = Remotes::Config().boosterWheelGrandSkin; !remote.empty()) _skinName = remote;
    return _skinName;
}

// Leaves out cards without a positive weight, and skin cards once the grand skin is owned. With an
// owned skin of weight 5, a card of weight 0 and one of weight 3, just the last can be drawn; null
// means that nothing is left.
Shared<BonusModifierEntity> BonusModifierCardData::GetRandomData() {
    const bool skinOwned = SaveManager::I->Skins()->CharacterUnlocked(GrandSkinKey());
    std::vector<Shared<BonusModifierEntity>> winnable;
    for (const auto& card : _cardRewards) {
        const bool positive = card->Weight > 0 && !std::isnan(card->Weight);
        if (positive && !(skinOwned && card->BonusRewardType == BonusRewardType::Skin)) winnable.push_back(card);
    }
    if (winnable.empty()) return nullptr;
    const int index = CollectionExt::GetRandomWeightedIndex(winnable, [](const auto& card) { return card->Weight; });
    // A rounding miss at the top of the range.
    return index < 0 ? winnable.back() : winnable.at(index);
}

// Gives Unix seconds from the server when online and from the device clock otherwise, so callers
// can compare the result with the saved finish time in both cases.
std::int64_t BoosterWheelNow() {
    if (GameManager::I && GameManager::I->InternetIsOn()) return GameManager::I->ServerEpochTime();
    return DateTime::UtcNow().ToUnixSeconds();
}

Shared<BonusModifierEntity> LoadBonusModifyData(const std::string& key, std::int64_t now) {
    if (key.empty()) return nullptr;
    const Asset<BonusModifierCardData>& table = AssetManager::Assets().bonusModifiersData;
    // A saved key that the current table no longer contains counts as no running card, and no
    // event is raised for it.
    const Shared<BonusModifierEntity> card = table ? table->GetModifierCard(key) : nullptr;
    if (!card || card->Key != key) return nullptr;
    // The finish second still belongs to the bonus: with a finish time of 1000 the card is
    // returned at 1000 and null from 1001.
    if (SaveManager::I->Game()->BonusModifierFinishTime() >= now) return card;
    // The saved key is not cleared here, so later calls with it raise the event again and
    // listeners have to bear the repetition.
    EventManager::Events.OnBonusModifierFinished.Raise();
    return nullptr;
}
