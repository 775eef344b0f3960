/*
 * Turns a hit on a node into lost health, a drop, visible and audible feedback, progress of the
 * regeneration cycle and a payout. Characters arrive through `Damage`, which looks up their
 * current tool, or directly through `Gather`; pets arrive through `DamageByPet`. Both paths note
 * whether the node was full, subtract the damage and only then work out the drop, because
 * `GetCurrentDrop` reads the remaining health to recognise the last hit. The amount is credited
 * before the flying pieces are requested, so the payout does not depend on the pickup template.
 */
#include "audio_input/camera/camera_manager.h"
#include "audio_input/haptics/vibration.h"
#include "audio_input/sound/sound_manager.h"
#include "characters/attributes/pawn_attributes.h"
#include "characters/effects/effect_utils.h"
#include "characters/effects/pawn_effects.h"
#include "characters/equipment/tool.h"
#include "characters/equipment/tool_data.h"
#include "characters/inventory/pawn_inventory.h"
#include "characters/player/player.h"
#include "characters/skin/pawn_skin.h"
#include "characters/workers/slave.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/transform.h"
#include "engine/ui/text/sprite_asset.h"
#include "foundation/utilities/random_ext.h"
#include "persistence/records/resource_save.h"
#include "persistence/records/statistic_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/config/resource_info.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_data.h"
#include "shell/publisher/ad_config.h"
#include "shell/publisher/remotes.h"
#include "shell/publisher/resource_ad_manager.h"
#include "shell/repositories/tool_repository.h"
#include "ui/widgets/labels.h"
#include "world/level/level.h"
#include "world/pickups/pickup_object.h"
#include "world/resources/resource.h"

using Analytics::AnalyticsTracker;
namespace EffectUtils = Pawns::Effects::EffectUtils;

namespace {

/// A hit on a node within this much of its full health starts a cycle.
constexpr float FULL_TOLERANCE = 0.00001f;
// Limits the show, not the payout: an amount of 40 throws five pieces, and 3 throws three.
constexpr int MAX_FLYING_PIECES = 5;

bool GathersAtOnce(const Resource::ToolEntity& tool) {
    return tool.isGolden && Remotes::Config().goldenToolResourceInstaKill == 1;
}

void VibrateForHit() {
    // The failure is logged and then passed on, so the caller still sees the exception.
    try {
        Pellucor::Vibration::Vibrate(Pellucor::HapticTypes::MediumImpact);
    } catch (const std::exception&) {
        Log::Error("Vibration is broken!!!");
        throw;
    }
}

}  // namespace

void Resource::Damage(float damage, AttackType attackType, Ref<Pawn> attacker) {
    if (!attacker) return;
    if (const Ref<Tool> tool = attacker->Inventory()->GetTool()) Gather(attacker, tool->Entity(), false);
}

void Resource::Gather(Ref<Pawn> pawn, const Shared<ToolEntity>& toolEntity, bool instantGather) {
    // A used-up node or a tool of the wrong type gives no reaction at all, unlike too low a level,
    // which is answered with an animation and a popup.
    if (_healthCurrent <= 0 || toolEntity->type != resourceData->toolType) return;
    const bool byPlayer = pawn.Is<Player>();
    // Only the player is held to the tool level; other pawns gather with the tool they have.
    if (byPlayer && LowToolLevel(*toolEntity)) {
        RefuseHit(toolEntity->type);
        return;
    }
    if (byPlayer) VibrateForHit();

    // Must be read before the damage is subtracted, since afterwards even a first hit would find
    // the node no longer full.
    const bool firstGather = Full(FULL_TOLERANCE);
    const float damage = GetDamage(*pawn, *toolEntity, instantGather);
    _healthCurrent -= damage;
    const int drop = GetCurrentDrop(damage, *toolEntity);
    ReactToHit(byPlayer);
    if (_healthCurrent <= 0) {
        EventManager::Events.OnTryDropPuzzlePiece.Raise(PickupPoint());
        OfferBreak();
    }
    AdvanceCycle(firstGather);

    const int amount = ApplyGatherEffects(*pawn, drop);
    // Pieces fly only for a pawn that `PayOut` accepts. Any other pawn still wears the node down.
    if (amount >= 1 && PayOut(pawn, amount)) SpawnGibs(pawn, amount, Gatherer::Character);
}

void Resource::DamageByPet(Ref<Pawn> pawn, float damageMultiplier) {
    // Asks for the owner's tool of the node's own type, not for the current one as `Damage` does,
    // so no comparison of types is needed.
    const Ref<Tool> tool = pawn->Inventory()->OwnedTool(resourceData->toolType);
    if (_healthCurrent <= 0 || !tool) return;
    const Shared<ToolEntity> toolEntity = tool->Entity();
    if (LowToolLevel(*toolEntity)) {
        RefuseHit(resourceData->toolType);
        return;
    }
    Pellucor::Vibration::Vibrate(Pellucor::HapticTypes::MediumImpact);

    const bool firstGather = Full(FULL_TOLERANCE);
    const float damage = GetPetDamage(*pawn, *toolEntity, damageMultiplier);
    _healthCurrent -= damage;
    const int amount = ApplyGatherEffects(*pawn, GetCurrentDrop(damage, *toolEntity));
    ReactToHit(true);
    // Stands before the check of the amount, so that a hit too small to pay anything still moves
    // the cycle on.
    AdvanceCycle(firstGather);
    if (amount < 1) return;

    // A pet's gain is booked here and not through `PayOut`, since it is tracked under its own
    // source and adds nothing to the tool's farming count.
    if (resourceData->type == ResourceType::Coin) AnalyticsTracker::TrackSoftIncomeMining(amount);
    EventManager::Events.OnResourceFarmed.Raise(amount);
    AnalyticsTracker::TrackResourceMovement(resourceData->type, amount, "GameplayScreen_PetFarming");
    SaveManager::I->StatSave()->IncreaseStatistic(StatisticType::Resources, amount);
    AddToStock(amount);
    SpawnGibs(pawn, amount, Gatherer::Pet);
}

bool Resource::LowToolLevel(const ToolEntity& toolEntity) const {
    // With a tier of 2, a tool of level 1 is refused and one of level 2 passes. A golden tool
    // passes at any level.
    return toolEntity.level < resourceData->CurrentLevelData().toolTier && !toolEntity.isGolden;
}

void Resource::RefuseHit(ToolType toolType) {
    HitAnimation({this, &Resource::IdleAnimation});
    const auto& config = Remotes::Config();
    // Where the universal tool is switched on, the popup names that tool and not the type the node
    // asks for.
    ShowResourceInfoPopup(config.useUniversalTool == 1 ? static_cast<ToolType>(config.universalToolType) : toolType);
}

void Resource::ShowResourceInfoPopup(ToolType toolType) {
    const int tier = resourceData->CurrentLevelData().toolTier;
    const auto show = [this, tier](Asset<SpriteAsset> icon) {
        if (!icon) return;
        // The tier is shown one higher than it is stored, so a tier of 2 reads as level 3.
        const std::string text = "<rotate=\"-45\">" + Labels::SpriteTag(icon->Name()) + "</rotate><br>" +
                                 Format("{0} {1}{2}", Localize("need"), Localize("lvl"), tier + 1);
        GetLevel()->SpawnWorldPopup(text, GetTransform()->Position() + GetTransform()->Up(),
                                    {.popupTemplate = AssetManager::Assets().infoPopupWorldOutline,
                                     .rotation = CameraManager::I->WorldCameraRotation()});
    };
    // Runs before `show`, although it is declared after it: first the tool data arrives, then its
    // icon, then the popup. Without an icon there is no popup, but the event is raised even if no
    // tool data was found.
    const auto onLoaded = [this, show](Asset<ToolData> tool) {
        if (tool) tool->GetToolSpriteAsset({this, show});
        EventManager::Events.OnToolUpgradeNeeded.Raise();
    };
    Data::Repositories::ToolsRepository::ToolRepository::LoadToolData(toolType, tier, {this, onLoaded});
}

float Resource::GetDamage(const Pawn& pawn, const ToolEntity& toolEntity, bool instantGather) const {
    // Returning exactly the remaining health brings it to 0, which makes this the last hit.
    if (instantGather || GathersAtOnce(toolEntity)) return _healthCurrent;
    const auto strength = static_cast<float>(pawn.Attributes()->Damage().Value());
    const auto boosts = pawn.Effects()->Get<EffectRecords::ResourceDamageIncreaseEffectRecord>();
    // Strength beyond the remaining health is cut off, so it yields no extra drop: with 3 health
    // left, a strength of 5 does 3 damage.
    return Math::Clamp(EffectUtils::GetValueWithModifiers(boosts, strength), 0.0f, _healthCurrent);
}

float Resource::GetPetDamage(const Pawn& owner, const ToolEntity& toolEntity, float damageMultiplier) const {
    using namespace Pawns::Attributes;
    const RangeF range = AttributeUtils::GetValue(toolEntity.attributeModifiers, AttributeModifierType::Damage);
    // A damage range that tops out at 0 means the tool contributes nothing of its own, so the
    // owner's damage is used.
    if (range.max == 0) return static_cast<float>(owner.Attributes()->Damage().Value()) * damageMultiplier;
    if (GathersAtOnce(toolEntity)) return _healthCurrent;
    return Math::Clamp(range.GetRandom() * damageMultiplier, 0.0f, _healthCurrent);
}

int Resource::GetCurrentDrop(float damage, const ToolEntity& toolEntity) {
    // What is too little for a whole piece waits for the next hit. With 0.4 carried, 3 damage and
    // 0.5 per damage the sum is 1.9, which pays 1 and carries 0.9.
    _currentDrop += damage * resourceData->CurrentLevelData().resourcesPerDamage.GetRandom();
    if (toolEntity.isGolden) _currentDrop *= Remotes::Config().goldenToolResourceMultiplier;

    const int whole = Math::ToInt(std::floor(_currentDrop));
    // The last hit pays at least one piece. A sum of 0.6 would round down to 0, so it pays 1, and
    // the carry is cleared so that the fraction is not paid again after regrowth.
    if (whole <= 0 && _healthCurrent <= 0) {
        _currentDrop = 0;
        return 1;
    }
    _currentDrop -= static_cast<float>(whole);
    return whole;
}

void Resource::ReactToHit(bool audible) {
    RefreshStage();
    HitAnimation({this, &Resource::IdleAnimation});
    const bool lastHit = _healthCurrent <= 0;
    if (audible) SoundManager::I->BreakResource(this, resourceData, lastHit);

    // Both events belong to the last hit alone; earlier hits show the stage effects, if there are
    // any.
    if (lastHit) {
        RaiseGuarded(onGather, "Resource's OnGather");
        RaiseGuarded(onGathered, "Resource's OnGathered");
    } else if (gatherStageEffects.Enabled()) {
        EffectManager::Spawn(gatherStageEffects.Value(), GetTransform(), false);
    }
}

void Resource::OfferBreak() {
    const LevelType type = GetLevel()->GetData()->Type();
    // Challenges and the home planet never offer a break for a used-up node.
    if (type == LevelType::Challenge || type == LevelType::Home) return;
    if (ResourceAdManager::I->InterstisialAvailable()) {
        GameManager::InterstitialTime(AdConfig::AD_INTERSTITIAL_RESOURCE_GATHERED);
    }
}

int Resource::ApplyGatherEffects(const Pawn& pawn, int amount) const {
    using EffectRecords::GatherIncreaseEffectRecord;
    auto effects = pawn.Effects()->ValuesOf<GatherIncreaseEffectRecord>();
    // Keeps only the increases meant for this node's resource type.
    std::erase_if(effects, [this](const auto& effect) {
        return effect->Record().template As<GatherIncreaseEffectRecord>()->resourceType != resourceData->type;
    });

    float bonus = EffectUtils::GetModifierValue(effects, static_cast<float>(amount));
    if (resourceData->IsRainbowResource()) {
        bonus += EffectUtils::GetModifierValue(pawn.Effects()->ValuesOf<EffectRecords::RainbowFarmerEffectRecord>(),
                                               static_cast<float>(amount));
    }
    // Any real bonus is worth at least one piece, as rounding would swallow a small one: 2 with a
    // bonus of 0.2 becomes 3. A bonus of 1.6 rounds to 2 and gives 4. The threshold keeps a bonus
    // of zero at zero.
    if (bonus > 0.01f) bonus = Math::Max(bonus, 1.0f);
    return amount + Math::RoundToInt(bonus);
}

bool Resource::PayOut(Ref<Pawn> pawn, int amount) {
    if (const Ref<Slave> slave = pawn.As<Slave>()) {
        // The amount goes to the home, not to the player's stock. Without a home nothing is
        // stored, yet the pieces still fly.
        if (slave->Home()) slave->Home()->GatherResource(resourceData->type, amount);
        return true;
    }
    if (!pawn.Is<Player>()) return false;

    if (resourceData->type == ResourceType::Coin) AnalyticsTracker::TrackSoftIncomeMining(amount);
    if (const Ref<Tool> tool = pawn->Inventory()->GetTool()) tool->AddFarmingResource(resourceData->type, amount);
    EventManager::Events.OnResourceFarmed.Raise(amount);
    AddToStock(amount);
    return true;
}

void Resource::AddToStock(int amount) {
    const auto stock = SaveManager::I->Resources();
    stock->AddResource(resourceData->type, amount, {.refresh = true});
    stock->AddTotal(resourceData->type, amount, false);
    // Saved after both additions, so that the stock and the running total are written together.
    stock->Save(resourceData->saveUsingQueue);
    if (GetLevel()->GetData()->Type() == LevelType::Challenge) {
        EventManager::Events.OnChallengeGather.Raise({resourceData->type, amount});
    }
}

void Resource::SpawnGibs(Ref<Pawn> pawn, int amount, Gatherer gatherer) {
    resourceData->GetPickupTemplate({this, [this, pawn, amount, gatherer](Template<PickupObject> original) {
                                         // The template may arrive some time after the hit, so the
                                         // pawn and its skin are checked only now. If either is
                                         // gone just the show is dropped, as the amount has
                                         // already been credited.
                                         if (!original || !pawn || !pawn->SkinSet()) return;
                                         ThrowGibs(original, pawn->Skin()->CenterPoint(), amount);
                                         ShowAmount(amount, gatherer);
                                     }});
}

void Resource::ThrowGibs(Template<PickupObject> original, Ref<Transform> target, int amount) {
    for (int piece = 0; piece < Math::Min(amount, MAX_FLYING_PIECES); ++piece) {
        const Ref<PickupObject> item = PickupObject::Spawn(original, PickupPoint(), 0.3f);
        // Bound to the piece and not to the node, so that the piece goes back to its pool even if
        // the node is gone by the time it lands. Only the sound needs the node.
        const auto land = [item, node = Ref(this), type = resourceData->type, amount] {
            if (node) SoundManager::I->GibDrop(node, type, amount);
            item->ReturnToPool();
        };
        item->Toss(*GetTransform(), 2, target, {item, land});
    }
}

void Resource::ShowAmount(int amount, Gatherer gatherer) {
    const std::string sheet = resourceData->spriteAsset + "Overlay";
    const auto show = [this, amount, gatherer, sheet] {
        std::string text = Format("+{0}{1}", amount, Labels::SpriteTag(sheet));
        Vector3 position = PickupPoint();
        if (gatherer == Gatherer::Pet) {
            // The tags stay open, so they cover the whole text. Size, colour and the shift up and
            // to a random side set a pet's label apart from a character's.
            text.insert(0, "<size=75%><color=#FFF82C>");
            position +=
                GetTransform()->Up() + GetTransform()->Right() * static_cast<float>(RandomExt::MinusOrPlusOne());
        }
        GetLevel()->SpawnWorldPopup(text, position, {.rotation = CameraManager::I->WorldCameraRotation()});
    };
    // The popup waits for this load because its text refers to the sprite sheet by name.
    AssetManager::LoadSpriteAsset("SpriteAssets/LevelResources/" + sheet + ".asset", {this, show});
}
