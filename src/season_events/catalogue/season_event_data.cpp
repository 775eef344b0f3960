/*
 * Names the data fields of the season event records and builds the keys by which pass rewards and
 * shop items are identified. SetupKeys numbers both reward tracks by position and then keys the
 * shop items, which have no number and use itemsPerBuy where a reward uses its index. The keys are
 * derived from the described fields, so SetupKeys has to run after those are filled, and again if
 * they change.
 */
#include "season_events/catalogue/season_event_data.h"

#include "characters/effects/effect_records.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"

REGISTER_ASSET(SeasonEventData);

namespace {

// The text becomes part of an attribute's item key, so changing this format changes those keys.
std::string RangeText(const RangeF& range) {
    return Format("({0}, {1})", range.min, range.max);
}

}  // namespace

void SeasonPassEventDate::Describe(Fields& fields) {
    fields("startDay", startDay);
    fields("startMonth", startMonth);
    fields("endDay", endDay);
    fields("endMonth", endMonth);
}

void EventReward::SetupKey(int index) {
    // Kept as well as used in the key, because Level() returns it for every kind of reward,
    // including those whose key leaves it out.
    _index = index;
    using enum SeasonEventRewardType;
    switch (type) {
        // The index keeps equal resources on different levels apart: wood at index 3 and wood at
        // index 7 get different keys, even when their amounts match.
        case Resource: _itemKey = EnumName(resourceType) + ToText(index); break;
        case Skin:
        case Building:
        // The whole key text is taken as it stands, so two rewards of these kinds with the same
        // text share an item key.
        case Pets: _itemKey = key; break;
        // Built from type and value range alone; the same attribute with the same range has one
        // key on every level.
        case Attribute: _itemKey = EnumName(attribute.type) + RangeText(attribute.valueRange); break;
        // The linked effect's own id takes precedence, and the key field serves only when no
        // effect is linked.
        case Effect: _itemKey = effect ? effect->Id() : key; break;
        default: _itemKey = EnumName(type) + ToText(index); break;
    }
}

void EventReward::Describe(Fields& fields) {
    fields("type", type);
    fields("amount", amount);
    // The fields from here on are optional because each kind of reward reads only some of them.
    fields.Optional("effect", effect);
    fields.Optional("attribute", attribute);
    fields.Optional("resourceType", resourceType);
    fields.Optional("key", key);
}

void EventShopItem::SetupKey() {
    using enum SeasonEventRewardType;
    switch (type) {
        // A shop item has no level, so the size of one purchase tells offers of the same resource
        // apart. Two offers of one resource with equal itemsPerBuy get the same key.
        case Resource: _itemKey = EnumName(resourceType) + ToText(itemsPerBuy); break;
        case Skin:
        case Building:
        case Pets: _itemKey = key; break;
        case Attribute: _itemKey = EnumName(attribute.type) + RangeText(attribute.valueRange); break;
        case Effect:
            // An id set earlier through SetEffectId is kept, and the linked effect only fills a
            // gap. With neither, the item key is empty.
            if (_effectID.empty() && effect) _effectID = effect->Id();
            _itemKey = _effectID;
            break;
        default: _itemKey = EnumName(type) + ToText(itemsPerBuy); break;
    }
}

void EventShopItem::Describe(Fields& fields) {
    fields("type", type);
    fields("amount", amount);
    fields("price", price);
    fields("descriptionKey", descriptionKey);
    fields("itemsPerBuy", itemsPerBuy);
    fields("categoryKey", categoryKey);
    fields("rarity", rarity);
    fields.Optional("effect", effect);
    fields.Optional("attribute", attribute);
    fields.Optional("resourceType", resourceType);
    fields.Optional("key", key);
}

void EventActivity::Describe(Fields& fields) {
    fields("type", type);
    fields("necessaryAmountFree", necessaryAmountFree);
    fields("necessaryAmountPremium", necessaryAmountPremium);
    fields("rewardForOneCompleted", rewardForOneCompleted);
    fields("premiumRewardForOneCompleted", premiumRewardForOneCompleted);
    fields("activitiyNameKey", activitiyNameKey);
}

void SeasonEventChestReward::Describe(Fields& fields) {
    fields.Optional("key", key);
    fields("type", type);
    fields.Optional("resourceType", resourceType);
    fields("amountOrBonusTime", amountOrBonusTime);
    // Zero is allowed as a weight, negative values are not.
    fields("weight", weight).AtLeast(0);
    fields("rarity", rarity);
    fields.Optional("attributeModifier", attributeModifier);
    fields.Optional("effect", effect);
    fields.Optional("effectID", effectID);
}

void SeasonEventChests::Describe(Fields& fields) {
    fields("chestType", chestType);
    fields("rewards", rewards);
}

void SeasonEventInfoElementRecord::Describe(Fields& fields) {
    fields("spriteAddress", spriteAddress);
    fields.Optional("textColor", textColor);
    fields.Optional("parameters", parameters);
}

void SeasonEventRewards::Describe(Fields& fields) {
    fields("freeRewards", freeRewards);
    fields("premiumRewards", premiumRewards);
}

void SeasonEventShopItems::Describe(Fields& fields) {
    fields("shopItems", shopItems);
}

void SeasonEventActivities::Describe(Fields& fields) {
    fields("activities", activities);
}

void SeasonEventChestRewards::Describe(Fields& fields) {
    fields("chestRewards", chestRewards);
}

void SeasonEventData::SetupKeys() {
    const int tl = totalMainLevelsAmount;
    // Both tracks are numbered alike, so the free and premium rewards at one position share a
    // level. With 30 main levels, positions 0 to 29 keep their number and position 30 gets 31.
    for (auto* track : {&seasonPassRewards.freeRewards, &seasonPassRewards.premiumRewards}) {
        for (int position = 0; position < std::ssize(*track); ++position) {
            // Index tl itself is never given: the overlevel reward at position tl is level tl + 1 and so on.
            (*track)[static_cast<std::size_t>(position)].SetupKey(position < tl ? position : position + 1);
        }
    }
    for (EventShopItem& item : seasonPassShop.shopItems) item.SetupKey();
}

void SeasonEventData::Describe(Fields& fields) {
    fields("key", key);
    fields("eventDate", eventDate);
    fields("seasonPassRewards", seasonPassRewards);
    fields("seasonPassShop", seasonPassShop);
    fields("seasonActivies", seasonActivies);
    fields("seasonChestRewards", seasonChestRewards);
    fields.Optional("seasonEventInfoElementRecords", seasonEventInfoElementRecords);
    fields("resourceIconSpriteName", resourceIconSpriteName);
    fields("totalMainLevelsAmount", totalMainLevelsAmount);
    fields("resourcesForLevel", resourcesForLevel);
    fields("backgroundSpriteName", backgroundSpriteName);
}
