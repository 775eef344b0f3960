/*
 * Plays the chest show as one routine that waits, places the chest and then hands the rewards over
 * one at a time. ThrowReward picks the template for a reward and spawns its widget, and Throw
 * launches the pickup that the widget carries. From there the pickup runs by itself through
 * callbacks: it grows, is tossed sideways, flies to the player and returns to its pool. ChestPlace
 * is filled once and shared by the throws, so the starting point stays put while the target is a
 * transform that can move.
 */
#include "purchases/offers/rewards/chest_reward_throw.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/sound/sound_manager.h"
#include "characters/player/player.h"
#include "characters/skin/pawn_skin.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "foundation/utilities/curves.h"
#include "home/items/home_item_data.h"
#include "purchases/offers/rewards/offer_reward_world.h"
#include "shell/assets/asset_manager.h"
#include "shell/pools/pool_manager.h"
#include "ui/transitions/transitions.h"
#include "world/decorations/world_chest.h"
#include "world/pickups/pickup_object.h"

namespace {

constexpr float CHEST_HEIGHT = 5;
constexpr float OPEN_SECONDS = 0.5f;
constexpr float THROW_INTERVAL = 0.2f;
constexpr float SIDE_OFFSET = 0.15f;
constexpr float START_RADIUS = 0.01f;
constexpr float START_SCALE = 0.15f;
constexpr float GROW_SECONDS = 1.0f / 6;
constexpr float THROW_FORCE = 20;
constexpr float THROW_SPIN = 45;
constexpr float THROW_DAMPING = 6;
constexpr float THROW_GRAVITY = 25;
constexpr float THROW_SECONDS = 0.5f;
constexpr float HOME_SECONDS = 0.3f;

/// Where the chest stands and whom it throws at, taken when the chest appears.
struct ChestPlace {
    Ref<Transform> player;
    Ref<Transform> target;
    Vector3 position;
};

// Needs a set `original`, which the callers check before they spawn. A missing widget or pickup,
// or a player that is gone by now, ends the throw quietly.
void Throw(const ChestThrowLook& look, const ChestPlace& place, Ref<GenericOfferRewardWorld> widget,
           Template<GenericOfferRewardWorld> original, float side) {
    const Ref<PickupObject> pickup = widget ? widget->Pickup() : nullptr;
    if (!pickup || !place.player) return;
    const Template<PickupObject> pickupTemplate(original->Pickup());
    // Read from the template, not the pooled widget, so the full size does not depend on what an
    // earlier throw did to that instance.
    const Vector3 scale = original->GetTransform()->LocalScale();
    const Quaternion rotation = CameraManager::I ? CameraManager::I->WorldCameraRotation() : Quaternion{};
    pickup->Initialize(pickupTemplate, place.position + place.player->TransformDirection({side * SIDE_OFFSET, 0, 0}),
                       rotation, scale, START_RADIUS, false);
    SoundManager::I->ThrowTickets();
    // Growing takes a third of THROW_SECONDS, so the pickup has its full scale before the flight
    // to the player begins.
    pickup->StartRoutine(
        TransitionLocalScale(pickup->GetTransform(), GROW_SECONDS, Vector3(START_SCALE), scale, Curves::easeIn)
            .GetTransition());
    // Normalizing keeps the strength at THROW_FORCE whatever the direction's numbers are: (0.5,
    // 0.4) has a length of about 0.64, which gives roughly 15.6 sideways and 12.5 up along the
    // player's own axes.
    const Vector3 force = Normalized(place.player->TransformDirection({side * 0.5f, 0.4f, 0})) * THROW_FORCE;
    const Vector3 torque{0, 0, Random::Range(-THROW_SPIN, THROW_SPIN)};
    const Ref<Transform> target = place.target;
    const Curve scaleCurve = look.gibScaleCurve;
    pickup->Throw(force, torque, THROW_DAMPING, THROW_GRAVITY, THROW_SECONDS,
                  {pickup, [pickup, target, scaleCurve] {
                       // The target can vanish during the toss; the pickup then goes back to its
                       // pool without the collect sound.
                       if (!target) return pickup->ReturnToPool();
                       pickup->Animate(target, Quaternion{}, Vector3(0), HOME_SECONDS, Curves::easeIn, scaleCurve,
                                       {pickup,
                                        [pickup] {
                                            SoundManager::I->GibCollect();
                                            pickup->ReturnToPool();
                                        }},
                                       true);
                   }});
}

Ref<GenericOfferRewardWorld> SpawnGeneric(const ChestThrowLook& look, const Asset<Sprite>& sprite) {
    const Ref<GenericOfferRewardWorld> widget =
        PoolManager::Spawn<GenericOfferRewardWorld>(look.genericRewardTemplate, 1, 1, 0, true);
    widget->Setup(sprite);
    return widget;
}

// A resource takes precedence over a sprite, and a sprite over an item address. A reward whose
// template is not set is skipped.
void ThrowReward(const ChestThrowLook& look, const ChestPlace& place, const ChestReward& reward, float side) {
    if (reward.resource) {
        if (!look.resourceRewardTemplate) return;
        const Ref<SpecialOfferRewardWorld> widget =
            PoolManager::Spawn<SpecialOfferRewardWorld>(look.resourceRewardTemplate, 1, 1, 0, true);
        widget->Setup(*reward.resource);
        Throw(look, place, widget, Template<GenericOfferRewardWorld>(look.resourceRewardTemplate), side);
        return;
    }
    if (!look.genericRewardTemplate) return;
    // A reward with neither sprite nor address is thrown as well; its widget keeps the picture it
    // already has, because an empty sprite is ignored there.
    if (reward.sprite || reward.itemAddress.empty()) {
        Throw(look, place, SpawnGeneric(look, reward.sprite), look.genericRewardTemplate, side);
        return;
    }
    // The callback holds copies of the look and the place, as the routine may have ended before
    // the item arrives. A slow load therefore throws late, from the same spot and to the side it
    // was given, and a failed one throws nothing.
    AssetManager::LoadAsset<HomeItemData>(
        reward.itemAddress, Action<Asset<HomeItemData>>::Unowned([look, place, side](auto item) {
            if (!item) return;
            Throw(look, place, SpawnGeneric(look, item->GetSprite()), look.genericRewardTemplate, side);
        }),
        true);
}

}  // namespace

Routine ThrowFromChest(ChestThrowLook look, std::vector<ChestReward> rewards) {
    if (look.leadSeconds > 0) co_yield Wait::Seconds(look.leadSeconds);
    // Looked up after the lead time, so the show uses the player present when the chest appears
    // and ends here if there is none.
    const Ref<Player> player = Player::Current();
    if (!player) co_return;
    ChestPlace place;
    place.player = player->GetTransform();
    // Pickups fly to the centre point of the skin when there is one, otherwise to the player's own
    // transform.
    place.target = player->SkinSet() && player->Skin()->CenterPoint() ? player->Skin()->CenterPoint() : place.player;
    const Vector3 up = place.player->Up();
    place.position = place.player->Position() + up * CHEST_HEIGHT;

    Ref<WorldChest> chest;
    if (look.chestTemplate) {
        chest = PoolManager::Spawn(Ref<WorldChest>(look.chestTemplate), 1, 1, 0, false);
        chest->GetTransform()->SetPosition(place.position);
        Vector3 facing = Vec3::FORWARD;
        // Dropping the part of the direction that runs along `up` keeps the chest upright: it
        // turns towards the camera without tilting.
        if (CameraManager::I) facing = ProjectOnPlane(CameraManager::I->WorldCameraPosition() - place.position, up);
        chest->GetTransform()->SetRotation(Quat::LookRotation(facing, up));
        // Comes after position and rotation, so the chest is not seen in its old pose.
        chest->GetObject()->SetActive(true);
    }
    co_yield Wait::Seconds(OPEN_SECONDS);
    int thrown = 0;
    for (const ChestReward& reward : rewards) {
        // The first, third and fifth rewards get side 1, the second and fourth -1. A skipped
        // reward still uses up its turn and its interval.
        ThrowReward(look, place, reward, ++thrown % 2 == 1 ? 1.0f : -1.0f);
        co_yield Wait::Seconds(THROW_INTERVAL);
    }
    if (look.lingerSeconds > 0) co_yield Wait::Seconds(look.lingerSeconds);
    // Without a chest template the rewards are thrown all the same, and there is nothing to close.
    if (chest) chest->Hide(look.chestTemplate);
}
