/*
 * Translates gameplay enums into the sound assets that the playing methods use, with no playback
 * and no change of state. The switches end in a default, so a value without a case still gets an
 * answer: a general set for constructions, resources, pickups and pawns, or an empty result for
 * equipment and overrides. Most lookups return references to the manager's own members, which stay
 * valid only as long as the manager does.
 */
#include "audio_input/sound/sound_data.h"
#include "audio_input/sound/sound_manager.h"
#include "characters/config/pawn_types.h"
#include "refining/refineries/refinery_type.h"
#include "shell/config/resource_data.h"
#include "shell/config/resource_type.h"

// Several types may share a set, as Bridge, RopeBridge and Harbour do. Types without a case,
// Custom among them, get the hexagon tile set; ConstructionCompleted therefore filters Custom out
// before it looks anything up. Callers read a clip from the result without a null check, so the
// sets need to be assigned.
const Asset<SoundDataSet>& SoundManager::GetSoundDataSet(ConstructionSoundType soundType) const {
    using enum ConstructionSoundType;
    switch (soundType) {
        case Rocket: return constructionSounds.rocket;
        case WoodRefinery: return constructionSounds.woodCutter;
        case RockRefinery: return constructionSounds.stoneCutter;
        case AxeRefinery: return constructionSounds.axeCrafter;
        case PickRefinery: return constructionSounds.pickaxeCrafter;
        case WeaponRefinery: return constructionSounds.weaponCrafter;
        case Trader: return constructionSounds.trader;
        case Excalibur: return constructionSounds.excalibur;
        case Portal: return constructionSounds.portal;
        case Bridge:
        case RopeBridge:
        case Harbour: return constructionSounds.bridge;
        case StoneBridge: return constructionSounds.stoneBridge;
        case WoolRefinery: return constructionSounds.woolRefinery;
        case Armorer: return constructionSounds.armourCrafter;
        case Cage: return constructionSounds.cage;
        case Ship: return constructionSounds.ship;
        case LightBridge: return constructionSounds.lightBridge;
        default: return constructionSounds.hexagonTile;
    }
}

// Serves two purposes: it tells whether a refinery makes equipment, and which construction set
// holds its sounds. Tailor, for example, gives Armorer, which GetSoundDataSet turns into
// armourCrafter. An empty result means the refinery is no crafter, and RefineryPopUp and
// ThrowProduct then take their general branch.
std::optional<SoundManager::ConstructionSoundType> SoundManager::EquipmentCrafter(RefineryType type) {
    switch (type) {
        case RefineryType::Axe: return ConstructionSoundType::AxeRefinery;
        case RefineryType::Pickaxe: return ConstructionSoundType::PickRefinery;
        case RefineryType::Sword: return ConstructionSoundType::WeaponRefinery;
        case RefineryType::Tailor: return ConstructionSoundType::Armorer;
        default: return std::nullopt;
    }
}

// Resources are grouped by how they should sound, not by what they are: Fish and Apple use the
// wood set, Gear the uranium set. A type added to the enum sounds like rock until it gets a case.
// GibCollected and GibStackCollected read through the result unchecked, so each set returned here
// must be assigned.
const Asset<ResourceSound>& SoundManager::GetResourceSound(ResourceType type) const {
    using enum ResourceType;
    switch (type) {
        case Wood:
        case Plank:
        case Ornament:
        case Apple:
        case Fish:
        case HardWood:
        case HardPlank:
        case Bamboo: return resourceSounds.wood;
        case Steel:
        case Uranium:
        case Gear: return resourceSounds.uranium;
        case Sulphur:
        case Lava:
        case SourceCore:
        case Ruby:
        case CorruptedRuby: return resourceSounds.sulphur;
        case Coin: return resourceSounds.coin;
        case Azurite:
        case CorruptedAzurite: return resourceSounds.azurite;
        case Amethyst:
        case Diamond:
        case Ghoststone: return resourceSounds.amethyst;
        case Mushroom:
        case Meat:
        case AlienShell:
        case Chocolate: return resourceSounds.mushroom;
        case Cactus:
        case Gift:
        case Acorn:
        case PuffinTree: return resourceSounds.cactus;
        case Wool: return resourceSounds.cloud;
        case Coal:
        case Marble:
        case Opal: return resourceSounds.opal;
        case Wheat:
        case Petal:
        case Fireflies: return resourceSounds.wheat;
        case Plazma: return resourceSounds.plazma;
        case FireCrystal:
        case GradientCrystal: return resourceSounds.floatingCrystal;
        case Water: return resourceSounds.rainCloud;
        case Firework: return resourceSounds.fireworks;
        default: return resourceSounds.rock;
    }
}

// Returns by value, unlike the lookup by type, because the default has no member to refer to. None
// lands in that default and gives null, so BreakResource asks for an override only when one is
// set. A null result, also possible from an unassigned customSound, ends in silence there.
Asset<ResourceSound> SoundManager::GetResourceSound(ResourceSoundOverride overrideSound,
                                                    const Asset<ResourceData>& data) const {
    switch (overrideSound) {
        case ResourceSoundOverride::Furniture: return resourceSounds.furniture;
        case ResourceSoundOverride::Masonry: return resourceSounds.masonry;
        // The only case that reads data, so data must be valid whenever the override is Custom.
        case ResourceSoundOverride::Custom: return data->customSound;
        default: return nullptr;
    }
}

const Asset<SoundData>& SoundManager::SpecialPickUpSound(SpecialPickUpSoundType type) const {
    switch (type) {
        case SpecialPickUpSoundType::dragonStone: return resourceSounds.dragonStone;
        case SpecialPickUpSoundType::energyCrystal: return resourceSounds.energyCrystal;
        // PickupSpecial casts a plain int to this enum, so an id outside the known values also
        // ends up here.
        default: return resourceSounds.excaliburPickUp;
    }
}

// The names in the enum and the members differ in places, such as TrollBig and giant1, so check
// this table before reassigning an asset. A pawn without a case uses the redBandit set. Callers
// dereference the result at once, which requires the chosen asset to be loaded and assigned.
const Asset<PawnSound>& SoundManager::GetPawnSound(PawnSoundSet pawnSound) const {
    using enum PawnSoundSet;
    switch (pawnSound) {
        case Player: return characterSounds.player;
        case Troll: return characterSounds.troll;
        case Fungi: return characterSounds.fungiMan;
        case TreeMan: return characterSounds.treeMan;
        case Skeleton: return characterSounds.skeleton;
        case Bear: return characterSounds.bear;
        case TrollBig: return characterSounds.giant1;
        case Crocodile: return characterSounds.crock;
        case BigSpider: return characterSounds.bossSpider;
        case Spider: return characterSounds.spider;
        case FeatherWinged: return characterSounds.harpie;
        case BigFeatherWinged: return characterSounds.harpieBoss;
        case GoodBoiBig: return characterSounds.cerberus;
        case Knite: return characterSounds.knite;
        case BigKnite: return characterSounds.kniteBig;
        case Robot: return characterSounds.robot;
        case BigRobot: return characterSounds.robotBig;
        case Bat: return characterSounds.bat;
        default: return characterSounds.redBandit;
    }
}

// The enum value is the clip index, so clips must be stored in the order of ButtonType. With clips
// 0 to 4, type value 3 gives 3 and type value 7 gives 0.
int SoundManager::SelectButtonSound(ButtonType type) const {
    const int index = static_cast<int>(type);
    return sounds.buttons->HasClip(index) ? index : 0;
}
