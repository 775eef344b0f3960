/*
 * Builds a configuration by laying the publisher's values over the built-in defaults, key by key.
 * The key list is expanded once into the fields and once into a FetchKey call for each, where the
 * field's type picks the overload. Numbers go through FetchWith, which parses them, brings them
 * into the range given in RANGES and asks RemoteFaults whether a fault is worth a log line.
 * Strings are taken as they come.
 */
#include "shell/publisher/remote_game_config.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/engine.h"
#include "platform/publisher/publisher.h"
#include "shell/publisher/remote_faults.h"

namespace {

// The configuration is fetched as the app starts and again as the game does; a bad value is said once.
const FrameHook FORGET_RUN(FramePhase::Shutdown, [] { ProcessWide<RemoteFaults>().Clear(); });

/// The bounds of a remote number that breaks something outside them: a count, a price, a multiplier or a share. A
/// fetched value outside is brought back to the nearer end, with one warning; 0 stays allowed where it means "off". The
/// shares whose readers put a default in place of a wrong value (`homeTileRefund`,
/// `homeResourceScreenCapacityThreshold`) keep that.
struct RemoteRange {
    // Views the literal that the macros make from the field's name, so it stays valid for the
    // whole run.
    std::string_view key;
    // The bounds are doubles so that one table serves both int and float fields; a double holds
    // every 32-bit int exactly.
    double least;
    double most;
};

constexpr double NO_MOST = std::numeric_limits<double>::infinity();

// Naming the field checks at compile time that the key exists.
#define AT_LEAST(key, least)                                 \
    RemoteRange {                                            \
        ((void)&RemoteGameConfig::key, #key), least, NO_MOST \
    }
// The comma expression drops the member pointer and keeps the name as text. Without the pointer, a
// misspelt name would compile into a row that no fetch ever finds.
#define WITHIN(key, least, most)                          \
    RemoteRange {                                         \
        ((void)&RemoteGameConfig::key, #key), least, most \
    }
// Rows are found by key, so their order is free, but only the first row of a key would count. A
// number without a row here is taken at any size.
constexpr RemoteRange RANGES[] = {
    // Durations and cool-downs, in seconds.
    AT_LEAST(cloudAutoSaveInterval, 0),
    AT_LEAST(resourceAdDelay, 0),
    AT_LEAST(refineryAdCooldown, 0),
    AT_LEAST(refineryAdCooldownExpirationTime, 0),
    AT_LEAST(traderResetTime, 0),
    AT_LEAST(goldenToolOfferCooldownSecond, 0),
    AT_LEAST(goldenToolsForAdResetTime, 0),
    AT_LEAST(shopGoldenToolTimeSeconds, 0),
    AT_LEAST(offlineResourceMinDuration, 0),
    AT_LEAST(combinedOfflineRewardCooldownSecond, 0),
    AT_LEAST(combinedOfflineRewardToolTimeSeconds, 0),
    AT_LEAST(combinedOfflineRewardToolAdSeconds, 0),
    AT_LEAST(dailyOfferResetSeconds, 0),
    AT_LEAST(adRewardClaimDelay, 0),
    AT_LEAST(adRewardNextRewardSecond, 0),
    AT_LEAST(vipToolsCooldown, 0),
    AT_LEAST(singleOfferAfterPurchaseCooldown, 0),
    AT_LEAST(questRerollSeconds, 0),
    AT_LEAST(grandPrizeCooldown, 0),
    AT_LEAST(challengeSkipCooldown, 0),
    AT_LEAST(puzzleDropCooldown, 0),
    AT_LEAST(puzzleDropAFKTime, 0),
    AT_LEAST(puzzlePieceAdCooldownSeconds, 0),
    AT_LEAST(boosterWheelRewardTime, 0),
    AT_LEAST(boosterWheelCooldown, 0),
    AT_LEAST(boosterWheelFreeSpinCooldown, 0),
    AT_LEAST(boosterWheelPickupAdditionalTime, 0),
    AT_LEAST(petActiveDuration, 0),
    AT_LEAST(seasonEventEpochPreEvent, 0),
    AT_LEAST(seasonEventEpochPostEvent, 0),
    AT_LEAST(seasonEventLimitedOfferAvailabilityDurationSeconds, 0),
    // Counts and amounts.
    AT_LEAST(refineryAdsTillCooldown, 0),
    AT_LEAST(traderCapacityIncrease, 0),
    AT_LEAST(goldenToolsAdClaimAmount, 0),
    AT_LEAST(rewardTicketsNoAds, 0),
    AT_LEAST(dailyOfferRerollCount, 0),
    AT_LEAST(coinAdAmountAfterFree, 0),
    AT_LEAST(vipTickets, 0),
    AT_LEAST(vipTokens, 0),
    AT_LEAST(vipSorryTicketAmount, 0),
    AT_LEAST(questRerollCount, 0),
    AT_LEAST(tutorialObjectiveCount, 0),
    AT_LEAST(homePlanetAdditionalTileCountMax, 0),
    AT_LEAST(dailyActivityAdBoostPoints, 0),
    AT_LEAST(dailyActivityTicketBoostPoints, 0),
    AT_LEAST(petFreeActivationCount, 0),
    AT_LEAST(seasonCurrencyPurchaseMax, 0),
    AT_LEAST(seasonCurrencyPurchaseStep, 0),
    AT_LEAST(seasonEventLimitedOfferEventLevelInterval, 0),
    AT_LEAST(seasonEventLimitedOfferRewardAmount, 0),
    // Prices.
    AT_LEAST(refineryTicketRewardCost, 0),
    AT_LEAST(adTicketPrice, 0),
    AT_LEAST(shopGoldenToolTicketPrice, 0),
    AT_LEAST(planetResourcePrice, 0),
    AT_LEAST(planetResourcePriceAD, 0),
    AT_LEAST(tilePassBaseSkinTokenPrice, 0),
    AT_LEAST(tilePassPremiumSkinTicketPrice, 0),
    AT_LEAST(tilePassLegendarySkinTicketPrice, 0),
    AT_LEAST(dailyActivityTicketBoostPrice, 0),
    AT_LEAST(puzzlePieceTicketPrice, 0),
    // Multipliers and shares.
    AT_LEAST(refinerySpeedMultiplier, 0),
    AT_LEAST(refineryTicketRewardMultiplier, 0),
    AT_LEAST(goldenToolResourceMultiplier, 0),
    AT_LEAST(goldenToolDamageMultiplier, 0),
    AT_LEAST(offlineBonusAdMultiplier, 0),
    AT_LEAST(combinedOfflineRewardResourcesAdMultiplier, 0),
    AT_LEAST(dailyOfferPriceCoefficient, 0),
    AT_LEAST(dailyOfferRewardCoefficient, 0),
    AT_LEAST(vipRefinerySpeedMod, 0),
    AT_LEAST(singleResourceOfferUniversalMultiplier, 0),
    AT_LEAST(planetResourcesMultiplier, 0),
    AT_LEAST(planetResourcesMultiplierAD, 0),
    AT_LEAST(rewardScreenBoostMultiplier, 0),
    AT_LEAST(homeResourceScreenAdMultiplier, 0),
    AT_LEAST(simpleMapSecretResourceMultiplier, 0),
    AT_LEAST(seasonEventLimitedOfferGainedValuePercentage, 0),
    WITHIN(puzzleDropChance, 0, 1),
};
#undef AT_LEAST
#undef WITHIN

// Null when the key has no row, which the caller takes as no limit.
const RemoteRange* RangeOf(std::string_view key) {
    const auto found = std::ranges::find(RANGES, key, &RemoteRange::key);
    return found == std::end(RANGES) ? nullptr : found;
}

// Changes the value in place and answers whether it could stay as it was. A vipTickets of -5
// becomes 0 and answers false; a puzzleDropChance of 1 lies on the bound and answers true.
template <class T>
bool BringIntoRange(std::string_view key, T& value) {
    const RemoteRange* range = RangeOf(key);
    if (!range) return true;
    const double clamped = std::clamp(static_cast<double>(value), range->least, range->most);
    if (clamped == static_cast<double>(value)) return true;
    // A number pulled back to a bound becomes 0 or 1 here, which either field type holds exactly,
    // so the cast loses nothing.
    value = static_cast<T>(clamped);
    return false;
}

// Shared path of the numeric fields. An unreadable text leaves the default in the field, and one
// outside its range stores the nearer bound; both count as faults.
template <class T, class Parser>
void FetchWith(std::string_view key, T& field, Parser parse) {
    const std::optional<std::string> text = Platform::Publisher().RemoteValue(key);
    // Without a remote value the default stays, and so does any fault remembered for the key.
    if (!text) return;
    std::optional<T> value = parse(*text);
    // An unreadable text skips the range check, since there is no number to look at; the test
    // below counts it as a fault by itself.
    const bool inRange = !value || BringIntoRange(key, *value);
    if (value) field = *value;
    // Asked for good texts too, because that call is what makes RemoteFaults forget an earlier
    // fault. The field is already set, so returning here skips only the log.
    if (!ProcessWide<RemoteFaults>().IsNew(key, *text, !value || !inRange)) return;
    if (!value)
        Log::Error("Remote value {} can't be read: {}", key, *text);
    else
        Log::Warning("Remote value {} lies outside its range: {}, taken as {}", key, *text, *value);
}

// The overloads take the field by reference, so a key of a type other than int, float or string
// needs an overload of its own before it compiles.
void FetchKey(std::string_view key, int& field) {
    FetchWith(key, field, ParseInt);
}

void FetchKey(std::string_view key, float& field) {
    FetchWith(key, field, ParseFloat);
}

// Text has no parser and no range, so nothing is logged here; only a missing value keeps the
// default.
void FetchKey(std::string_view key, std::string& field) {
    field = Platform::Publisher().RemoteValue(key).value_or(field);
}

}  // namespace

// Starts from a fresh record on each call, so a key that the publisher no longer sets falls back
// to its default instead of keeping the last fetched value.
TrelkitGameConfig TrelkitGameConfig::Fetch() {
    TrelkitGameConfig config;
#define REMOTE_KEY(Type, key, builtIn) FetchKey(#key, config.key);
#include "shell/publisher/remote_keys.inc"
#undef REMOTE_KEY
    return config;
}
