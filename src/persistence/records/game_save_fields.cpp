/*
 * Ties members of the main game record, and of three small structures nested in it, to the short
 * keys they are stored under. Migrate works on the members filled here, so keys that have been
 * given up stay listed for the sake of older records. The keys are the stored format: renaming one
 * cuts existing records off from their value, while renaming a member changes nothing stored.
 */
#include "engine/data/fields.h"
#include "persistence/records/game_save.h"

// Keys need to be unique only within one structure: these four do not collide with the same
// letters in the record as a whole.
void GameSave::ReturnPoint::Describe(Fields& fields) {
    fields("a", active);
    fields("l", levelId);
    fields("p", position);
    fields("r", rotation);
}

void GameSave::RefineryTiersSaveData::Describe(Fields& fields) {
    fields("r", refineryType);
    fields("t", tierCurrent).AtLeast(0);
}

void GameSave::RegularOfferData::Describe(Fields& fields) {
    fields("k", name);
    fields("a", boughtAmount).AtLeast(0);
}

void GameSave::Describe(Fields& fields) {
    SaveBase::Describe(fields);
    // For a record before 6.3.2, Migrate unlocks the leading entries of the planet index list that
    // are below "u". With planet indexes 0, 1, 2, 3 and "u" at 2, positions 0 and 1 are unlocked
    // and the loop stops at position 2.
    fields.Retired("u", _oldUnlockIndex, "6.3.2");
    fields.Retired("a", _oldLevelIndex, "6.3.2");
    fields.Retired("b", _oldPreviousLevelIndex, "6.3.2");
    fields.Retired("x", _oldPlanetIndex, "6.3.2");
    fields.Retired("y", _oldPreviousPlanetIndex, "6.3.2");
    fields("n", _showedNoAds);
    fields("r", _showedRateUs);
    fields("q", _showedCloudLogin);
    fields("z", _showedDiscordInvite);
    fields.Retired("st", _steamWishlistClicked);
    fields("cw", _cloudSaveWarningShowed);
    fields("pu", _purchaseWasMade);
    fields("sh", _canShowShop);
    fields.Carried("t", _panelToolsExpanded);
    fields.Carried("e", _panelResourcesExpanded);
    fields("un", _unlockedLevelSaveIds);
    fields("an", _currentLevelSaveId);
    fields("bn", _previousLevelSaveId);
    fields("mi", _milestoneIndex);
    fields("nm", _nextMilestoneIndex);
    fields("c", _dailyRewardUnlocked);
    fields("d", _dailyRewardActivated);
    fields("f", _dailyRewardEpochTime);
    fields("g", _dailyRewardIndexCurrent).AtLeast(0);
    fields("h", _dailyRewardIndexConfirmed).AtLeast(0);
    fields.Retired("i", _oldRewardTickets, "6.0.0");
    // A value of at least 1 here wins over "i" in the migration: "i" 12 with "i2" 0 gives 12, but
    // "i" 12 with "i2" 5 stays 5.
    fields("i2", _rewardTickets).AtLeast(0);
    fields("s", _showExtraOffer);
    fields("o", _extraOfferType);
    fields("m", _offlineResourcesEpochTime);
    fields("db", _dailyBonusEpochTime);
    fields("gt", _dailyGoldenToolsEpoch);
    fields("nga", _goldenToolsAdsUsed).AtLeast(0);
    fields("p", _refineryAdsWatched).AtLeast(0);
    fields("v", _refineryAdCooldownEndTime);
    fields("re", _refineryAdCooldownExpirationTime);
    fields("l", _socialsChecked);
    fields("j", _specialOffersBought);
    fields("jj", _comboOffersBought);
    fields("ho", _homePlanetOffersBought);
    fields("k", _refineryTiersData.Stored());
    fields("df", _dailyOffers);
    // Has no lower bound of 0, because -1 is a valid value here: no daily offer yet.
    fields("de", _dailyOfferEpoch);
    fields("dr", _dailyOfferRerolls).AtLeast(0);
    fields("at", _adRewardEpoch);
    fields("ad", _adRewardAdDelayEpoch);
    fields("ac", _adRewardCompletedCount).AtLeast(0);
    fields("am", _adRewardMainOffer);
    fields("ar", _adRewardOffer);
    fields.Carried("ft", _firstTicketOfferBought);
    fields("cft", _firstCrateOfferBought);
    fields("tft", _firstTicketOffersBought);
    fields("bft", _firstBucksOffersBought);
    fields("ve", _vipEpoch);
    fields("vd", _vipDailyRewardEpoch);
    fields("vt", _vipGoldenToolsEpoch);
    fields("na", _noAds);
    // In a record before 6.3.3 the nested "l" may be a number written as text. Migrate turns it
    // into a save id, but leaves it alone if it is not a number or if no save id belongs to it.
    fields("rp", _returnPointValue);
    fields("cs", _cutscenesPlayed);
    fields("fr", _freeRefineries);
    fields.Carried("ai", _adBreakRewardIndex);
    fields.Carried("ae", _adBreakRewardSeed);
    fields.Carried("ax", _adBreakRewardCurrentSpins);
    fields("ru", _refineryUpgrades.Stored());
    fields("lo", _limitedOffersData);
    fields("hw", _homeWelcomeShowed);
    fields("sb", _vipSorryBonusClaimed);
    fields("wn", _whatsNewShowed);
    fields("lv", _lastVersion);
    fields("rt", _rewardObtainType);
    fields("rc", _rewardObtainTypeChanged);
    fields("rf", _rewardObtainTypeForced);
    fields.Retired("ga", _unusedGa);
    fields.Retired("gv", _unusedGv);
    fields("ag", _adGoldenToolsEpoch);
    // For a record before 6.0.3, a membership still running with "va" 0 becomes "Long" with 1,
    // while one still running with "va" 3 keeps both values as they were.
    fields("vs", _vipStatus);
    fields("va", _vipAmount).AtLeast(0);
    fields.Retired("hr", _oldHomeRocketLevel);
    fields("hrn", _homeRocketLevel);
    fields("uT", _usedUniversalTool);
    fields("bk", _bonusModifierKey);
    fields("bt", _bonusModifierFinishTime);
    fields("bf", _bonusModifierFreeAvailableTime);
    fields("lMT", _levelMapTutorial);
    fields("ee", _seasonEventLimitedOfferEpoch);
    fields("es", _eventLevelWhenSeasonEventLimitedOfferShown);
    fields("eb", _eventLevelWhenSeasonEventLimitedOfferBought);
    fields("lva", _levelMapActive);
    fields("fta", _fastTravelActive);
    fields("tm", _timers);
    fields("tr", _tradersStatus);
    fields("tt", _traderTutorial);
    fields("fce", _freeCoinsClaimEpoch);
    fields.Retired("fte", _unusedFte);
    fields("fcc", _freeCurrencyClaimed);
    fields("fct", _firstCoinTrade);
    fields("eo", _expiredOffers);
    fields("cto", _currentToolsOfferName);
    fields("ctt", _toolsOfferFinishTime);
    fields("uro", _unlockedRegularOffer);
    fields("rop", _regularOfferPurchaseData);
    fields("soen", _singleResourceOfferEnabled);
    fields("cso", _canShowSingleResourceOffer);
    fields("soa", _singleResourceOfferAvailable);
    fields("soe", _singleResourceOfferEpoch);
    fields("sor", _singleResourceOfferResourceType);
    fields("fca", _freeCoinsAds).AtLeast(0);
    fields("gtu", _goldenToolsUnlocked);
    fields("sp", _unlockedCharacterPortal);
    fields("rtc", _refineryTutorial);
    fields("lroa", _limitedRefineryOverviewAvailable);
    fields("lrot", _limitedRefineryOverviewTutorial);
    fields("lroft", _limitedRefineryOverviewFreeTravel);
    fields("sro", _deferredSingleResourceOffers);
    fields("sre", _simpleMapSecretEpoch);
    fields("sr", _simpleMapSecretsClaimed);
    fields("bp", _bonusModifierSpinPaid);
    // A field added after this one needs a key that no line above uses, retired ones included, and
    // that the base class does not use either, since both describe into the same set.
    fields("ptx", _grantedTransactions);
}
