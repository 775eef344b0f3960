/*
 * Binds the members of the sound sets to named data fields, so that clips are chosen in data and
 * not in code. Each Describe hands the visitor a key and a reference to the member, and the key
 * equals the member's name. SoundDataSet, PawnSound and ResourceSound are assets in their own
 * right, while the other structs are plain groups of handles. The construction, resource and
 * character tables point mostly at those assets, which in turn point at SoundData, so finding a
 * clip there takes two steps: from the table to the set, then from the set to the sound.
 */
#include "audio_input/sound/sound_sets.h"

#include "audio_input/sound/sound_data.h"
#include "engine/data/fields.h"

// Only the three types that derive from AssetObject are registered, because the tables further
// down refer to them through Asset handles. The plain structs have a non-virtual Describe and need
// no registration.
REGISTER_ASSET(SoundDataSet);
REGISTER_ASSET(PawnSound);
REGISTER_ASSET(ResourceSound);

void SoundDataSet::Describe(Fields& fields) {
    fields("buildSound", buildSound);
    // The one optional field of this set. Code that plays it has to expect an empty handle,
    // because a construction may be configured without it.
    fields.Optional("unlockSound", unlockSound);
    fields("actionSound", actionSound);
    fields("deathSound", deathSound);
    fields("specialSound", specialSound);
    fields("specialSoundAlt", specialSoundAlt);
}

void PawnSound::Describe(Fields& fields) {
    // Footsteps and the two special sounds are optional, while swim, hurt and death are ordinary
    // fields that a character's set is expected to name.
    fields.Optional("footsteps", footsteps);
    fields("swim", swim);
    fields("hurt", hurt);
    fields("death", death);
    fields.Optional("special", special);
    fields.Optional("attackSpecial", attackSpecial);
}

void ResourceSound::Describe(Fields& fields) {
    fields("breakSound", breakSound);
    fields("lastBreakSound", lastBreakSound);
    // Both sounds of collected pieces are optional, unlike the two break sounds above, so a family
    // of resources can be configured with hits alone.
    fields.Optional("gibSound", gibSound);
    fields.Optional("gibStackSound", gibStackSound);
}

// The lines follow the order of the declarations, which makes a gap easy to spot. A member added
// to the struct stays unbound, and keeps its default, until it gets a line here.
void GameSounds::Describe(Fields& fields) {
    // The clips inside this sound belong to the values of an enum, so a new button type also needs
    // a clip.
    fields("buttons", buttons);
    fields("shutter", shutter);
    fields("resourceCount", resourceCount);
    fields("construction", construction);
    fields("throwGibs", throwGibs);
    fields("throwGibsMax", throwGibsMax);
    fields("challengeStar", challengeStar);
    fields("resourceCountSlave", resourceCountSlave);
    fields("constructionSlave", constructionSlave);
    fields("useTicket", useTicket);
    fields("dailyPop", dailyPop);
    fields("adPop", adPop);
    fields("goldenTools", goldenTools);
    fields("popDefault", popDefault);
    fields("hide", hide);
    fields("eventPassScreen", eventPassScreen);
    fields("enterCasino", enterCasino);
    // The key is a string of its own and does not follow a rename of the member. Data written
    // under the old key would no longer reach the member if the string changed, so the spelling of
    // key and data has to change together.
    fields("adBreakArowHit", adBreakArowHit);
    fields("adBreakArowFlip", adBreakArowFlip);
    fields("adBreakSpinButton", adBreakSpinButton);
    fields("adBreakProgressBar", adBreakProgressBar);
    fields("adBreakRewardPop", adBreakRewardPop);
    fields("objectiveComplete", objectiveComplete);
    fields("questCard", questCard);
    fields("questAccept", questAccept);
    fields("questComplete", questComplete);
    fields("claimQuest", claimQuest);
    fields("flipCard", flipCard);
    fields("refineryPop", refineryPop);
    fields("panelExpand", panelExpand);
    fields("panelCollapse", panelCollapse);
    fields("inventoryOpen", inventoryOpen);
    fields("inventoryClose", inventoryClose);
    fields("inventoryPage", inventoryPage);
    fields("collectGib", collectGib);
    fields("collectGibStack", collectGibStack);
    fields("stackGib", stackGib);
    fields("stackGibSingle", stackGibSingle);
    // The only number among the handles of this struct. Its default of 0 means no deviation in
    // pitch.
    fields("pitchRange", pitchRange);
    fields("swingTool", swingTool);
    fields("bossSwingTool", bossSwingTool);
    fields("goldenToolsActivate", goldenToolsActivate);
    fields("spiderBite", spiderBite);
    fields("quickTech", quickTech);
    fields("zeppelinDepart", zeppelinDepart);
    fields("shipDepart", shipDepart);
    fields("shipTurn", shipTurn);
    fields("boatRide", boatRide);
    fields("waterSplash", waterSplash);
    fields("raftGo", raftGo);
    fields("raftStop", raftStop);
    fields("cageDoor", cageDoor);
    // Key and member both start with a capital here, unlike the rest of this struct.
    fields("LightningStrike", LightningStrike);
    fields("petCastAbility", petCastAbility);
    fields("petProjectile", petProjectile);
    fields("petProjectileSpawn", petProjectileSpawn);
    fields("petHealEffect", petHealEffect);
    fields("throwTicket", throwTicket);
    fields("offerScreen", offerScreen);
    fields("chestsOpen", chestsOpen);
}

// Adding and removing have separate handles for decorations, resources and workers, as do placing
// and destroying a tile, so each direction of an edit can be given its own sound.
void HomePlanetSounds::Describe(Fields& fields) {
    fields("rewardClaim", rewardClaim);
    fields("enterBuildMode", enterBuildMode);
    fields("exitBuildMode", exitBuildMode);
    fields("demolishMode", demolishMode);
    fields("defaultTab", defaultTab);
    fields("categoryTab", categoryTab);
    fields("upgradeTab", upgradeTab);
    fields("selectionTab", selectionTab);
    fields("tabRefresh", tabRefresh);
    fields("addDecoration", addDecoration);
    fields("addResource", addResource);
    fields("addWorker", addWorker);
    fields("removeDecoration", removeDecoration);
    fields("removeResource", removeResource);
    fields("removeWorker", removeWorker);
    fields("placeTile", placeTile);
    fields("destroyTile", destroyTile);
    fields("raiseTile", raiseTile);
    fields("lowerTile", lowerTile);
    fields("prestigePop", prestigePop);
}

// The member inMotion is left out on purpose of the data: it is running state that starts as false
// and changes during play, not configuration.
void EventPassSounds::Describe(Fields& fields) {
    fields("onResourcesGathered", onResourcesGathered);
    fields("claimAchievemnet", claimAchievemnet);
    fields("chestAppear", chestAppear);
    fields("chestOpenSeq", chestOpenSeq);
    fields("claimActivity", claimActivity);
    fields("activityPoints", activityPoints);
    fields("activityPointsBuy", activityPointsBuy);
    fields("eventPassLevel", eventPassLevel);
    fields("eventPassStartFill", eventPassStartFill);
    fields("eventPassProgressTick", eventPassProgressTick);
    fields("eventPassProgressTickOver", eventPassProgressTickOver);
    // One key binds the whole array, and only the position tells the entries apart: index 0 is the
    // boosted item, index 1 the boost. Swapping them in data swaps the sounds.
    fields("eventPassProgressItem", eventPassProgressItem);
    // The values are intervals and not rates, so a smaller number means faster ticks. With x = 0.2
    // and y = 0.05, a fill starts at five ticks a second and ends at twenty.
    fields("tickSpeedRange", tickSpeedRange);
}

void ShopModuleSounds::Describe(Fields& fields) {
    fields("openShop", openShop);
    fields("shopModuleitem", shopModuleitem);
    fields("reroll", reroll);
    fields("claimShopItem", claimShopItem);
    fields("confirmPurchase", confirmPurchase);
    fields("comboOffer", comboOffer);
    fields("spriteCounter", spriteCounter);
    fields("spriteLandCounter", spriteLandCounter);
}

// The entries pressurePlate, button and lever have counterparts in TriggerSoundType, whose None
// and Custom values have no entry here.
void PuzzleSounds::Describe(Fields& fields) {
    fields("laserDeflect", laserDeflect);
    fields("pressurePlate", pressurePlate);
    fields("button", button);
    fields("lever", lever);
    fields("spikePit", spikePit);
    fields("tipTheScale", tipTheScale);
    fields("impact", impact);
    fields("trophy", trophy);
    fields("bossEnter", bossEnter);
    fields("bossDown", bossDown);
    fields("playerThrower", playerThrower);
    fields("playerThrowerEnd", playerThrowerEnd);
}

// Each entry is a handle to a whole SoundDataSet, not to a single sound. A change inside a set
// therefore reaches every entry that refers to that set.
void ConstructionSoundSets::Describe(Fields& fields) {
    fields("rocket", rocket);
    fields("hexagonTile", hexagonTile);
    fields("bridge", bridge);
    fields("stoneBridge", stoneBridge);
    fields("ropeBridge", ropeBridge);
    fields("lightBridge", lightBridge);
    fields("harbour", harbour);
    fields("ship", ship);
    fields("woodCutter", woodCutter);
    fields("stoneCutter", stoneCutter);
    fields("axeCrafter", axeCrafter);
    fields("pickaxeCrafter", pickaxeCrafter);
    fields("weaponCrafter", weaponCrafter);
    fields("woolRefinery", woolRefinery);
    fields("armourCrafter", armourCrafter);
    fields("trader", trader);
    fields("excalibur", excalibur);
    fields("portal", portal);
    fields("cage", cage);
}

void ResourceSoundSets::Describe(Fields& fields) {
    fields("wood", wood);
    fields("rock", rock);
    fields("opal", opal);
    fields("uranium", uranium);
    fields("azurite", azurite);
    fields("sulphur", sulphur);
    fields("amethyst", amethyst);
    fields("floatingCrystal", floatingCrystal);
    fields("cactus", cactus);
    fields("mushroom", mushroom);
    fields("wheat", wheat);
    fields("cloud", cloud);
    fields("rainCloud", rainCloud);
    fields("coin", coin);
    fields("ruby", ruby);
    fields("plazma", plazma);
    fields("fireworks", fireworks);
    fields("furniture", furniture);
    fields("masonry", masonry);
    // From here on the handles are single sounds and not ResourceSound sets, so these pickups have
    // no separate sounds for a hit, a last hit or collected pieces.
    fields("energyCrystal", energyCrystal);
    fields("dragonStone", dragonStone);
    fields("excaliburPickUp", excaliburPickUp);
}

void CharacterSounds::Describe(Fields& fields) {
    fields("skinSwapSound", skinSwapSound);
    fields("trainingDummyHits", trainingDummyHits);
    // From here to the bat each handle is a PawnSound, whose footsteps and special sounds may be
    // empty. The two entries above are single sounds.
    fields("player", player);
    fields("troll", troll);
    fields("redBandit", redBandit);
    fields("fungiMan", fungiMan);
    fields("treeMan", treeMan);
    fields("skeleton", skeleton);
    fields("spider", spider);
    fields("bear", bear);
    fields("crock", crock);
    fields("harpie", harpie);
    fields("knite", knite);
    fields("robot", robot);
    fields("giant1", giant1);
    fields("bossSpider", bossSpider);
    fields("harpieBoss", harpieBoss);
    fields("cerberus", cerberus);
    fields("kniteBig", kniteBig);
    fields("robotBig", robotBig);
    fields("bat", bat);
    // The sea creatures have single sounds for each moment instead of a PawnSound, so code that
    // works on a PawnSound cannot be given one of these.
    fields("sharksAppear", sharksAppear);
    fields("krakenAppear", krakenAppear);
    fields("krakenAttack", krakenAttack);
    fields("krakenAttack2", krakenAttack2);
    fields("krakenScream", krakenScream);
    fields("krakenHitGround", krakenHitGround);
}
