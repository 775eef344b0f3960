// The stand's show after a purchase: the chest opens and throws what was bought at the player, and the stand moves on
// to its next offer.

#include "audio_input/camera/camera_manager.h"
#include "audio_input/sound/sound_manager.h"
#include "characters/equipment/armor_data.h"
#include "characters/equipment/tool_data.h"
#include "characters/player/player.h"
#include "characters/skin/pawn_skin.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/utilities/curves.h"
#include "home/items/home_item_data.h"
#include "home/offers/home_planet_offer_data.h"
#include "purchases/offers/rewards/offer_reward_world.h"
#include "purchases/offers/special_offer_data.h"
#include "purchases/stands/offer.h"
#include "shell/assets/asset_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/pools/pool_manager.h"
#include "world/level/level.h"
#include "world/pickups/pickup_object.h"

namespace {

// Shared out evenly: 4 rewards leave 0.5 seconds apart, 10 tickets 0.2 seconds apart. Rewards and
// tickets each get their own 2 seconds.
constexpr float THROW_SPREAD = 2;  ///< Seconds over which all rewards of a kind are thrown.
constexpr float THROW_FORCE = 12;
constexpr float THROW_SECONDS = 0.6f;
constexpr float HOME_SECONDS = 0.25f;
constexpr float START_RADIUS = 0.3f;
constexpr float CHANGE_DELAY = 0.5f;
constexpr float DISABLE_DELAY = 1.5f;  ///< Unscaled seconds.

}  // namespace

/// One reward that the success show throws.
struct Offer::Reward {
    // GetRewards and the home Success fill one of these four fields for each reward. ThrowReward
    // tests the address first, then the tool, then the armor, and takes what is left as a
    // resource.
    Asset<ToolData> tool;
    Asset<ArmorData> armor;
    std::optional<ResourceInfo> resource;
    std::string itemAddress;  ///< A home item, shown by its sprite once loaded.
};

// A given pack is listed even if the stand is sold out by now; without one, the stand's own offer
// is used, and a missing or sold-out offer gives an empty list. The order here is the order of the
// throws.
std::vector<Offer::Reward> Offer::GetRewards(const Asset<SpecialOfferData>& bought) const {
    std::vector<Reward> rewards;
    if (!bought && (!offerData || SoldOut())) return rewards;
    const SpecialOfferData& offer = bought ? *bought : *offerData;
    if (offer.AxeRewardEligible) rewards.push_back({.tool = offer.axeData});
    if (offer.SwordRewardEligible) rewards.push_back({.tool = offer.swordData});
    if (offer.PickaxeRewardEligible) rewards.push_back({.tool = offer.pickaxeData});
    if (offer.HelmetRewardEligible) rewards.push_back({.armor = offer.helmetData});
    if (offer.ChestplateRewardEligible) rewards.push_back({.armor = offer.chestplateData});
    for (const ResourceInfo& resource : offer.Resources()) rewards.push_back({.resource = resource});
    return rewards;
}

void Offer::Success(int ticketReward, const Asset<SpecialOfferData>& bought) {
    // The rewards are gathered before the sequence can run, since its first steps may switch
    // offerData to the next offer and would make the chest throw the wrong things.
    _successProcess.Run(SuccessSequence(ticketReward, GetRewards(bought)));
}

void Offer::Success(const Asset<HomePlanetOfferData>& bought) {
    // The stand has already moved on to its next pack at the purchase: what flies is what was bought.
    std::vector<Reward> rewards;
    if (bought) {
        for (const ResourceInfo& resource : bought->Resources()) rewards.push_back({.resource = resource});
        for (std::string& address : bought->GetAddresses()) rewards.push_back({.itemAddress = std::move(address)});
    }
    _successProcess.Run(SuccessSequence(0, std::move(rewards)));
}

// Takes the rewards by value: the routine outlives the call that started it, and a reference would
// dangle after the first wait. The stand's state is moved on first, then the chest opens, throws,
// and at last changes or disappears.
Routine Offer::SuccessSequence(int ticketReward, std::vector<Reward> rewards) {
    // Decides whether the chest plays its change at the end. It starts false only for a stand that
    // was already sold out when the show began; the branches below may override it.
    bool customOffer = _offerBought ? offerMultiple : true;
    if (SellsHomeOffers()) {
        customOffer = true;
        SetupHomeOfferData();
        // With a single pack there is no next one, so the stand is marked as bought directly,
        // whatever the save has just answered.
        if (!useMultipleOfferDatas || homeOfferDatas.empty()) _offerBought = true;
    } else if (useMultipleOfferDatas && !offerDatas.empty()) {
        SetupOfferData();
        if (_offerBought) {
            customOffer = offerMultiple;
        } else {
            _offerBought = false;
        }
    } else {
        _offerBought = true;
    }
    animator->SetTrigger(AnimHash::OPEN);
    ui->ToggleButtons(false, false);
    // Must follow the branches above, because the label depends on the _offerBought and the offer
    // they leave behind.
    ui->RefreshOfferButton();
    if (skinAnimator) {
        skinAnimator->SetInteger(AnimHash::ACTION_TYPE, Random::Range(0, 2));
        skinAnimator->SetBool(AnimHash::SUCCESS, true);
    }
    SoundManager::I->ConstructionCompleted(SoundManager::ConstructionSoundType::Tile, GetObject());

    _throwCounter = 0;
    for (const Reward& reward : rewards) {
        ThrowReward(reward, ++_throwCounter);
        // An empty list never gets here, so the division has no zero case. The wait also follows
        // the last reward, which keeps the first ticket apart from it.
        co_yield Wait::Seconds(THROW_SPREAD / static_cast<float>(rewards.size()));
    }
    for (int ticket = 0; ticket < ticketReward; ++ticket) {
        // Tickets go on counting where the rewards stopped, so they carry on around the throw
        // points instead of starting over.
        ++_throwCounter;
        const Ref<SpecialOfferRewardWorld> widget =
            PoolManager::Spawn<SpecialOfferRewardWorld>(ticketRewardTemplate, 1, 1, 0, true);
        widget->Setup(1);
        Throw(widget, Template<GenericOfferRewardWorld>(ticketRewardTemplate), _throwCounter);
        co_yield Wait::Seconds(THROW_SPREAD / static_cast<float>(ticketReward));
    }
    if (customOffer) {
        co_yield Wait::Seconds(CHANGE_DELAY);
        // A home stand that has moved on to a pack still for sale keeps its chest open for it.
        if (!offerMultiple && (_offerBought || !SellsHomeOffers())) SetChestType(1);
        // The type is set before the trigger, so the animator already holds it when the change
        // begins.
        animator->SetTrigger(AnimHash::CHANGE);
    }
    if (skinAnimator) skinAnimator->SetBool(AnimHash::SUCCESS, false);
    if (disableOnPurchased) {
        // Unscaled time lets the stand disappear even while the game's time is slowed or stopped.
        co_yield Wait::UnscaledSeconds(DISABLE_DELAY);
        GetObject()->SetActive(false);
    }
}

// Home items load first and are thrown from the callback, so they may leave later than their turn.
// The counter is passed by value for that reason: _throwCounter has moved on by then. A failed
// load throws nothing, and the sequence doesn't wait for it.
void Offer::ThrowReward(const Reward& reward, int throwCounter) {
    if (!reward.itemAddress.empty()) {
        if (!genericRewardTemplate) return;
        AssetManager::LoadAsset<HomeItemData>(reward.itemAddress,
                                              {this,
                                               [this, throwCounter](Asset<HomeItemData> item) {
                                                   if (!item) return;
                                                   const Ref<GenericOfferRewardWorld> widget =
                                                       PoolManager::Spawn<GenericOfferRewardWorld>(
                                                           genericRewardTemplate, 1, 1, 0, true);
                                                   widget->Setup(item->GetSprite());
                                                   Throw(widget, genericRewardTemplate, throwCounter);
                                               }},
                                              true);
        return;
    }
    const Template<SpecialOfferRewardWorld> original = reward.tool    ? toolRewardTemplate
                                                       : reward.armor ? armorRewardTemplate
                                                                      : resourceRewardTemplate;
    const Ref<SpecialOfferRewardWorld> widget = PoolManager::Spawn<SpecialOfferRewardWorld>(original, 1, 1, 0, true);
    if (reward.tool) {
        widget->Setup(reward.tool);
    } else if (reward.armor) {
        widget->Setup(reward.armor);
    } else {
        widget->Setup(*reward.resource);
    }
    Throw(widget, Template<GenericOfferRewardWorld>(original), throwCounter);
}

// Tosses the widget's pickup up from the chest, then draws it into the player. Without a pickup or
// any throw points it does nothing.
void Offer::Throw(const Ref<GenericOfferRewardWorld>& widget, Template<GenericOfferRewardWorld> original,
                  int throwCounter) {
    const Ref<PickupObject> pickup = widget ? widget->Pickup() : nullptr;
    if (!pickup || gibPoints.empty()) return;
    // The pickup goes back to the pool of the widget it rides on.
    const Template<PickupObject> pickupTemplate(original->Pickup());
    // The counter starts at 1, so with 3 points the throws use points 1, 2, 0, 1 and so on.
    const Ref<Transform> start = gibPoints[throwCounter % gibPoints.size()];
    const Ref<Level> level = LevelManager::CurrentLevel;
    const Ref<Player> player = level ? level->GetPlayer() : nullptr;
    // Aims at the middle of the player's body if the skin has such a point, else at the player's
    // own transform. Without a player the target stays null, and the pickup is still thrown but
    // not drawn in.
    const Ref<Transform> target = player && player->Skin() && player->Skin()->CenterPoint()
                                      ? player->Skin()->CenterPoint()
                                  : player ? player->GetTransform()
                                           : nullptr;
    const Quaternion rotation = CameraManager::I ? CameraManager::I->WorldCameraRotation() : Quaternion{};
    pickup->Initialize(pickupTemplate, start->Position(), rotation, original->GetTransform()->LocalScale(),
                       START_RADIUS, false);
    SoundManager::I->ThrowTickets();
    // In the stand's own axes, 3 along y against at most 1 to each side. The lean is at most about
    // 25 degrees, and normalizing makes each throw equally strong whatever the random sides.
    const Vector3 direction =
        GetTransform()->TransformDirection(Vector3(Random::Range(-1.0f, 1.0f), 3, Random::Range(-1.0f, 1.0f)));
    const Vector3 torque(0, 0, Random::Range(-180.0f, 180.0f));
    // Copied so that the callback needs nothing from the stand, which may be gone before the
    // pickup lands. The callbacks belong to the pickup for the same reason.
    const Curve scaleCurve = gibScaleCurve;
    pickup->Throw(Normalized(direction) * THROW_FORCE, torque, 0, 0, THROW_SECONDS,
                  {pickup, [pickup, target, scaleCurve] {
                       // Each way through ends in ReturnToPool: at once after the 0.6 second throw
                       // if there is no target, otherwise after 0.25 seconds more of flight.
                       if (!target) return pickup->ReturnToPool();
                       pickup->Animate(target, Quaternion{}, Vector3(0), HOME_SECONDS, Curves::easeIn, scaleCurve,
                                       {pickup, [pickup] {
                                            SoundManager::I->GibCollect();
                                            pickup->ReturnToPool();
                                        }});
                   }});
}
