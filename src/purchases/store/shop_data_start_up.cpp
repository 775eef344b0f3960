// How the catalogue starts: its packs, goods and limited resources, the VIP values and the special offers, with what
// the remote configuration changes in them.

#include <map>
#include <memory>
#include <set>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/data/json.h"
#include "foundation/utilities/developer_hook.h"
#include "purchases/offers/remote_lists.h"
#include "purchases/offers/shop_offer_records.h"
#include "purchases/offers/special_offer_data.h"
#include "purchases/store/in_app_purchases_data.h"
#include "purchases/store/shop_data.h"
#include "refining/traders/resource_goods_data.h"
#include "shell/config/resource_data.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/level_repository.h"

namespace {

/// A resource's multiplier in a level's entry: the resource (`t`) and the multiplier (`v`).
struct SingleResourceOfferRemoteMultiplier {
    // The one-letter names are the keys of the remote JSON and have to stay as they are there.
    void Describe(Fields& fields) {
        fields("t", t);
        fields("v", v);
    }

    ResourceType t = ResourceType::None;
    float v = 0;
};

/// A level's entry of the remote single-resource multipliers: the level id (`l`) and its resources' multipliers (`m`).
struct SingleResourceOfferRemoteMultiplierCollection {
    void Describe(Fields& fields) {
        fields("l", l);
        fields("m", m);
    }

    std::string l;
    // Optional so that a missing `m` can be told from an empty list: the first is logged, the
    // second passes silently, and both leave the authored multipliers.
    std::optional<std::vector<SingleResourceOfferRemoteMultiplier>> m;
};

/// The remote single-resource multipliers, one entry a level.
struct SingleResourceOfferRemoteList {
    // `ParseSingleResourceOfferMultipliers` wraps the remote text in an object with this very key,
    // so the two must change together.
    void Describe(Fields& fields) { fields("entries", entries); }

    std::vector<SingleResourceOfferRemoteMultiplierCollection> entries;
};

/// Two or three whole numbers of a remote ";" list; none, logged once, when it is short or not numeric.
std::optional<std::vector<int>> RemoteNumbers(std::string_view key, const std::string& text, std::size_t count) {
    // Blank text means that nothing is overridden, which is normal and not logged.
    if (Trim(text).empty()) return std::nullopt;
    std::vector<int> values;
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<int> value = RemoteListEntry(key, text, static_cast<int>(i));
        if (!value) {
            // Static, so the warning comes once for each key while the program runs, however often
            // the values are parsed.
            static std::set<std::string, std::less<>> logged;
            if (logged.insert(std::string(key)).second) {
                Log::Warning(fmt::format("The remote {} \"{}\" needs {} whole numbers; the authored values stay", key,
                                         text, count));
            }
            // The numbers count together or not at all. If two are needed and the second can't be
            // read, the first is dropped too, and the caller never mixes remote and authored
            // values.
            return std::nullopt;
        }
        values.push_back(*value);
    }
    return values;
}

}  // namespace

void ShopData::Initialize() {
    // The catalogue goes first because `ParseVipData` walks its product list at the end of this
    // method.
    inAppPurchasesData->Initialize();
    for (const auto& pack : rewardTicketOffers) pack->Initialize();
    for (const auto& pack : tokenOfferData) pack->Initialize();
    for (const auto& pack : bucksOffers) pack->Initialize();
    for (const auto& pack : resourceCrateOffers) pack->Initialize();
    for (const auto& pack : coinOffers) pack->Initialize();
    // The goods are optional in the data, hence the test.
    if (goodsData) goodsData->Initialize();
    ParseLimitedResources();
    ParseVipData();
}

Routine ShopData::InitializeSpecialOffers() {
    // The counter is shared with the callbacks, so it lives on for as long as one of them can
    // still be called.
    const auto reported = std::make_shared<std::size_t>(0);
    for (const auto& offer : specialOfferDatas) offer->Initialize(Action<>::Unowned([reported] { ++*reported; }));
    const std::size_t count = specialOfferDatas.size();
    // With three offers the routine goes on after the third report, in whatever order they come.
    // An empty list passes at once, as 0 >= 0. An offer that never reports would hold the routine
    // here, and the multipliers would stay unparsed.
    co_yield Wait::Until([reported, count] { return *reported >= count; });
    ParseSingleResourceOfferMultipliers();
}

// The remote text is a ";" list of resource, amount and price. From "Coin,40,3;Coin,9,9" the coin
// gets amount 40 and price 3, and the second entry is logged and ignored.
void ShopData::ParseLimitedResources() {
    std::map<ResourceType, std::pair<int, int>> values;
    const std::string& text = Remotes::Config().limitedResourceOfferRewards;
    if (!Trim(text).empty()) {
        for (const std::string& entry : Split(text, ';')) {
            const std::vector<std::string> fields = Split(entry, ',');
            const std::optional<ResourceType> type =
                fields.empty() ? std::nullopt : ParseEnum<ResourceType>(Trim(fields[0]));
            // An entry whose first field is no known resource is dropped without a log, unlike one
            // that lacks a number.
            if (!type) continue;
            const std::optional<int> amount = fields.size() > 1 ? ParseInt(Trim(fields[1])) : std::nullopt;
            const std::optional<int> price = fields.size() > 2 ? ParseInt(Trim(fields[2])) : std::nullopt;
            if (!amount || !price) {
                Log::Warning("The remote limitedResourceOfferRewards entry \"" + entry +
                             "\" needs a resource, an amount and a price; it is skipped");
                continue;
            }
            if (!values.emplace(*type, std::pair(*amount, *price)).second) {
                Log::Warning("The remote limitedResourceOfferRewards names " + EnumName(*type) +
                             " twice; the first entry holds");
            }
        }
    }
    // Each offer is initialised once, with the remote pair if its resource has one and otherwise
    // without arguments. Remote resources that no offer sells have no effect.
    for (const auto& offer : limitedResourceOffers) {
        const auto found = offer->resourceData ? values.find(offer->resourceData->type) : values.end();
        if (found != values.end()) {
            offer->Initialize(found->second.first, found->second.second);
        } else {
            offer->Initialize();
        }
    }
}

void ShopData::ParseVipData() {
    const auto& config = Remotes::Config();
    // A remote number below 1 leaves the authored value, so 0 works as "not set"; the speed
    // modifier may be a fraction and just has to be above 0. The initialisers must keep the order
    // in which `VipData` declares its members.
    VipData values{
        .ticketAmount = config.vipTickets >= 1 ? config.vipTickets : vipTicketAmount,
        .tokenAmount = config.vipTokens >= 1 ? config.vipTokens : vipTokenAmount,
        .goldToolCooldown = config.vipToolsCooldown >= 1 ? config.vipToolsCooldown : vipGoldToolCooldown,
        .plankAmount = vipPlankAmount,
        .steelAmount = vipSteelAmount,
        .puffinTreeAmount = vipPuffinTreeAmount,
        .gradientCrystalAmount = vipGradientCrystalAmount,
        .firefliesAmount = vipFirefliesAmount,
        .refinerySpeedModifier = config.vipRefinerySpeedMod > 0 ? config.vipRefinerySpeedMod : vipRefinerySpeedModifier,
    };
    // The order in the text is fixed: "300;400" sets 300 planks and 400 steel. These numbers are
    // taken as they are, without the lower limit used above.
    if (const auto planks = RemoteNumbers("vipPlankSteel", config.vipPlankSteel, 2)) {
        values.plankAmount = planks->at(0);
        values.steelAmount = planks->at(1);
    }
    if (const auto limited = RemoteNumbers("vipLimitedResources", config.vipLimitedResources, 3)) {
        values.puffinTreeAmount = limited->at(0);
        values.gradientCrystalAmount = limited->at(1);
        values.firefliesAmount = limited->at(2);
    }
    // Cleared first so that a second parse doesn't double the entries.
    vipDatas.clear();
    for (const InAppPurchaseBase* product : inAppPurchasesData->BaseIAPDataList()) {
        // The list holds products of every kind, and the cast picks the VIP ones. They all receive
        // the same values and differ in `type` alone.
        const auto* vip = dynamic_cast<const InAppPurchase<VipOfferType>*>(product);
        if (!vip) continue;
        VipData entry = values;
        entry.type = vip->offerType;
        vipDatas.push_back(entry);
    }
}

void ShopData::ParseSingleResourceOfferMultipliers() {
    // Works on a copy, so the authored offers stay whole and each parse starts from them again.
    // The copy comes before the early returns, which leaves usable offers even when the remote
    // text is blank or broken.
    _singleResourceOffers = singleResourceOffers;
    _singleResourceOfferRemotes = DeveloperHook::Tools().TableText(DeveloperTable::SingleResourceOfferMultipliers,
                                                                   Remotes::Config().singleResourceOfferMultipliers);
    if (Trim(_singleResourceOfferRemotes).empty()) return;
    // The remote text is a bare JSON array, and the wrapping turns it into the object that the
    // reader's type describes.
    Parsed<SingleResourceOfferRemoteList> parsed =
        Json::ReadGeneral<SingleResourceOfferRemoteList>("{\"entries\":" + _singleResourceOfferRemotes + "}");
    if (!parsed) {
        Log::Warning(
            "The remote singleResourceOfferMultipliers is no list of level entries; the authored "
            "multipliers stay");
        return;
    }
    for (SingleResourceOffer& offer : _singleResourceOffers) {
        if (!offer.offerData || !offer.offerData->GetLevelEntity()) continue;
        const std::string& levelId = offer.offerData->GetLevelEntity()->id;
        // Offers of the same level all get the same entry, and if the text names a level twice the
        // first entry is used.
        const auto entry =
            std::ranges::find(parsed->entries, levelId, &SingleResourceOfferRemoteMultiplierCollection::l);
        if (entry == parsed->entries.end()) continue;
        if (!entry->m) {
            Log::Warning("The remote singleResourceOfferMultipliers entry of " + levelId + " has no \"m\"");
            continue;
        }
        std::vector<SingleResourceOfferMultiplier> multipliers;
        for (const auto& remote : *entry->m) multipliers.push_back({remote.t, remote.v});
        // The remote list replaces the authored one as a whole: a resource that it leaves out
        // loses its authored multiplier.
        if (!multipliers.empty()) offer.multipliers = std::move(multipliers);
    }
}
