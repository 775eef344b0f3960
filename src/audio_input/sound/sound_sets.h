#pragma once

#include <array>

#include "engine/assets/asset.h"
#include "engine/math/vector.h"

class SoundData;

/// The sounds of one kind of construction.
struct SoundDataSet : AssetObject {
    void Describe(Fields& fields) override;

    Asset<SoundData> buildSound, unlockSound, actionSound, deathSound, specialSound, specialSoundAlt;
};

/// The sounds of one kind of character.
struct PawnSound : AssetObject {
    void Describe(Fields& fields) override;

    Asset<SoundData> footsteps, swim, hurt, death, special, attackSpecial;
};

/// The sounds of one family of resources.
struct ResourceSound : AssetObject {
    void Describe(Fields& fields) override;

    Asset<SoundData> breakSound;      ///< A hit on a node.
    Asset<SoundData> lastBreakSound;  ///< The hit that empties it.
    Asset<SoundData> gibSound;        ///< One piece collected.
    Asset<SoundData> gibStackSound;   ///< A stack of pieces collected.
};

/// The sounds that belong to no other set.
struct GameSounds {
    void Describe(Fields& fields);

    Asset<SoundData> buttons;  ///< One clip for each `SoundManager::ButtonType` value.
    Asset<SoundData> shutter;  ///< Showing, hiding.
    Asset<SoundData> resourceCount, construction, throwGibs, throwGibsMax, challengeStar, resourceCountSlave,
        constructionSlave, useTicket, dailyPop, adPop, goldenTools, popDefault, hide, eventPassScreen, enterCasino,
        adBreakArowHit, adBreakArowFlip, adBreakSpinButton, adBreakProgressBar, adBreakRewardPop, objectiveComplete,
        questCard, questAccept, questComplete, claimQuest, flipCard, refineryPop, panelExpand, panelCollapse,
        inventoryOpen, inventoryClose, inventoryPage, collectGib, collectGibStack, stackGib, stackGibSingle;
    float pitchRange = 0;  ///< The pitch deviation of hits that do not empty a node.
    Asset<SoundData> swingTool, bossSwingTool, goldenToolsActivate, spiderBite, quickTech, zeppelinDepart, shipDepart,
        shipTurn, boatRide, waterSplash, raftGo, raftStop, cageDoor, LightningStrike, petCastAbility, petProjectile,
        petProjectileSpawn, petHealEffect, throwTicket, offerScreen, chestsOpen;
};

/// The sounds of the home planet's editor and of prestige.
struct HomePlanetSounds {
    void Describe(Fields& fields);

    Asset<SoundData> rewardClaim, enterBuildMode, exitBuildMode, demolishMode, defaultTab, categoryTab, upgradeTab,
        selectionTab, tabRefresh, addDecoration, addResource, addWorker, removeDecoration, removeResource, removeWorker,
        placeTile, destroyTile, raiseTile, lowerTile, prestigePop;
};

/// The sounds of the event pass, activities and chests.
struct EventPassSounds {
    void Describe(Fields& fields);

    Asset<SoundData> onResourcesGathered, claimAchievemnet, chestAppear, chestOpenSeq, claimActivity, activityPoints,
        activityPointsBuy, eventPassLevel, eventPassStartFill, eventPassProgressTick, eventPassProgressTickOver;
    std::array<Asset<SoundData>, 2> eventPassProgressItem;  ///< A boosted item, a boost.
    Vector2 tickSpeedRange;  ///< Seconds between progress ticks at the start (x) and the end (y) of a fill.
    bool inMotion = false;   ///< A progress fill is running.
};

/// The sounds of the shop and of reward particles.
struct ShopModuleSounds {
    void Describe(Fields& fields);

    Asset<SoundData> openShop, shopModuleitem, reroll, claimShopItem, confirmPurchase, comboOffer, spriteCounter,
        spriteLandCounter;
};

/// The sounds of mechanisms and boss fights.
struct PuzzleSounds {
    void Describe(Fields& fields);

    Asset<SoundData> laserDeflect, pressurePlate, button, lever, spikePit, tipTheScale, impact, trophy, bossEnter,
        bossDown, playerThrower, playerThrowerEnd;
};

/// One set for each kind of construction.
struct ConstructionSoundSets {
    void Describe(Fields& fields);

    Asset<SoundDataSet> rocket, hexagonTile, bridge, stoneBridge, ropeBridge, lightBridge, harbour, ship, woodCutter,
        stoneCutter, axeCrafter, pickaxeCrafter, weaponCrafter, woolRefinery, armourCrafter, trader, excalibur, portal,
        cage;
};

/// One set for each family of resources, and the special pickups.
struct ResourceSoundSets {
    void Describe(Fields& fields);

    Asset<ResourceSound> wood, rock, opal, uranium, azurite, sulphur, amethyst, floatingCrystal, cactus, mushroom,
        wheat, cloud, rainCloud, coin, ruby, plazma, fireworks, furniture, masonry;
    Asset<SoundData> energyCrystal, dragonStone, excaliburPickUp;
};

/// One set for each kind of character, and the sea creatures.
struct CharacterSounds {
    void Describe(Fields& fields);

    Asset<SoundData> skinSwapSound, trainingDummyHits;
    Asset<PawnSound> player, troll, redBandit, fungiMan, treeMan, skeleton, spider, bear, crock, harpie, knite, robot,
        giant1, bossSpider, harpieBoss, cerberus, kniteBig, robotBig, bat;
    Asset<SoundData> sharksAppear, krakenAppear, krakenAttack, krakenAttack2, krakenScream, krakenHitGround;
};
