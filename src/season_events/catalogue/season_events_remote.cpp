// How the remote list of season events is written, and how an event of it becomes a `SeasonEventData`: each member
// of an event is a JSON text of its own, read with its kinds and ranges checked, and an event that does not read is
// said once and not offered.

#include "season_events/catalogue/season_events_remote.h"

#include "characters/effects/effect_records.h"
#include "engine/assets/assets.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/data/json.h"
#include "shell/publisher/remote_faults.h"

namespace {

using Pawns::Attributes::AttributeModifier;
using Pawns::Attributes::AttributeModifierType;

/// An event's member "d": the first and last day of the year that it runs.
struct DateRemote {
    // Every default is 1, so an absent date text still passes the range checks in `ToDate`, where
    // a 0 would be refused.
    int startDay = 1;
    int startMonth = 1;
    int endDay = 1;
    int endMonth = 1;

    void Describe(Fields& fields) {
        fields("startDay", startDay);
        fields("startMonth", startMonth);
        fields("endDay", endDay);
        fields("endMonth", endMonth);
    }
};

/// A reward of the pass: its kind, amount, key and value type.
struct SeasonPassRewardRemote {
    int t = 0;
    float a = 0;
    std::string k;
    int vt = 0;

    void Describe(Fields& fields) {
        fields("t", t);
        fields("a", a);
        fields("k", k);
        fields("vt", vt);
    }
};

/// An event's member "r": the pass's free rewards (`fr`) and premium rewards (`pr`).
struct PassRemote {
    std::vector<SeasonPassRewardRemote> fr;
    std::vector<SeasonPassRewardRemote> pr;

    void Describe(Fields& fields) {
        fields("fr", fr);
        fields("pr", pr);
    }
};

/// An item of an event's shop, member "s".
struct EventShopItemRemote {
    // Which members count depends on the kind `t`: a resource reads `r`; an attribute `at`, `vt`
    // and `af`; an effect `e`; a skin, building or pet `k`. `a`, `p`, `i`, `dk`, `ck` and `rr` are
    // taken for every kind.
    int t = 0, a = -1, p = 0;
    float i = 0;
    std::string dk, e;
    int r = 0, at = 0, vt = 0;
    float af = 0;
    std::string k, ck;
    int rr = 0;

    void Describe(Fields& fields) {
        fields("t", t);
        fields("a", a);
        fields("p", p);
        fields("i", i);
        fields("dk", dk);
        fields("e", e);
        fields("r", r);
        fields("at", at);
        fields("vt", vt);
        fields("af", af);
        fields("k", k);
        fields("ck", ck);
        fields("rr", rr);
    }
};

/// A daily activity of an event, member "a": its kind, the amounts to reach, free and premium, and their rewards.
struct EventActivityRemote {
    // `nf` and `np` cap the coins credited in a day, not the number of completions: with `nf` 50
    // and `r` 5, ten completions fill the free day.
    int t = 0, nf = 0, np = 0, r = 0, pm = 0;
    std::string n;

    void Describe(Fields& fields) {
        fields("t", t);
        fields("nf", nf);
        fields("np", np);
        fields("r", r);
        fields("pm", pm);
        fields("n", n);
    }
};

/// A reward of one of an event's chests, member "c"; `ct` names the chest.
struct ChestRewardRemote {
    // `s` has two uses: it is the entry's amount or bonus time, and also the modifier's value when
    // the entry is an attribute. `rt` is read only for a resource, `ef` only for an effect, `at`
    // and `vt` only for an attribute.
    int ct = 0;
    std::string k;
    int t = 0, rt = 0;
    float s = 0, w = 0;
    int r = 0;
    std::string ef;
    int vt = 0, at = 0;

    void Describe(Fields& fields) {
        fields("ct", ct);
        fields("k", k);
        fields("t", t);
        fields("rt", rt);
        fields("s", s);
        fields("w", w);
        fields("r", r);
        fields("ef", ef);
        fields("vt", vt);
        fields("at", at);
    }
};

/// An element of an event's info, member "i": its picture, text colour and parameters.
struct InfoRemote {
    std::string s, t;
    std::vector<std::string> p;

    void Describe(Fields& fields) {
        fields("s", s);
        fields("t", t);
        fields("p", p);
    }
};

/// Said once a process for each fault, however often the list is read again.
void ReportFault(const std::string& event, const std::string& fault) {
    if (ProcessWide<RemoteFaults>().IsNew("seasonEventsData/" + event, fault, true))
        Log::Error("Season events: the event '{}' is not offered ({})", event, fault);
}

/// An event that cannot be offered, with the reason.
struct Unreadable {
    // Thrown by the converters below and caught in `ReadRemoteEventDate` and `ReadRemoteEvent`, so
    // one bad member drops its whole event but leaves the other events alone. The text starts with
    // the member's name, which leads the reader of the log to the place.
    std::string reason;
};

// An empty id gives null without a lookup. The converters store the result unchecked, so a reward
// of kind `Effect` may carry no record.
Asset<SeasonEffectRecord> FindEffect(const std::string& id) {
    if (id.empty()) return nullptr;
    return Assets::Find<SeasonEffectRecord>("EffectRecords/" + id + ".asset");
}

/// A member text; an absent or empty one reads as its empty value.
template <class T>
T ReadMember(const std::string& text, const std::string& member) {
    // An empty string is not valid JSON, so it is answered before parsing; an event without a shop
    // thus gets an empty list instead of a fault.
    if (text.empty()) return T{};
    Parsed<T> parsed = Json::ReadGeneral<T>(text);
    if (!parsed) throw Unreadable{member + ": " + parsed.error};
    return std::move(*parsed.value);
}

template <NamedEnum E>
E EnumOfValue(int value, const std::string& member) {
    // A number without an enumerator ends the event here, before it can reach a `switch` or a
    // comparison as an unnamed value.
    if (!EnumDefined(static_cast<E>(value))) throw Unreadable{Format("{0}: no kind {1}", member, value)};
    return static_cast<E>(value);
}

template <NamedEnum E>
E EnumOfName(const std::string& name, const std::string& member) {
    const std::optional<E> value = ParseEnum<E>(name);
    if (!value) throw Unreadable{Format("{0}: no kind '{1}'", member, name)};
    return *value;
}

AttributeModifier Modifier(AttributeModifierType type, int valueType, float value) {
    // The value type is checked here for pass, shop and chest alike, so its fault reads `vt`
    // without saying which of them held it.
    return {.type = type, .valueType = EnumOfValue<::Core::ValueType>(valueType, "vt"), .valueRange = RangeF(value)};
}

EventReward ToReward(const SeasonPassRewardRemote& remote) {
    EventReward reward;
    // Amount and key are kept for every kind, even where the switch derives more from them. An
    // attribute reward uses both twice: its key also names the modifier type, and an amount of 5
    // also becomes the modifier's value 5.
    reward.type = EnumOfValue<SeasonEventRewardType>(remote.t, "r.t");
    reward.amount = remote.a;
    reward.key = remote.k;
    switch (reward.type) {
        case SeasonEventRewardType::Resource: reward.resourceType = EnumOfName<ResourceType>(remote.k, "r.k"); break;
        case SeasonEventRewardType::Attribute:
            reward.attribute = Modifier(EnumOfName<AttributeModifierType>(remote.k, "r.k"), remote.vt, remote.a);
            break;
        case SeasonEventRewardType::Effect: reward.effect = FindEffect(remote.k); break;
        default: break;
    }
    return reward;
}

EventShopItem ToShopItem(const EventShopItemRemote& remote) {
    EventShopItem item;
    item.type = EnumOfValue<SeasonEventRewardType>(remote.t, "s.t");
    item.amount = remote.a;
    item.price = remote.p;
    item.itemsPerBuy = remote.i;
    item.descriptionKey = remote.dk;
    item.categoryKey = remote.ck;
    // A rarity out of range is kept: the cards show the first look for it.
    item.rarity = static_cast<RewardRarity>(remote.rr);
    using enum SeasonEventRewardType;
    if (item.type == Attribute) {
        item.attribute = Modifier(EnumOfValue<AttributeModifierType>(remote.at, "s.at"), remote.vt, remote.af);
    }
    if (item.type == Resource) item.resourceType = EnumOfValue<ResourceType>(remote.r, "s.r");
    if (item.type == Skin || item.type == Building || item.type == Pets) item.key = remote.k;
    if (item.type == Effect) {
        item.SetEffectId(remote.e);
        item.effect = FindEffect(remote.e);
    }
    return item;
}

SeasonEventChestReward ToChestReward(const ChestRewardRemote& remote) {
    SeasonEventChestReward reward;
    reward.key = remote.k;
    reward.type = EnumOfValue<SeasonEventChestRewardsType>(remote.t, "c.t");
    reward.amountOrBonusTime = remote.s;
    reward.weight = remote.w;
    // Unlike the kinds, the rarity is cast without a check, as in `ToShopItem`, so an unknown one
    // does not cost the event.
    reward.rarity = static_cast<RewardRarity>(remote.r);
    if (reward.type == SeasonEventChestRewardsType::Resource) {
        reward.resourceType = EnumOfValue<ResourceType>(remote.rt, "c.rt");
    }
    if (reward.type == SeasonEventChestRewardsType::Attribute) {
        reward.attributeModifier = Modifier(EnumOfValue<AttributeModifierType>(remote.at, "c.at"), remote.vt, remote.s);
    }
    if (reward.type == SeasonEventChestRewardsType::Effect) {
        reward.effectID = remote.ef;
        reward.effect = FindEffect(remote.ef);
    }
    return reward;
}

SeasonPassEventDate ToDate(const std::string& text) {
    const auto date = ReadMember<DateRemote>(text, "d");
    const auto month = [](int value) {
        if (value < 1 || value > 12) throw Unreadable{Format("d: no month {0}", value)};
        return value;
    };
    // The day is held to 1 to 31 on its own, without regard to the month.
    const auto day = [](int value) {
        if (value < 1 || value > 31) throw Unreadable{Format("d: no day {0}", value)};
        return value;
    };
    return {.startDay = day(date.startDay),
            .startMonth = month(date.startMonth),
            .endDay = day(date.endDay),
            .endMonth = month(date.endMonth)};
}

Shared<SeasonEventData> ToEvent(const SeasonEventRemoteData& remote) {
    // All or nothing: the first `Unreadable` thrown drops this half-filled event, so no caller
    // sees part of one. The date is read before the lists, so its fault is reported ahead of any
    // fault in them.
    auto event = MakeShared<SeasonEventData>();
    event->key = remote.k;
    event->eventDate = ToDate(remote.d);
    const auto pass = ReadMember<PassRemote>(remote.r, "r");
    // The written order is kept, and it matters: `SeasonEventManager` compares a premium reward's
    // position with the player's level.
    for (const auto& reward : pass.fr) event->seasonPassRewards.freeRewards.push_back(ToReward(reward));
    for (const auto& reward : pass.pr) event->seasonPassRewards.premiumRewards.push_back(ToReward(reward));
    for (const auto& item : ReadMember<std::vector<EventShopItemRemote>>(remote.s, "s")) {
        event->seasonPassShop.shopItems.push_back(ToShopItem(item));
    }
    for (const auto& activity : ReadMember<std::vector<EventActivityRemote>>(remote.a, "a")) {
        event->seasonActivies.activities.push_back({
            .type = EnumOfValue<SeasonEventDailyActivityType>(activity.t, "a.t"),
            .necessaryAmountFree = activity.nf,
            .necessaryAmountPremium = activity.np,
            .rewardForOneCompleted = activity.r,
            .premiumRewardForOneCompleted = activity.pm,
            .activitiyNameKey = activity.n,
        });
    }
    auto& chests = event->seasonChestRewards.chestRewards;
    for (const auto& entry : ReadMember<std::vector<ChestRewardRemote>>(remote.c, "c")) {
        // Entries arrive flat and are grouped by `ct`, in the order in which each chest first
        // appears: entries with `ct` 2, 0, 2 give two chests, the first with two rewards. The
        // chest is looked up afresh for each entry because an insertion may move the elements.
        auto table = std::ranges::find(chests, entry.ct, &SeasonEventChests::chestType);
        if (table == chests.end()) table = chests.insert(chests.end(), {.chestType = entry.ct});
        table->rewards.push_back(ToChestReward(entry));
    }
    for (const auto& info : ReadMember<std::vector<InfoRemote>>(remote.i, "i")) {
        event->seasonEventInfoElementRecords.push_back(
            {.spriteAddress = info.s, .textColor = info.t, .parameters = info.p});
    }
    event->resourceIconSpriteName = remote.rs;
    event->backgroundSpriteName = remote.bs;
    // Taken as written, or 0 when absent; code that derives a position from it, as
    // `GetPossiblePetAddress` does, has to check the result.
    event->totalMainLevelsAmount = remote.tl;
    event->resourcesForLevel = remote.rl;
    return event;
}

}  // namespace

std::vector<SeasonEventRemoteData> ReadRemoteSeasonEvents(const std::string& text) {
    // An empty text is a normal state and is not logged. A text that does not parse is reported
    // under an empty event key and, as the list is parsed in one piece, costs every event in it.
    if (text.empty()) return {};
    Parsed<std::vector<SeasonEventRemoteData>> list = Json::ReadGeneral<std::vector<SeasonEventRemoteData>>(text);
    if (!list) {
        ReportFault("", "the list does not read: " + list.error);
        return {};
    }
    return std::move(*list.value);
}

std::optional<SeasonPassEventDate> ReadRemoteEventDate(const SeasonEventRemoteData& remote) {
    // Only `d` is parsed, so a window can be had without the cost of the lists, but a date
    // obtained here does not promise that `ReadRemoteEvent` will succeed. A bad date met by both
    // functions gives the same key and reason, and so one log line.
    try {
        return ToDate(remote.d);
    } catch (const Unreadable& fault) {
        ReportFault(remote.k, fault.reason);
        return std::nullopt;
    }
}

std::optional<Shared<SeasonEventData>> ReadRemoteEvent(const SeasonEventRemoteData& remote) {
    try {
        return ToEvent(remote);
    } catch (const Unreadable& fault) {
        ReportFault(remote.k, fault.reason);
        return std::nullopt;
    }
}

void SeasonEventRemoteData::Describe(Fields& fields) {
    fields("k", k);
    fields("d", d);
    fields("r", r);
    fields("s", s);
    fields("a", a);
    fields("c", c);
    fields("i", i);
    fields("rs", rs);
    fields("tl", tl);
    fields("rl", rl);
    fields("bs", bs);
}
