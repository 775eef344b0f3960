/*
 * Binds the members of AssetData and its nested structs to the names under which the data holds
 * them. AssetData::Describe is the root: it hands over whole structs and lists, whose own Describe
 * methods, where they are defined here, name the parts one level down. The underscore maps, the
 * repositories and prestigeRewardsData are left out, since Initialize and LoadPrestigeRewards
 * produce them at run time. A new authored member therefore needs its declaration in the header
 * and a line here.
 */
#include "characters/config/character_data.h"
#include "characters/effects/effect_records.h"
#include "characters/pets/pet_records.h"
#include "daily/booster_wheel/bonus_modifier_card_data.h"
#include "daily/calendar/daily_rewards_data.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/graphic.h"
#include "home/offers/home_planet_offer_data.h"
#include "home/quests/home_quest_collection_data.h"
#include "progression/objectives/objective_data.h"
#include "progression/tile_pass/tile_pass_rewards.h"
#include "refining/items/recipe.h"
#include "refining/limited/limited_refinery_levels.h"
#include "refining/limited/limited_refinery_record.h"
#include "refining/new_ui/new_refinery_ui.h"
#include "refining/refineries/refinery_data.h"
#include "refining/stations/station_entity.h"
#include "shell/config/asset_data.h"

#include "shell/levels/level_planet_data.h"
#include "ui/widgets/info_popup.h"

// Placed in a source file so that it expands once, however many files include the header.
REGISTER_ASSET(AssetData);

void PickupMeshData::Describe(Fields& fields) {
    fields("pickupProductKey", pickupProductKey);
    fields("pickupMeshAddress", pickupMeshAddress);
}

void RefineryIcon::Describe(Fields& fields) {
    // The record is held as an asset, while the picture stays a reference, which
    // LoadRefinerySprite can resolve for a callback on demand.
    fields("limitedRefineryRecord", limitedRefineryRecord);
    fields("sprite", sprite);
}

// One sprite more than RarityType has values: blank matches no rarity. Two sprites serve twice, as
// Ticket() returns epic and Prestige() returns legendary, so changing either picture also changes
// that other card.
void AssetData::RaritySpriteData::Describe(Fields& fields) {
    fields("blank", blank);
    fields("common", common);
    fields("uncommon", uncommon);
    fields("rare", rare);
    fields("epic", epic);
    fields("legendary", legendary);
    fields("super", super);
}

// There is no list for common, because a kind found in none of these five counts as common. Taking
// a type out of rare without adding it elsewhere thus makes it common.
void AssetData::ResourceRarityData::Describe(Fields& fields) {
    fields("uncommon", uncommon);
    fields("rare", rare);
    fields("epic", epic);
    fields("legendary", legendary);
    fields("super", super);
}

// A mask added to the struct but not named here is never bound to data and keeps its default
// value.
void AssetData::LayerMasks::Describe(Fields& fields) {
    fields("gib", gib);
    fields("interactable", interactable);
    fields("attackable", attackable);
    fields("pawn", pawn);
    fields("player", player);
    fields("pawnSkin", pawnSkin);
    fields("ground", ground);
    fields("selectable", selectable);
    fields("mountableFloor", mountableFloor);
    fields("xray", xray);
    fields("pathNodeBlockTriggers", pathNodeBlockTriggers);
    fields("pathNodeBlockColliders", pathNodeBlockColliders);
    fields("lava", lava);
    fields("poison", poison);
    fields("land", land);
    fields("water", water);
    fields("hill", hill);
    fields("cave", cave);
    fields("vehiclePuzzle", vehiclePuzzle);
    fields("puzzle", puzzle);
    fields("death", death);
    fields("swamp", swamp);
    fields("dungeon", dungeon);
    fields("vehicle", vehicle);
    fields("underwater", underwater);
    fields("landMid", landMid);
    fields("landHigh", landHigh);
    fields("bossWall", bossWall);
}

void AssetData::Describe(Fields& fields) {
    fields("transparentMaterial", transparentMaterial);
    // These three go through Optional, unlike the sprites below, so code that uses them must allow
    // for an empty material.
    fields.Optional("uiGrayscaleMaterial", uiGrayscaleMaterial);
    fields.Optional("uiOverlayGrayscaleMaterial", uiOverlayGrayscaleMaterial);
    fields.Optional("uiOverlayMaterial", uiOverlayMaterial);
    fields("loadingSprite", loadingSprite);
    fields("ticketSprite", ticketSprite);
    fields("tokenSprite", tokenSprite);
    fields("prestigeSprite", prestigeSprite);
    fields("rarityCardSprites", rarityCardSprites);
    fields("languageInfoData", languageInfoData);
    fields("infoPopupUI", infoPopupUI);
    fields("infoPopupWorld", infoPopupWorld);
    fields("infoPopupWorldOutline", infoPopupWorldOutline);
    fields("infoPopupWorldDamagePlayer", infoPopupWorldDamagePlayer);
    fields("infoPopupWorldDamageDefault", infoPopupWorldDamageDefault);

    fields("layers", layers);
    fields("levelRecords", levelRecords);
    // Both lists are private and authored in sequence. Look-up by key goes through maps of the
    // same element types, which are not bound here, so a change to a list after Initialize doesn't
    // reach them by itself.
    fields("sceneRecords", sceneRecords);
    fields("planetDataCollection", planetDataCollection);
    fields("rpmData", rpmData);
    // The member starts as "RocketFly" through its initialiser, so an object that has not been
    // filled from data already holds that key.
    fields("homePlanetCutsceneKey", homePlanetCutsceneKey);

    fields("resourceRarities", resourceRarities);
    fields("pickupMeshes", pickupMeshes);

    fields("playerReference", playerReference);
    fields("characterCollectionData", characterCollectionData);
    fields("homeQuestCollectionData", homeQuestCollectionData);
    fields("bonusModifiersData", bonusModifiersData);
    fields("dailyRewardsData", dailyRewardsData);
    fields("defaultDebuffEffects", defaultDebuffEffects);
    fields.Optional("permanentPets", permanentPets);

    fields("refineryIcons", refineryIcons);
    fields.Optional("newRefineryUI", newRefineryUI);
    fields.Optional("universalToolAxeRefineryData", universalToolAxeRefineryData);
    fields.Optional("universalToolPickaxeRefineryData", universalToolPickaxeRefineryData);
    fields.Optional("universalToolSwordRefineryData", universalToolSwordRefineryData);
    fields("limitedRefineryRecords", limitedRefineryRecords);
    fields("limitedRefineryLevelCatalogRecords", limitedRefineryLevelCatalogRecords);
    fields("stationRecords", stationRecords);
    fields("recipeRecords", recipeRecords);
    fields("itemRecords", itemRecords);
    // Order matters in this list and the next: the first entry for a level, or for an offer type,
    // is the one used. With two offers of one type, swapping them changes which is in force.
    fields("tilePassLevelRewards", tilePassLevelRewards);
    fields("planetOffers", planetOffers);

    fields("objectiveTrackBlockingBiomeIds", objectiveTrackBlockingBiomeIds);
    fields.Optional("planetObjectiveDatas", planetObjectiveDatas);
}
