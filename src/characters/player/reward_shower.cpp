/*
 * Grants a reward if asked to, then throws its pieces around the player and lets them fly home.
 * ShowerWith keeps the RewardShower alive for as long as Run lasts, since load and animation
 * callbacks point into it. Run waits on two counters: pending loads, before anything is shown, and
 * arrived pieces, before the final callback. Loads fill the text and the list of pieces, Aim
 * settles where they start, and each piece passes from ThrowGib to HomeIn.
 */
#include "characters/player/reward_shower.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/haptics/vibration.h"
#include "audio_input/sound/sound_manager.h"
#include "characters/player/player.h"
#include "characters/skin/pawn_skin.h"
#include "engine/core/random.h"
#include "foundation/utilities/curves.h"
#include "foundation/utilities/math_ext.h"
#include "foundation/utilities/random_choice.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/config/asset_data.h"
#include "shell/config/curve_data.h"
#include "shell/config/resource_data.h"
#include "ui/widgets/labels.h"
#include "world/level/level.h"
#include "world/pickups/pickup_object.h"

namespace {

// Serves twice: as the distance above the target's centre where pieces appear, and as the length
// of the default throw before the target's transform is applied.
constexpr float HEIGHT = 5;
constexpr float SPAWN_RADIUS = 1.2f;
constexpr int POOL_SIZE = 3;
constexpr float THROW_SECONDS = 0.4f;
constexpr float HOMING_SECONDS = 0.35f;

int Sum(const std::vector<ResourceInfo>& resources) {
    double sum = 0;
    for (const ResourceInfo& entry : resources) sum += entry.amount;
    return Math::ToInt(sum);
}

}  // namespace

void Player::Reward(std::vector<ResourceInfo> resources, RewardOptions options) {
    StartRoutine(ShowerWith(std::move(resources), std::move(options)));
}

// The arguments are taken by value because the routine outlives the call to Reward; references to
// that call's locals would dangle after the first wait.
Routine Player::ShowerWith(std::vector<ResourceInfo> resources, RewardOptions options) {
    RewardShower shower(this, std::move(resources), std::move(options));
    co_yield shower.Run();
}

// Amounts of 30 and 70 out of 100 share a budget of 30 pieces as 9 and 21. A total of 10 gives a
// budget of only 10, one piece per unit. An amount of 1 in 1000 rounds to 0 and is raised to 1, as
// is any amount when the total is 0. The multiplier comes after the cap, so 2 turns the 9 into 18
// and the sum may pass MAX_GIBS.
int RewardShower::GibCount(int amount, int resourceAmountTotal, float multiplier) {
    const float share =
        resourceAmountTotal == 0 ? 0 : static_cast<float>(amount) / static_cast<float>(resourceAmountTotal);
    const auto gibsMax = static_cast<float>(std::min(resourceAmountTotal, MAX_GIBS));
    return std::max(Math::RoundToInt(multiplier * (share * gibsMax)), 1);
}

RewardShower::RewardShower(Ref<Player> player, std::vector<ResourceInfo> resources, RewardOptions options)
    : _player(player), _resources(std::move(resources)), _options(std::move(options)) {
    // From here on the total is set, which LoadLooks relies on when it dereferences it.
    if (!_options.resourceAmountTotal) _options.resourceAmountTotal = Sum(_resources);
}

Routine RewardShower::Run() {
    if (_options.addResources) Grant();
    for (const ResourceInfo& entry : _resources) {
        // Counted before the request, so an answer that comes at once still finds its own load in
        // the count.
        ++_pendingLoads;
        const auto loaded = [this, amount = entry.amount](Asset<ResourceData> resource) {
            // LoadLooks adds its own loads before this one is taken off, so the counter cannot
            // touch zero between the two stages. A failed load is taken off as well, or the wait
            // below would never end.
            if (resource) LoadLooks(amount, resource);
            --_pendingLoads;
        };
        AssetManager::Assets().LoadResourceData(entry.resourceType, {this, loaded});
    }
    co_yield Wait::Until([this] { return _pendingLoads == 0; });

    // Must come before the popup and the throws, which dereference the position and direction that
    // it fills in.
    Aim();
    if (_options.showText)
        _player->GetLevel()->SpawnWorldPopup(_text, *_options.position, {.rotation = _spawnRotation});
    CollectionExt::Shuffle(_gibs);
    for (const Template<PickupObject>& gib : _gibs) {
        ThrowGib(gib);
        // Spreads the burst, one piece a frame: 30 pieces take 30 frames to leave.
        co_yield Wait::NextFrame();
    }
    co_yield Wait::Until([this] { return _gibsArrived == _gibs.size(); });
    _options.callback();
}

void RewardShower::Grant() const {
    for (const ResourceInfo& entry : _resources) {
        const int amount = Math::RoundToInt(_options.multiplier * static_cast<float>(entry.amount));
        Analytics::AnalyticsTracker::TrackResourceMovement(entry.resourceType, amount, "Reward");
        SaveManager::I->Resources()->AddResource(entry.resourceType, amount, {.refresh = true});
    }
    // Saved once after all entries have been added, not once for each.
    SaveManager::I->Resources()->Save(true);
}

void RewardShower::LoadLooks(int amount, const Asset<ResourceData>& resource) {
    const std::string sheet = resource->spriteAsset + "Overlay";
    // Lines are added in the order in which the sprites arrive, which need not be the order of the
    // entries. A sprite that fails to load leaves its line out.
    const auto addLine = [this, amount, sheet](Asset<SpriteAsset> loaded) {
        const std::string number = MathExt::FormatNumber(amount, RoundingType::Up);
        if (loaded) _text += "+" + number + Labels::SpriteTag(sheet) + "<br>";
        --_pendingLoads;
    };
    ++_pendingLoads;
    AssetManager::LoadSpriteAsset("SpriteAssets/LevelResources/" + sheet + ".asset", {this, addLine});

    // An empty reference is never answered.
    if (resource->pickupTemplateReference.address.empty()) return;
    const auto addGibs = [this, amount](Template<PickupObject> gib) {
        if (gib) _gibs.insert(_gibs.end(), GibCount(amount, *_options.resourceAmountTotal, _options.multiplier), gib);
        --_pendingLoads;
    };
    ++_pendingLoads;
    resource->GetPickupTemplate({this, addGibs});
}

void RewardShower::Aim() {
    _target = _player->SkinSet() ? _player->Skin()->CenterPoint() : _player->GetTransform();
    const Vector3 centre = _target->Position();
    if (!_options.position) _options.position = centre + _player->GetLevel()->UpAt(centre) * HEIGHT;
    if (!_options.direction) _options.direction = _target->TransformVector({0, HEIGHT, 0});
    _spawnRotation = CameraManager::I->WorldCameraRotation();
}

void RewardShower::ThrowGib(Template<PickupObject> original) {
    SoundManager::I->ThrowTickets();
    const Ref<PickupObject> gib = PoolManager::Spawn(original, POOL_SIZE);
    gib->Initialize(original, *_options.position, _spawnRotation, original->GetTransform()->LocalScale(), SPAWN_RADIUS,
                    true);

    // The tilt leans the throw away from its direction, and the spin below turns it to a random
    // side, so pieces spread over a cone. An upward throw of length 5 tilted by 20 degrees keeps
    // about 4.7 of height and gains about 1.7 sideways.
    const Vector3 tilted = Quat::Euler(Random::Range(10.0f, 30.0f), 0, 0) * *_options.direction;
    const Vector3 force = Quat::AngleAxis(Random::Range(0.0f, 360.0f), *_options.direction) * tilted;
    const Vector3 torque = Quat::EulerAngles(Random::Rotation()) * 2.0f;
    gib->Throw(force, torque, 0, 0, THROW_SECONDS, {this, [this, gib] { HomeIn(gib); }});
}

void RewardShower::HomeIn(Ref<PickupObject> gib) {
    const auto arrived = [this, gib] {
        SoundManager::I->GibCollect();
        Pellucor::Vibration::Vibrate(Pellucor::HapticTypes::LightImpact);
        gib->ReturnToPool();
        // Run compares this count with the number of pieces thrown, so each piece has to get here
        // before the reward can end.
        ++_gibsArrived;
    };
    gib->Animate(_target, Quat::IDENTITY, Vec3::ZERO, HOMING_SECONDS, Curves::easeIn,
                 AssetManager::Curves().rewardGibScaleCurve, {this, arrived});
}
